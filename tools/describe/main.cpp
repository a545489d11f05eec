// tkdescribe: loads plug-ins in the stand-in host and writes, as JSON, what each
// class registers: its name, its creation argument types, every message
// selector with its argument types, its number handlers, and the inlets and
// outlets (with their assist texts) of one instance.
//
//   tkdescribe [--plugins DIR] OUTPUT.json [CREATION ...]
//
// Each CREATION is a creation text ("player~ snd 2 8") or a class name; without
// any, every <class>.so in the plug-in folder is described, each made with no
// arguments. A buffer~ "snd" of 1000 frames and 2 channels exists while the
// instances are made, for the classes that need one. Exit status: 0 written;
// 1 a plug-in could not be loaded, an instance was refused or the file could
// not be written; 2 bad command line.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/standin/host.h"

namespace {

constexpr const char* usage_text =
    "usage: tkdescribe [--plugins DIR] OUTPUT.json [CREATION ...]\n"
    "  writes what each class registers as JSON; CREATION is \"class~ args...\"\n"
    "  or a class name (default: every <class>.so in DIR, made without arguments)\n";

// The argument type codes of the host, by the names the reference shows.
const char* type_name(short t) {
    switch (t) {
        case tk::A_LONG:
            return "int";
        case tk::A_FLOAT:
            return "float";
        case tk::A_SYM:
            return "symbol";
        case tk::A_DEFLONG:
            return "int?";
        case tk::A_DEFFLOAT:
            return "float?";
        case tk::A_DEFSYM:
            return "symbol?";
        case tk::A_GIMME:
            return "gimme";
        case tk::A_CANT:
            return "cant";
        default:
            return "unknown";
    }
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\u%04x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string types_json(const std::vector<short>& types) {
    std::string out = "[";
    for (std::size_t k = 0; k < types.size(); ++k)
        out += (k ? ", " : "") + quoted(type_name(types[k]));
    return out + "]";
}

std::string longs_json(const std::vector<long>& v) {
    std::string out = "[";
    for (std::size_t k = 0; k < v.size(); ++k) out += (k ? ", " : "") + std::to_string(v[k]);
    return out + "]";
}

// One class as a JSON object; false (with a reason) when it cannot be described.
bool describe(const std::string& creation, std::string& json, std::string& why) {
    std::istringstream words(creation);
    std::string name;
    words >> name;
    if (!tk::host::require_class(name, &why)) return false;
    tk::host::ClassInfo info;
    if (!tk::host::class_info(name, info)) {
        why = "class " + name + " is not loaded";
        return false;
    }
    tk::host::clear_console();
    tk::host::buffer_new("snd", 1000, 2);
    tk::t_object* x = tk::host::create_text(creation);
    if (!x) {
        why = "no instance from \"" + creation + "\"";
        for (const auto& line : tk::host::console()) why += "\n  " + line.text;
        tk::host::reset();
        return false;
    }
    std::ostringstream o;
    o << "    {\n      \"name\": " << quoted(name) << ",\n";
    o << "      \"creation\": " << quoted(creation) << ",\n";
    o << "      \"signal\": " << (tk::host::class_is_signal(name) ? "true" : "false") << ",\n";
    o << "      \"arguments\": " << types_json(info.ctor_types) << ",\n";
    o << "      \"messages\": [";
    bool first = true;
    for (const auto& [selector, types] : info.messages) {
        o << (first ? "\n" : ",\n") << "        {\"selector\": " << quoted(selector)
          << ", \"arguments\": " << types_json(types) << "}";
        first = false;
    }
    o << "\n      ],\n";
    o << "      \"bang\": " << (info.bang ? "true" : "false") << ",\n";
    o << "      \"float\": " << (info.number_float ? "true" : "false") << ",\n";
    o << "      \"int\": " << (info.number_int ? "true" : "false") << ",\n";
    o << "      \"float_inlets\": " << longs_json(info.float_inlets) << ",\n";
    o << "      \"int_inlets\": " << longs_json(info.int_inlets) << ",\n";
    const long signal_inlets = tk::host::signal_inlet_count(x);
    o << "      \"inlets\": [";
    for (long k = 0; k < tk::host::inlet_count(x); ++k)
        o << (k ? ",\n" : "\n") << "        {\"signal\": " << (k < signal_inlets ? "true" : "false")
          << ", \"assist\": " << quoted(tk::host::assist(x, 1, k)) << "}";
    o << "\n      ],\n      \"outlets\": [";
    for (long k = 0; k < tk::host::outlet_count(x); ++k)
        o << (k ? ",\n" : "\n")
          << "        {\"signal\": " << (tk::host::outlet_is_signal(x, k) ? "true" : "false")
          << ", \"assist\": " << quoted(tk::host::assist(x, 2, k)) << "}";
    o << "\n      ]\n    }";
    json = o.str();
    tk::host::reset();
    return true;
}

int usage(const char* problem) {
    if (problem) std::fprintf(stderr, "tkdescribe: %s\n", problem);
    std::fputs(usage_text, stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string plugin_dir = TK_PLUGIN_DIR, output;
    std::vector<std::string> creations;
    for (int k = 1; k < argc; ++k) {
        std::string a = argv[k];
        if (a == "--help" || a == "-h") {
            std::fputs(usage_text, stdout);
            return 0;
        }
        if (a == "--plugins") {
            if (++k >= argc) return usage("--plugins needs a folder");
            plugin_dir = argv[k];
        } else if (a.size() > 1 && a[0] == '-') {
            return usage(("unknown option " + a).c_str());
        } else if (output.empty()) {
            output = a;
        } else {
            creations.push_back(a);
        }
    }
    if (output.empty()) return usage("no output file");
    tk::host::set_plugin_dir(plugin_dir);
    if (creations.empty()) {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(plugin_dir, ec))
            if (e.path().extension() == ".so") creations.push_back(e.path().stem().string());
        if (ec) {
            std::fprintf(stderr, "tkdescribe: cannot read %s: %s\n", plugin_dir.c_str(),
                         ec.message().c_str());
            return 1;
        }
        std::sort(creations.begin(), creations.end());
    }
    std::string json = "{\n  \"classes\": [\n";
    int failures = 0;
    bool first = true;
    for (const auto& creation : creations) {
        std::string one, why;
        if (!describe(creation, one, why)) {
            std::fprintf(stderr, "tkdescribe: %s\n", why.c_str());
            ++failures;
            continue;
        }
        json += (first ? "" : ",\n") + one;
        first = false;
    }
    json += "\n  ]\n}\n";
    std::ofstream out(output);
    out << json;
    out.close();
    if (!out) {
        std::fprintf(stderr, "tkdescribe: cannot write %s\n", output.c_str());
        return 1;
    }
    return failures ? 1 : 0;
}
