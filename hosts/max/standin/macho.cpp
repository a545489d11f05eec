// The Mach-O loader (macho.h). The file's formats, as this loader reads them:
//
//   fat header (big-endian): 0xcafebabe, count, then per slice cputype,
//     cpusubtype, offset, size, align (20 bytes each)
//   mach_header_64: 0xfeedfacf, cputype, cpusubtype, filetype (8: a bundle),
//     ncmds, sizeofcmds, flags, reserved (32 bytes), then the load commands
//   LC_SEGMENT_64 (0x19): name, vmaddr, vmsize, fileoff, filesize, maxprot,
//     initprot, nsects, flags (72 bytes), then 80-byte sections
//   LC_DYLD_INFO(_ONLY) (0x22, 0x80000022): the rebase, bind, weak bind, lazy
//     bind and export streams (offset, size each)
//   LC_SYMTAB (0x2): nlist_64 entries (strx, type, sect, desc, value: 16 bytes)
//   LC_LOAD_DYLIB (0xc) and kin: the libraries bind ordinals count from 1
//
// Rebase and bind streams are the opcodes of dyld's compressed format (the
// opcode in the high nibble, an immediate in the low one, ULEB/SLEB operands).
#include "hosts/max/standin/macho.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/max/standin/macho_names.h"

namespace standin::macho {

namespace {

constexpr std::uint32_t FAT_MAGIC = 0xcafebabe, FAT_MAGIC_64 = 0xcafebabf;
constexpr std::uint32_t MH_MAGIC_64 = 0xfeedfacf, MH_BUNDLE = 8;
constexpr std::uint32_t CPU_X86_64 = 0x01000007, CPU_ARM64 = 0x0100000c;
// This bit marks a load command the loader must understand. read_commands refuses unknown commands
// that carry it and skips the others.
constexpr std::uint32_t LC_REQ_DYLD = 0x80000000;
constexpr std::uint32_t LC_SYMTAB = 0x2, LC_DYSYMTAB = 0xb, LC_LOAD_DYLIB = 0xc;
constexpr std::uint32_t LC_ID_DYLIB = 0xd, LC_SEGMENT_64 = 0x19, LC_UUID = 0x1b;
constexpr std::uint32_t LC_CODE_SIGNATURE = 0x1d, LC_LOAD_WEAK_DYLIB = 0x18 | LC_REQ_DYLD;
constexpr std::uint32_t LC_DYLD_INFO = 0x22, LC_DYLD_INFO_ONLY = 0x22 | LC_REQ_DYLD;
constexpr std::uint32_t LC_VERSION_MIN_MACOSX = 0x24, LC_FUNCTION_STARTS = 0x26;
constexpr std::uint32_t LC_DATA_IN_CODE = 0x29, LC_SOURCE_VERSION = 0x2a;
constexpr std::uint32_t LC_BUILD_VERSION = 0x32, LC_RPATH = 0x1c | LC_REQ_DYLD;
constexpr std::uint32_t LC_DYLD_EXPORTS_TRIE = 0x33 | LC_REQ_DYLD;
constexpr std::uint32_t LC_DYLD_CHAINED_FIXUPS = 0x34 | LC_REQ_DYLD;
// The section types, found in the low byte of a section's flags, that read_commands either
// collects for later steps or refuses.
constexpr std::uint32_t S_MOD_INIT_FUNC_POINTERS = 0x9, S_MOD_TERM_FUNC_POINTERS = 0xa;
constexpr std::uint32_t S_THREAD_LOCAL_REGULAR = 0x11, S_THREAD_LOCAL_ZEROFILL = 0x12;
constexpr std::uint32_t S_THREAD_LOCAL_VARIABLES = 0x13;
constexpr std::uint32_t S_THREAD_LOCAL_INIT_FUNCTION_POINTERS = 0x15, S_INIT_FUNC_OFFSETS = 0x16;

#if defined(__x86_64__)
// Decides which slice pick_slice takes and which header read_commands accepts.
constexpr std::uint32_t HOST_CPU = CPU_X86_64;
constexpr const char* HOST_ARCH = "x86_64";
#elif defined(__aarch64__)
constexpr std::uint32_t HOST_CPU = CPU_ARM64;
constexpr const char* HOST_ARCH = "arm64";
#else
#error "the Mach-O loader runs on x86_64 or aarch64"
#endif

// Addresses are those written in the file; a place in memory is base + (vmaddr - low).
struct Segment {
    std::string name;
    std::uint64_t vmaddr, vmsize, fileoff, filesize;
    std::uint32_t initprot;
};

struct Range {
    std::uint32_t off = 0, size = 0;
};

// One slice being loaded.
struct Loader {
    // The state the loading steps hand on. data points into the byte vector that load owns, so a
    // Loader must not outlive it. read_commands fills the tables, map_segments sets low, base and
    // mapped, and the later steps depend on both.
    std::string file;
    const std::uint8_t* data = nullptr;  // the slice
    std::size_t size = 0;
    // Kept in the order of the load commands, empty ones included, because the rebase and bind
    // opcodes name a segment by its index.
    std::vector<Segment> segments;
    std::vector<std::string> dylibs;                                    // by ordinal - 1
    std::vector<std::pair<std::uint64_t, std::uint64_t>> initialisers;  // address, bytes
    // thread-local variables: their descriptors, and the sections of their
    // first values (address, bytes, zero-filled)
    std::vector<std::pair<std::uint64_t, std::uint64_t>> tlv_descriptors;
    struct TlvSection {
        std::uint64_t addr, bytes;
        bool zero;
    };
    std::vector<TlvSection> tlv_sections;
    Range rebase, bind, weak_bind, lazy_bind;
    std::uint32_t symoff = 0, nsyms = 0, stroff = 0, strsize = 0;
    bool have_symtab = false, have_dyld_info = false;
    std::uint64_t low = 0;  // the lowest address of the image
    std::uint8_t* base = nullptr;
    std::size_t mapped = 0;
    std::string why;

