// Every plug-in loads, registers the signal class it is named after with its
// "dsp" and "assist" handlers, returns 0 from `main` and posts its two-line
// banner, the second ending in " | " and the build date and time.
#include <regex>
#include <sstream>

#include "tests/support/plugin_test.h"

namespace {

std::vector<std::string> built_classes() {
    std::vector<std::string> out;
    std::stringstream in(TK_CLASS_LIST);
    std::string name;
    while (std::getline(in, name, ','))
        if (!name.empty()) out.push_back(name);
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
        R"(.* \| (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 0-9][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2})");
    EXPECT_TRUE(std::regex_match(lines[1].text, ending)) << lines[1].text;
}

INSTANTIATE_TEST_SUITE_P(All, Plugins, ::testing::ValuesIn(built_classes()), [](const auto& info) {
    std::string n = info.param;
    n.erase(std::remove(n.begin(), n.end(), '~'), n.end());
    return n;
});

}  // namespace
