// Every plug-in loads, registers the signal class it is named after with its
// "dsp" and "assist" handlers, returns 0 from `main` and posts its two-line
// banner, the second naming the license and ending in " | " and the build date
// and time.
#include <regex>
#include <sstream>

#include "tests/support/plugin_test.h"

namespace {

// The class list as the build passes it: "class~=creation text", comma separated.
std::vector<std::pair<std::string, std::string>> class_list() {
    std::vector<std::pair<std::string, std::string>> out;
    std::stringstream in(TK_CLASS_LIST);
    std::string entry;
    while (std::getline(in, entry, ',')) {
        const auto eq = entry.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        out.emplace_back(entry.substr(0, eq), entry.substr(eq + 1));
    }
    return out;
}

std::vector<std::string> built_classes() {
    std::vector<std::string> out;
    for (const auto& [name, text] : class_list()) out.push_back(name);
    return out;
}

class Plugins : public tk::test::PluginTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(Plugins, LoadsRegistersAndPostsBanner) {
    const std::string& name = GetParam();
    tk::host::clear_console();
    std::string why;
    ASSERT_TRUE(tk::host::load_plugin(tk::host::plugin_dir() + "/" + name + ".so", &why)) << why;
    EXPECT_TRUE(tk::host::class_loaded(name));
    EXPECT_TRUE(tk::host::class_is_signal(name));
    EXPECT_TRUE(tk::host::class_understands(name, "dsp"));
    EXPECT_TRUE(tk::host::class_understands(name, "assist"));
    const auto& lines = tk::host::console();
    ASSERT_EQ(lines.size(), 2u) << console_dump();
    EXPECT_FALSE(lines[0].is_error);
    EXPECT_FALSE(lines[1].is_error);
    std::regex ending(
        R"(tildekit, .*, MIT license \| (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 0-9][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2})");
    EXPECT_TRUE(std::regex_match(lines[1].text, ending)) << lines[1].text;
}

// What each class is created with: its defaults, or the arguments the class
// list gives it.
std::string creation_text(const std::string& name) {
    for (const auto& [listed, text] : class_list())
        if (listed == name) return text;
    return name;
}

// Every allocation a constructor makes is failed in turn: the class either
// refuses the instance, having released what it took, or makes one that runs.
TEST_P(Plugins, AFailedAllocationLeavesAWorkingInstanceOrNone) {
    const std::string& name = GetParam();
    for (long nth = 1; nth <= 64; ++nth) {
        restart_host();
        tk::host::buffer_new("snd", 1000, 2);
        tk::host::fail_allocation(nth);
        tk::t_object* x = tk::host::create_text(creation_text(name));
        const bool reached = !tk::host::allocation_failure_pending();
        tk::host::fail_allocation(0);
        if (x) {
            for (long k = 0; k < tk::host::signal_inlet_count(x); ++k)
                tk::host::connect(tk::host::source(clicks(300, {{0, 1.0f}, {170, 0.5f}}), true), 0,
                                  x, k);
            tk::host::dsp_start();
            tk::host::run(8);
        }
        if (!reached) break;  // the constructor made fewer than nth allocations
    }
}

INSTANTIATE_TEST_SUITE_P(All, Plugins, ::testing::ValuesIn(built_classes()), [](const auto& info) {
    std::string n = info.param;
    n.erase(std::remove(n.begin(), n.end(), '~'), n.end());
    return n;
});

}  // namespace
