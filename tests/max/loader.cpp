// What the stand-in's Mach-O loader refuses, and why, on copies of a real
// bundle changed by hand:
//
//   tk_max_loader <a bundle's executable> <scratch folder>
//
// Each case writes a file, loads it, and expects the load to fail with the
// given reason; the unchanged file must load.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "hosts/max/standin/standin.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Fields of the universal header are big-endian whatever the machine. Each byte is widened to 32
// bits unsigned before its shift, so a first byte of 0x80 or more does not land in an int's sign
// bit: ca fe ba be gives 0xcafebabe. The caller keeps at + 3 inside the file.
std::uint32_t be32(const Bytes& b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 |
           std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}
// Copies the bytes in the machine's own order, which is little-endian on x86-64 and arm64 like the
// slices themselves; memcpy also allows an unaligned offset.
std::uint32_t le32(const Bytes& b, std::size_t at) {
    std::uint32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
void put_le32(Bytes& b, std::size_t at, std::uint32_t v) {
    std::memcpy(b.data() + at, &v, 4);
}

#if defined(__x86_64__)
constexpr std::uint32_t HOST_CPU = 0x01000007, OTHER_CPU = 0x0100000c;
#else
constexpr std::uint32_t HOST_CPU = 0x0100000c, OTHER_CPU = 0x01000007;
#endif

// Where the slice of `cpu` begins in the fat file.
std::size_t slice_of(const Bytes& b, std::uint32_t cpu) {
    for (std::uint32_t k = 0; k < be32(b, 4); ++k)
        if (be32(b, 8 + 20 * k) == cpu) return be32(b, 8 + 20 * k + 8);
    return 0;
}

// The offset of the first load command `cmd` of the slice at `slice`.
std::size_t command(const Bytes& b, std::size_t slice, std::uint32_t cmd) {
    std::size_t at = slice + 32;
    for (std::uint32_t k = 0; k < le32(b, slice + 16); ++k) {
        if (le32(b, at) == cmd) return at;
        at += le32(b, at + 4);
    }
    return 0;
}

// One edit of the bundle and the outcome expected; a null reason means the load must succeed.
struct Case {
    const char* what;
    std::function<bool(Bytes&)> change;  // false: the file is not as expected
    const char* reason;                  // a part of the reason given
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tk_max_loader <bundle executable> <scratch folder>\n");
        return 2;
    }
    Bytes original;
    if (std::FILE* f = std::fopen(argv[1], "rb")) {
        // An int keeps EOF apart from a byte of 0xff.
        for (int c; (c = std::fgetc(f)) != EOF;) original.push_back(static_cast<std::uint8_t>(c));
        std::fclose(f);
    }
    // The size is tested first, so be32 has its four bytes; a file that could not be opened is
    // empty and ends here too.
    if (original.size() < 4096 || be32(original, 0) != 0xcafebabe) {
        std::fprintf(stderr, "FAIL: %s is not a universal file\n", argv[1]);
        return 1;
    }
    // Taken from the unchanged file and captured by value; it holds for every case because each
    // edits a fresh copy.
    const std::size_t host = slice_of(original, HOST_CPU);
    const Case cases[] = {
        {"the file as built loads", [](Bytes&) { return true; }, nullptr},
        {"a file of another kind",
         [](Bytes& b) {
             const char text[] = "#!/bin/sh\necho this is a shell script, not an external\n";
             b.assign(text, text + sizeof text - 1);
             return true;
         },
         "not a 64-bit Mach-O file"},
        {"a universal file without this machine's slice",
         [](Bytes& b) {
             for (std::uint32_t k = 0; k < be32(b, 4); ++k)
                 if (be32(b, 8 + 20 * k) == HOST_CPU) {
                     // Only the CPU type in the table changes, written high byte first; the
                     // slice's bytes stay where they are.
                     const std::uint32_t other = OTHER_CPU + 1;  // no architecture of ours
                     for (int i = 0; i < 4; ++i)
                         b[8 + 20 * k + i] = static_cast<std::uint8_t>(other >> (24 - 8 * i));
                 }
             return true;
         },
         "slice"},
        {"chained fixups instead of dyld's opcodes",
         [host](Bytes& b) {
             const std::size_t at = command(b, host, 0x1b);  // LC_UUID, renamed
             if (!at) return false;
             // The command keeps its size field, so a walk over the commands still steps
             // correctly.
             put_le32(b, at, 0x80000034);
             return true;
         },
         "chained fixups (LC_DYLD_CHAINED_FIXUPS) are not supported"},
        {"a load command dyld must understand and the loader does not",
         [host](Bytes& b) {
             const std::size_t at = command(b, host, 0x1b);
             if (!at) return false;
             // The top bit marks a command that dyld must understand, so it cannot be skipped as
             // unknown.
             put_le32(b, at, 0x80000077);
             return true;
         },
         "load command 0x80000077 is not supported"},
        {"a file of another type than a bundle",
         [host](Bytes& b) {
             put_le32(b, host + 12, 6);  // MH_DYLIB
             return true;
         },
         "not a bundle"},
        {"an import outside the names an external may import (a misspelt Max name)",
         [host](Bytes& b) {
             // every "_gensym" of the slice (bind info and string table) spelt "_gensyn"
             const char* name = "_gensym";
             bool found = false;
             // Eight bytes take in the closing zero, so longer names that begin the same are left
             // alone. The new spelling has the same length and moves nothing.
             for (std::size_t i = host; i + 8 < b.size(); ++i)
                 if (std::memcmp(b.data() + i, name, 8) == 0) {
                     b[i + 6] = 'n';
                     found = true;
                 }
             return found;
         },
         "symbol not found: _gensyn"},
        {"a Max name bound from a system library",
         [host](Bytes& b) {
             // the bind keeps its library (libSystem), but "_memmove" becomes a Max
             // name, ended early
             const char* name = "_memmove";
             bool found = false;
             for (std::size_t i = host; i + 9 < b.size(); ++i)
                 if (std::memcmp(b.data() + i, name, 9) == 0) {
                     // Eight bytes replace the eight characters of the old name; its own closing
                     // zero stays as the ninth.
                     std::memcpy(b.data() + i, "_getfn\0\0", 8);
                     found = true;
                 }
             return found;
         },
         "which does not offer it"},
        {"a file cut short inside this machine's slice",
         [host](Bytes& b) {
             // The table still gives the slice its full size, which now runs past the end. This
             // needs a slice longer than 6000 bytes.
             b.resize(host + 6000);
             return true;
         },
         "a slice beyond the end of the file"},
    };
    int failures = 0, n = 0;
    for (const Case& c : cases) {
        Bytes b = original;
        if (!c.change(b)) {
            std::fprintf(stderr, "FAIL: %s: the bundle is not as the case expects\n", c.what);
            ++failures;
            continue;
        }
        const std::string path = std::string(argv[2]) + "/case" + std::to_string(n++);
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(b.data(), 1, b.size(), f) != b.size()) {
            std::fprintf(stderr, "FAIL: cannot write %s\n", path.c_str());
            return 1;
        }
        // Closing flushes the buffered bytes, so the load sees the whole file.
        std::fclose(f);
        char why[512] = "";
        const bool loaded = standin::load(path.c_str(), why, sizeof why);
        if (!c.reason) {
            if (!loaded) {
                std::fprintf(stderr, "FAIL: %s: %s\n", c.what, why);
                ++failures;
            }
        } else if (loaded || !std::strstr(why, c.reason)) {
            // A refusal for another reason fails as well, so a case cannot pass by tripping over
            // an unrelated check.
            std::fprintf(stderr, "FAIL: %s: %s, expected a refusal with \"%s\"\n", c.what,
                         loaded ? "loaded" : why, c.reason);
            ++failures;
        } else {
            std::printf("%s: refused: %s\n", c.what, why);
        }
    }
    return failures ? 1 : 0;
}