    // Returns false so that a step can record its reason and leave in one statement.
    bool fail(const std::string& text) {
        why = file + ": " + text;
        return false;
    }
    // What must be added to an address in the file to get the address in memory: low 0x1000 mapped
    // at 0x7f0000000000 gives 0x7efffffff000. It is unsigned and may wrap, which the additions
    // undo. Valid only after map_segments.
    std::uint64_t slide() const { return reinterpret_cast<std::uintptr_t>(base) - low; }
};

// Fat headers are big-endian on every machine, so the bytes are put together by hand.
std::uint32_t be32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}
// Copies because the fields may lie at unaligned addresses. No bytes are swapped: the slices and
// both supported processors are little-endian. The caller checks the bounds.
template <class T>
T le(const std::uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The slice of this machine's architecture, from a fat or a thin file.
bool pick_slice(Loader& L, const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 8) return L.fail("too short for a Mach-O file");
    const std::uint32_t magic = be32(bytes.data());
    if (magic == FAT_MAGIC_64) return L.fail("64-bit fat headers are not supported");
    // Anything without the fat magic is taken whole as one slice; read_commands then checks
    // whether it is Mach-O at all.
    if (magic != FAT_MAGIC) {
        L.data = bytes.data();
        L.size = bytes.size();
        return true;
    }
    const std::uint32_t count = be32(bytes.data() + 4);
    // Three slices need 8 + 60 = 68 bytes. The limit of 16 also stops files of another kind that
    // start with the same magic.
    if (count > 16 || 8 + 20ull * count > bytes.size()) return L.fail("a damaged fat header");
    for (std::uint32_t k = 0; k < count; ++k) {
        const std::uint8_t* a = bytes.data() + 8 + 20 * k;
        // Held in 64 bits so that the sum of two 32-bit numbers from the file can't wrap in the
        // check below.
        const std::uint64_t off = be32(a + 8), len = be32(a + 12);
        if (be32(a) != HOST_CPU) continue;
        if (off + len > bytes.size()) return L.fail("a slice beyond the end of the file");
        L.data = bytes.data() + off;
        L.size = len;
        return true;
    }
    return L.fail(std::string("no ") + HOST_ARCH + " slice");
}

bool read_commands(Loader& L) {
    if (L.size < 32) return L.fail("too short for a Mach-O header");
    if (le<std::uint32_t>(L.data) != MH_MAGIC_64) return L.fail("not a 64-bit Mach-O file");
    if (le<std::uint32_t>(L.data + 4) != HOST_CPU)
        return L.fail(std::string("not an ") + HOST_ARCH + " slice");
    if (le<std::uint32_t>(L.data + 12) != MH_BUNDLE) return L.fail("not a bundle (MH_BUNDLE)");
    const std::uint32_t ncmds = le<std::uint32_t>(L.data + 16);
    const std::uint32_t sizeofcmds = le<std::uint32_t>(L.data + 20);
    // The header is 32 bytes. Once this holds, every command inside sizeofcmds lies inside the
    // slice.
    if (32ull + sizeofcmds > L.size) return L.fail("load commands beyond the file");
    const std::uint8_t* p = L.data + 32;
    const std::uint8_t* end = p + sizeofcmds;
    for (std::uint32_t k = 0; k < ncmds; ++k) {
        if (end - p < 8) return L.fail("a damaged load command");
        const std::uint32_t cmd = le<std::uint32_t>(p), cmdsize = le<std::uint32_t>(p + 4);
        // A size below 8 could not cover the command's own two words, and 0 would leave p standing
        // still. A larger size than what remains would carry p beyond end.
        if (cmdsize < 8 || cmdsize > static_cast<std::size_t>(end - p))
            return L.fail("a damaged load command");
        switch (cmd) {
            case LC_SEGMENT_64: {
                if (cmdsize < 72) return L.fail("a damaged segment command");
                Segment s;
                // A name of 16 characters fills its field without a terminator.
                s.name.assign(reinterpret_cast<const char*>(p + 8),
                              strnlen(reinterpret_cast<const char*>(p + 8), 16));
                s.vmaddr = le<std::uint64_t>(p + 24);
                s.vmsize = le<std::uint64_t>(p + 32);
                s.fileoff = le<std::uint64_t>(p + 40);
                s.filesize = le<std::uint64_t>(p + 48);
                s.initprot = le<std::uint32_t>(p + 60);
                const std::uint32_t nsects = le<std::uint32_t>(p + 64);
                // A segment with two sections needs 72 + 160 = 232 bytes. Computed in 64 bits, so
                // a huge nsects can't wrap past the test.
                if (72ull + 80ull * nsects > cmdsize) return L.fail("a damaged segment command");
                // filesize may be smaller than vmsize, and the rest is then zero. A larger one
                // would make map_segments copy over what follows the segment.
                if (s.fileoff + s.filesize > L.size || s.filesize > s.vmsize)
                    return L.fail("segment " + s.name + " beyond the file");
                for (std::uint32_t j = 0; j < nsects; ++j) {
                    const std::uint8_t* sect = p + 72 + 80 * j;
                    const std::uint64_t addr = le<std::uint64_t>(sect + 32);
                    const std::uint64_t bytes = le<std::uint64_t>(sect + 40);
                    // The upper bits of the flags are attributes, not part of the type.
                    const std::uint32_t type = le<std::uint32_t>(sect + 64) & 0xff;
                    // Only noted here: the pointers are right after rebasing and may be called
                    // once the pages are executable.
                    if (type == S_MOD_INIT_FUNC_POINTERS) L.initialisers.push_back({addr, bytes});
                    if (type == S_THREAD_LOCAL_VARIABLES)
                        L.tlv_descriptors.push_back({addr, bytes});
                    if (type == S_THREAD_LOCAL_REGULAR || type == S_THREAD_LOCAL_ZEROFILL)
                        L.tlv_sections.push_back({addr, bytes, type == S_THREAD_LOCAL_ZEROFILL});
                    // Refused rather than skipped, since the variables would otherwise keep values
                    // their code never set. An empty section does no harm and passes.
                    if (type == S_THREAD_LOCAL_INIT_FUNCTION_POINTERS && bytes)
                        return L.fail("thread-local initialisers are not supported");
                    if (type == S_INIT_FUNC_OFFSETS)
                        return L.fail("initialiser offsets are not supported");
                    if (type == S_MOD_TERM_FUNC_POINTERS && bytes)
                        return L.fail("terminator functions are not supported");
                }
                L.segments.push_back(s);
                break;
            }
            case LC_DYLD_INFO:
            case LC_DYLD_INFO_ONLY:
                if (cmdsize < 48) return L.fail("a damaged dyld info command");
                // Offsets count from the start of the slice. apply_rebases and apply_binds check
                // each range before reading it.
                L.rebase = {le<std::uint32_t>(p + 8), le<std::uint32_t>(p + 12)};
                L.bind = {le<std::uint32_t>(p + 16), le<std::uint32_t>(p + 20)};
                L.weak_bind = {le<std::uint32_t>(p + 24), le<std::uint32_t>(p + 28)};
                L.lazy_bind = {le<std::uint32_t>(p + 32), le<std::uint32_t>(p + 36)};
                L.have_dyld_info = true;
                break;
            case LC_SYMTAB:
                if (cmdsize < 24) return L.fail("a damaged symbol table command");
                L.symoff = le<std::uint32_t>(p + 8);
                L.nsyms = le<std::uint32_t>(p + 12);
                L.stroff = le<std::uint32_t>(p + 16);
                L.strsize = le<std::uint32_t>(p + 20);
                // Checked once here, so exported can walk the nlist entries without further tests.
                // The string offsets inside them still need their own.
                if (L.symoff + 16ull * L.nsyms > L.size || L.stroff + 1ull * L.strsize > L.size)
                    return L.fail("a symbol table beyond the file");
                L.have_symtab = true;
                break;
            case LC_LOAD_DYLIB:
            // Weakly loaded libraries must be listed too: ordinals count these commands in file
            // order, and leaving one out would shift those after it.
            case LC_LOAD_WEAK_DYLIB: {
                const std::uint32_t name = le<std::uint32_t>(p + 8);
                if (name >= cmdsize) return L.fail("a damaged library command");
                // The name's offset counts from the start of the command, and the text may end at
                // the command's end without a terminator.
                const char* text = reinterpret_cast<const char*>(p + name);
                L.dylibs.emplace_back(text, strnlen(text, cmdsize - name));
                break;
            }
            // Such files keep their fixups in another format. Without this refusal their pointers
            // would stay unrelocated.
            case LC_DYLD_CHAINED_FIXUPS:
                return L.fail("chained fixups (LC_DYLD_CHAINED_FIXUPS) are not supported");
            // Known commands that this loader needs nothing from.
            case LC_DYSYMTAB:
            case LC_ID_DYLIB:
            case LC_UUID:
            case LC_CODE_SIGNATURE:
            case LC_VERSION_MIN_MACOSX:
            case LC_FUNCTION_STARTS:
            case LC_DATA_IN_CODE:
            case LC_SOURCE_VERSION:
            case LC_BUILD_VERSION:
            case LC_RPATH:
            case LC_DYLD_EXPORTS_TRIE:
                break;
            default:
                if (cmd & LC_REQ_DYLD) {
                    char text[64];
                    std::snprintf(text, sizeof text, "load command 0x%x is not supported", cmd);
                    return L.fail(text);
                }
                break;  // one dyld may ignore
        }
        p += cmdsize;
    }
    if (L.segments.empty()) return L.fail("no segments");
    // Without the streams there would be nothing to relocate or bind the image by.
    if (!L.have_dyld_info) return L.fail("no dyld information (LC_DYLD_INFO_ONLY)");
    if (!L.have_symtab) return L.fail("no symbol table");
    return true;
}

bool map_segments(Loader& L) {
    std::uint64_t low = UINT64_MAX, high = 0;
    for (const Segment& s : L.segments) {
        // An empty segment takes no memory, so its address must not stretch the range.
        if (s.vmsize == 0) continue;
        low = std::min(low, s.vmaddr);
        high = std::max(high, s.vmaddr + s.vmsize);
    }
    // Catches an image with no memory at all, where high stays 0, and a span above 4 GiB.
    if (high <= low || high - low > (1ull << 32)) return L.fail("implausible segment addresses");
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    L.low = low;
    // Rounds up to whole pages: with 4096-byte pages a span of 0x5001 maps 0x6000.
    L.mapped = (high - low + page - 1) / page * page;
    // Anonymous pages start as zeros, which supplies the part of a segment beyond its filesize.
    // All of it is writable until protect, since the fixups write into segments that end up
    // read-only.
    void* at = mmap(nullptr, L.mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (at == MAP_FAILED) return L.fail("cannot map " + std::to_string(L.mapped) + " bytes");
    // From here on load has a mapping to undo if a later step fails.
    L.base = static_cast<std::uint8_t*>(at);
    for (const Segment& s : L.segments)
        if (s.filesize) std::memcpy(L.base + (s.vmaddr - low), L.data + s.fileoff, s.filesize);
    return true;
}

// ---- the opcode streams
struct Stream {
    // A cursor over one opcode stream. A read past the end sets bad and returns 0 or an empty
    // text; bad is never cleared, so callers may finish an opcode and test it in the loop
    // condition and once more at the end.
    const std::uint8_t* p;
    const std::uint8_t* end;
    bool bad = false;

    // Seven bits a byte, lowest group first, the high bit meaning more follows: 0x90 0x02 gives
    // 0x10 + (2 << 7) = 272.
    std::uint64_t uleb() {
        std::uint64_t v = 0;
        for (int shift = 0;; shift += 7) {
            // The tenth byte is read at shift 63; an eleventh would shift beyond the 64-bit value.
            if (p >= end || shift > 63) {
                bad = true;
                return 0;
            }
            const std::uint8_t b = *p++;
            v |= std::uint64_t{b & 0x7fu} << shift;
            if (!(b & 0x80)) return v;
        }
    }
    std::int64_t sleb() {
        std::int64_t v = 0;
        int shift = 0;
        std::uint8_t b = 0;
        do {
            if (p >= end || shift > 63) {
                bad = true;
                return 0;
            }
            b = *p++;
            v |= static_cast<std::int64_t>(std::uint64_t{b & 0x7fu} << shift);
            shift += 7;
        } while (b & 0x80);
        // Bit 0x40 of the last byte is the sign, spread over the bits above: 0x78 reads as 120,
        // then 120 - 128 = -8. With shift at 64 or more there are no bits left to fill.
        if (shift < 64 && (b & 0x40)) v |= -(std::int64_t{1} << shift);
        return v;
    }
    // Returns a pointer into the slice itself, valid as long as the file's bytes. The terminator
    // must lie inside the stream, so the text can't run on into other data.
    const char* cstring() {
        const char* s = reinterpret_cast<const char*>(p);
        while (p < end && *p) ++p;
        if (p >= end) {
            bad = true;
            return "";
        }
        ++p;
        return s;
    }
};

// The pointer slot at segment + offset, or null outside the segment.
std::uint64_t* slot(Loader& L, std::uint64_t segment, std::uint64_t offset) {
    if (segment >= L.segments.size()) return nullptr;
    const Segment& s = L.segments[segment];
    // Offsets come from the stream and may be huge. Subtracting from vmsize can't wrap, where
    // offset + 8 could. All 8 bytes of the pointer have to fit.
    if (offset > s.vmsize || s.vmsize - offset < 8) return nullptr;
    return reinterpret_cast<std::uint64_t*>(L.base + (s.vmaddr - L.low) + offset);
}

bool apply_rebases(Loader& L) {
    if (L.rebase.off + 1ull * L.rebase.size > L.size) return L.fail("rebase info beyond the file");
    Stream st{L.data + L.rebase.off, L.data + L.rebase.off + L.rebase.size};
    // These act as registers: opcodes change them, and they keep their values from one opcode to
    // the next.
    std::uint64_t segment = 0, offset = 0;
    const std::uint64_t slide = L.slide();
    // Adds the slide to the pointer in place, so it may run just once for each slot. Moving on by
    // 8 lets a run of neighbouring pointers follow without an address opcode.
    auto rebase_one = [&]() {
        std::uint64_t* at = slot(L, segment, offset);
        if (!at) return false;
        *at += slide;
        offset += 8;
        return true;
    };
    while (st.p < st.end && !st.bad) {
        const std::uint8_t b = *st.p++;
        // 0x23 splits into opcode 0x20 and immediate 3: segment 3, with the offset following as
        // ULEB.
        const std::uint8_t op = b & 0xf0, imm = b & 0x0f;
        switch (op) {
            case 0x00:  // done
                return true;
            case 0x10:  // set type
                if (imm != 1) return L.fail("a rebase of a type other than pointer");
                break;
            case 0x20:  // set segment and offset
                segment = imm;
                offset = st.uleb();
                break;
            case 0x30:  // add address
                offset += st.uleb();
                break;
            case 0x40:  // add address, immediate scaled
                // 0x43 moves on by 3 pointers, 24 bytes.
                offset += imm * 8ull;
                break;
            case 0x50:  // rebase imm times
                for (int k = 0; k < imm; ++k)
                    if (!rebase_one()) return L.fail("a rebase outside its segment");
                break;
            case 0x60: {  // rebase uleb times
                const std::uint64_t n = st.uleb();
                // A huge count from a damaged stream ends as soon as the offset leaves the segment
                // and slot returns null.
                for (std::uint64_t k = 0; k < n && !st.bad; ++k)
                    if (!rebase_one()) return L.fail("a rebase outside its segment");
                break;
            }
            case 0x70:  // rebase and add uleb
                if (!rebase_one()) return L.fail("a rebase outside its segment");
                offset += st.uleb();
                break;
            case 0x80: {  // rebase uleb times, skipping uleb
                // The count is read before the skip. The skip comes on top of the 8 bytes of the
                // pointer: count 3 and skip 8 rebase at offset, offset + 16 and offset + 32.
                const std::uint64_t n = st.uleb(), skip = st.uleb();
                for (std::uint64_t k = 0; k < n && !st.bad; ++k) {
                    if (!rebase_one()) return L.fail("a rebase outside its segment");
                    offset += skip;
                }
                break;
            }
            default:
                return L.fail("an unknown rebase opcode");
        }
    }
    if (st.bad) return L.fail("damaged rebase info");
    return true;
}

// The library a bind ordinal names: "" for flat lookup, null when invalid.
const char* library_of(const Loader& L, std::int64_t ordinal) {
    // Of the special ordinals only flat lookup is served. 0 (the image itself) and -1 (the main
    // executable) return null, and bind_one then refuses the symbol by name.
    if (ordinal == -2) return "";
    if (ordinal >= 1 && ordinal <= static_cast<std::int64_t>(L.dylibs.size()))
        return L.dylibs[static_cast<std::size_t>(ordinal - 1)].c_str();
    return nullptr;
}

bool apply_binds(Loader& L, Range r, bool lazy) {
    if (r.off + 1ull * r.size > L.size) return L.fail("bind info beyond the file");
    Stream st{L.data + r.off, L.data + r.off + r.size};
    // The whole state carries over between opcodes, so several slots can be bound to one symbol,
    // and a new symbol can keep the ordinal or segment set earlier.
    std::uint64_t segment = 0, offset = 0;
    std::int64_t ordinal = 0, addend = 0;
    const char* symbol = nullptr;
    bool weak_import = false;
    auto bind_one = [&]() {
        std::uint64_t* at = slot(L, segment, offset);
        if (!at)
            return L.fail(std::string("a bind of ") + (symbol ? symbol : "?") +
                          " outside its segment");
        if (!symbol) return L.fail("a bind without a symbol");
        const char* library = library_of(L, ordinal);
        if (!library)
            return L.fail(std::string("a bind of ") + symbol + " from library ordinal " +
                          std::to_string(ordinal) + ", which is not supported");
        std::string problem;
        void* address = resolve(symbol, library, &problem);
        // A weak import that isn't found is no error: the slot gets a null address, which the
        // external can test for. Other imports stop the load with the text resolve gave.
        if (!address && !weak_import) return L.fail(problem);
        *at = reinterpret_cast<std::uintptr_t>(address) + static_cast<std::uint64_t>(addend);
        offset += 8;
        return true;
    };
    while (st.p < st.end && !st.bad) {
        const std::uint8_t b = *st.p++;
        const std::uint8_t op = b & 0xf0, imm = b & 0x0f;
        switch (op) {
            case 0x00:  // done (between the entries of the lazy stream)
                // In the lazy stream each entry ends with this byte, so stopping here would leave
                // all functions after the first unbound. Lazy entries are bound at load like the
                // rest, with no stub to resolve them at the first call.
                if (!lazy) return true;
                break;
            case 0x10:
                ordinal = imm;
                break;
            case 0x20:
                ordinal = static_cast<std::int64_t>(st.uleb());
                break;
            case 0x30:  // special: 0 self, -1 main executable, -2 flat lookup
                // The four bits are the low end of a negative number: 0xe becomes 0xfe, which is
                // -2, and 0xf becomes -1.
                ordinal = imm ? static_cast<std::int8_t>(0xf0 | imm) : 0;
                break;
            case 0x40:
                // Bit 0 of the immediate marks a weak import. It holds until the next symbol is
                // set.
                weak_import = imm & 0x1;
                symbol = st.cstring();
                break;
            case 0x50:
                if (imm != 1) return L.fail("a bind of a type other than pointer");
                break;
            case 0x60:
                addend = st.sleb();
                break;
            case 0x70:
                segment = imm;
                offset = st.uleb();
                break;
            case 0x80:
                offset += st.uleb();
                break;
            case 0x90:
                if (!bind_one()) return false;
                break;
            case 0xa0:
                if (!bind_one()) return false;
                offset += st.uleb();
                break;
            case 0xb0:
                if (!bind_one()) return false;
                // 0xb2 binds, then skips two more pointers: with the 8 from bind_one the offset
                // moves by 24.
                offset += imm * 8ull;
                break;
            case 0xc0: {
                // As in the rebase stream, count first, then the bytes to skip after each pointer.
                const std::uint64_t n = st.uleb(), skip = st.uleb();
                for (std::uint64_t k = 0; k < n && !st.bad; ++k) {
                    if (!bind_one()) return false;
                    offset += skip;
                }
                break;
            }
            case 0xd0:
                return L.fail("threaded binds are not supported");
            default:
                return L.fail("an unknown bind opcode");
        }
    }
    if (st.bad) return L.fail("damaged bind info");
    return true;
}

// Gives the segments their final access rights. It has to follow every write the loader makes, as
// code and constants can't be written afterwards.
bool protect(Loader& L) {
    for (const Segment& s : L.segments) {
        if (s.vmsize == 0) continue;
        int prot = 0;
        // The Mach-O bits are 1 for read, 2 for write and 4 for execute; they are mapped one by
        // one instead of relying on the same numbers in mmap.
        if (s.initprot & 1) prot |= PROT_READ;
        if (s.initprot & 2) prot |= PROT_WRITE;
        if (s.initprot & 4) prot |= PROT_EXEC;
        const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        // mprotect wants a page-aligned start. With 4096-byte pages a segment at 0x1800 of 0x900
        // bytes covers 0x1000 up to 0x3000.
        const std::uint64_t from = (s.vmaddr - L.low) / page * page;
        const std::uint64_t to = (s.vmaddr - L.low + s.vmsize + page - 1) / page * page;
        if (mprotect(L.base + from, to - from, prot) != 0)
            return L.fail("cannot protect segment " + s.name);
    }
    // The code was written as data, and on arm64 the instruction cache doesn't notice that by
    // itself.
    __builtin___clear_cache(reinterpret_cast<char*>(L.base),
                            reinterpret_cast<char*>(L.base + L.mapped));
    return true;
}

// An exported (external, defined) symbol's address, or null.
void* exported(const Loader& L, std::string_view name) {
    for (std::uint32_t k = 0; k < L.nsyms; ++k) {
        const std::uint8_t* e = L.data + L.symoff + 16ull * k;
        const std::uint32_t strx = le<std::uint32_t>(e);
        const std::uint8_t type = e[4];
        // Skips debugging entries (0xe0), those not external (0x01) and those not defined in a
        // section (0x0e). 0x0f passes, while 0x01, an undefined import, does not.
        if ((type & 0xe0) || !(type & 0x01) || (type & 0x0e) != 0x0e) continue;  // N_EXT N_SECT
        if (strx >= L.strsize) continue;
        const char* s = reinterpret_cast<const char*>(L.data + L.stroff + strx);
        // The comparison stops at the end of the string table. Names carry the leading underscore
        // of Mach-O, so callers ask for "_main".
        if (std::string_view(s, strnlen(s, L.strsize - strx)) != name) continue;
        const std::uint64_t value = le<std::uint64_t>(e + 8);
        // value is an address in the file. One outside the mapping counts as not found, since it
        // would give a pointer to foreign memory.
        if (value < L.low || value - L.low >= L.mapped) return nullptr;
        return L.base + (value - L.low);
    }
    return nullptr;
}

// The image's thread-local variables: the first values copied out of the
// image (the template each thread's copy starts from), and each descriptor's
// key set to the template's number. Its thunk was bound to __tlv_bootstrap,
// that is to this host's tlv_thunk (macho_names.h).
bool set_up_thread_locals(Loader& L) {
    if (L.tlv_descriptors.empty()) return true;
    // The template spans all the sections from the lowest address to the highest end: 16 bytes of
    // values at 0x4000 and 8 zero-filled ones at 0x4010 make 24 bytes.
    std::uint64_t low = UINT64_MAX, high = 0;
    for (const auto& t : L.tlv_sections) {
        low = std::min(low, t.addr);
        high = std::max(high, t.addr + t.bytes);
    }
    // Descriptors without any data give an empty template, and the offset test below then refuses
    // the first of them.
    if (L.tlv_sections.empty()) low = high = 0;
    if (high > low && (low < L.low || high - L.low > L.mapped))
        return L.fail("thread-local data outside the image");
    // Starts as zeros, so zero-filled sections and gaps between sections need no copying.
    std::vector<std::uint8_t> first(static_cast<std::size_t>(high - low), 0);
    for (const auto& t : L.tlv_sections)
        if (!t.zero) std::memcpy(first.data() + (t.addr - low), L.base + (t.addr - L.low), t.bytes);
    // The values were copied after rebasing and binding, so pointers among them are already right
    // for this mapping.
    const std::uint64_t key = register_thread_locals(std::move(first));
    for (auto [addr, bytes] : L.tlv_descriptors) {
        if (addr < L.low || addr - L.low + bytes > L.mapped || bytes % 24)
            return L.fail("thread-local descriptors outside the image");
        for (std::uint64_t k = 0; k < bytes / 24; ++k) {
            // A descriptor is three 8-byte words: the thunk, the key and the variable's offset in
            // the template. The key is written into the image, so this must come before protect.
            std::uint8_t* d = L.base + (addr - L.low) + 24 * k;
            std::uint64_t offset;
            std::memcpy(&offset, d + 16, 8);
            if (offset >= high - low) return L.fail("a thread-local variable outside its data");
            std::memcpy(d + 8, &key, 8);
        }
    }
    return true;
}

bool run_initialisers(Loader& L) {
    // Runs the initialisers in the order of their sections and of the pointers in each. This is
    // the first of the external's code to run, so fixups, thread-locals and access rights must all
    // be in place.
    for (auto [addr, bytes] : L.initialisers) {
        if (addr < L.low || addr - L.low + bytes > L.mapped || bytes % 8)
            return L.fail("initialisers outside the image");
        for (std::uint64_t k = 0; k < bytes / 8; ++k) {
            std::uint64_t fn;
            // Rebasing has already turned this into an address in memory, so it is compared with
            // base, not with low.
            std::memcpy(&fn, L.base + (addr - L.low) + 8 * k, 8);
            if (fn < reinterpret_cast<std::uintptr_t>(L.base) ||
                fn >= reinterpret_cast<std::uintptr_t>(L.base) + L.mapped)
                return L.fail("an initialiser outside the image");
            reinterpret_cast<void (*)()>(static_cast<std::uintptr_t>(fn))();
        }
    }
    return true;
}

}  // namespace

bool load(const std::string& file, Image* out, std::string* why, const char* entry) {
    Loader L;
    L.file = file;
    std::vector<std::uint8_t> bytes;
    // The whole file is read into bytes, which must live until the exports are looked up: L.data
    // and the symbol names point into it.
    if (std::FILE* f = std::fopen(file.c_str(), "rb")) {
        std::uint8_t chunk[65536];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;)
            bytes.insert(bytes.end(), chunk, chunk + n);
        std::fclose(f);
    } else {
        *why = file + ": cannot open";
        return false;
    }
    // The chain stops at the first failure, whose text is left in L.why. The order matters:
    // mapping needs the segments, fixups need the mapping, the thread-local template needs fixed
    // pointers, and protect ends the writing.
    const bool ok = pick_slice(L, bytes) && read_commands(L) && map_segments(L) &&
                    apply_rebases(L) && apply_binds(L, L.bind, false) &&
                    apply_binds(L, L.lazy_bind, true) && set_up_thread_locals(L) && protect(L);
    // (the weak bind stream only coalesces weak definitions among images:
    // with one image, its own definitions stand)
    if (!ok) {
        // base is null if the failure came before or during mapping, and then there is nothing to
        // unmap.
        if (L.base) munmap(L.base, L.mapped);
        *why = L.why;
        return false;
    }
    // A missing export is not a failure here: out gets null, and open_external decides whether one
    // of the two is enough.
    out->ext_main = exported(L, "_ext_main");
    out->main = exported(L, "_main");
    if (entry) out->entry = exported(L, entry);
    // Comes after the exports are found, and outside the chain above, because from here on the
    // external's own code has run.
    if (!run_initialisers(L)) {
        *why = L.why;
        return false;
    }
    // The mapping stays after L and bytes are gone, since the pointers in out lead into it.
    return true;
}

}  // namespace standin::macho
