#!/usr/bin/env python3
"""Checks one macOS bundle of ours, reading the files itself:

  check_bundle.py <class>.mxo <hosts/max folder>

- Contents/Info.plist parses, its CFBundleExecutable is the file in
  Contents/MacOS (the class), its package type iLaX, its versions the
  package's (package-info.json); Contents/PkgInfo is "iLaX????";
- the executable is a universal file with exactly an x86_64 slice (macOS 10.13
  and later) and an arm64 slice (11.0 and later), each an MH_BUNDLE;
- each slice exports `_ext_main` and nothing else (exports trie and symbol
  table), and imports only the names the lists allow, each from the library
  that offers it: MaxAPI's by flat lookup, MaxAudioAPI's, libSystem's and
  libc++'s from those libraries (MaxAPI.def, MaxAudio.def, darwin/*.txt);
- the arm64 slice carries a code signature whose CodeDirectory (SHA-256) names
  the class and whose every page hash matches the slice's bytes.
"""
import hashlib
import json
import os
import plistlib
import struct
import sys

CPU_X86_64, CPU_ARM64 = 0x01000007, 0x0100000C
LC_SYMTAB, LC_LOAD_DYLIB, LC_LOAD_WEAK_DYLIB = 0x2, 0xC, 0x80000018
LC_CODE_SIGNATURE, LC_DYLD_INFO_ONLY = 0x1D, 0x80000022
LC_VERSION_MIN_MACOSX, LC_BUILD_VERSION = 0x24, 0x32
LC_DYLD_EXPORTS_TRIE = 0x80000033

problems = []


def problem(text):
    problems.append(text)


def read_names(path, prefix):
    """The names of a .def file's EXPORTS (any DATA mark dropped) or of a
    darwin/*.txt list, each with `prefix` before it."""
    names, exports = [], not path.endswith(".def")
    for line in open(path):
        line = line.strip()
        if not line or line[0] in ";#":
            continue
        if line == "EXPORTS":
            exports = True
            continue
        if exports and not line.startswith("LIBRARY"):
            names.append(prefix + line.split()[0])
    return set(names)


def uleb(data, i):
    value = shift = 0
    while True:
        b = data[i]
        i += 1
        value |= (b & 0x7F) << shift
        shift += 7
        if not b & 0x80:
            return value, i


def trie_names(data, start, size):
    """Every name of an exports trie."""
    found = []

    def walk(node, prefix):
        terminal, i = uleb(data, start + node)
        if terminal:
            found.append(prefix)
        i += terminal
        children = data[i]
        i += 1
        for _ in range(children):
            end = data.index(0, i)
            label = data[i:end].decode()
            child, i = uleb(data, end + 1)
            walk(child, prefix + label)

    if size:
        walk(0, "")
    return found


def version(v):
    return "%d.%d" % (v >> 16, (v >> 8) & 0xFF)


def check_signature(arch, s, off, size, name):
    blob = s[off:off + size]
    magic, _, count = struct.unpack_from(">III", blob, 0)
    if magic != 0xFADE0CC0:
        return problem("%s: the signature is no embedded signature blob" % arch)
    directories = 0
    for k in range(count):
        kind, at = struct.unpack_from(">II", blob, 12 + 8 * k)
        if struct.unpack_from(">I", blob, at)[0] != 0xFADE0C02:
            continue
        directories += 1
        (_, _, ver, flags, hash_off, ident_off, _, n_code, code_limit, hash_size, hash_type,
         _, page_log) = struct.unpack_from(">IIIIIIIIIBBBB", blob, at)
        ident = blob[at + ident_off:blob.index(0, at + ident_off)].decode()
        if ident != name:
            problem("%s: the signature names %r, not %r" % (arch, ident, name))
        if hash_type != 2 or hash_size != 32:
            problem("%s: the signature's hashes are not SHA-256" % arch)
            continue
        if not flags & 0x2:
            problem("%s: the signature is not ad hoc (flags 0x%x)" % (arch, flags))
        page = 1 << page_log
        if n_code != (code_limit + page - 1) // page:
            problem("%s: %d page hashes for %d bytes" % (arch, n_code, code_limit))
        for p in range(n_code):
            want = blob[at + hash_off + 32 * p:at + hash_off + 32 * (p + 1)]
            got = hashlib.sha256(s[p * page:min((p + 1) * page, code_limit)]).digest()
            if want != got:
                problem("%s: page %d of %d does not match its hash" % (arch, p, n_code))
                break
    if directories != 1:
        problem("%s: %d code directories" % (arch, directories))


FLAT = "MaxAPI (flat lookup)"


def check_slice(arch, s, name, allowed, export="_ext_main", flat=FLAT):
    """One slice: a bundle for its minimum system, exporting `export` alone,
    importing only `allowed`'s names (by library; `flat` is the key of the
    names found by flat lookup), the arm64 one signed under `name`."""
    magic, cpu, _, filetype, ncmds, _, _, _ = struct.unpack_from("<IiiIIIII", s, 0)
    if magic != 0xFEEDFACF or filetype != 8:
        return problem("%s: not a 64-bit Mach-O bundle" % arch)
    dylibs, symtab, exports_trie, signature, minos = [], None, None, None, None
    at = 32
    for _ in range(ncmds):
        cmd, size = struct.unpack_from("<II", s, at)
        if cmd in (LC_LOAD_DYLIB, LC_LOAD_WEAK_DYLIB):
            name_off = struct.unpack_from("<I", s, at + 8)[0]
            dylibs.append(s[at + name_off:s.index(0, at + name_off)].decode())
        elif cmd == LC_SYMTAB:
            symtab = struct.unpack_from("<IIII", s, at + 8)
        elif cmd == LC_DYLD_INFO_ONLY:
            exports_trie = struct.unpack_from("<II", s, at + 40)
        elif cmd == LC_DYLD_EXPORTS_TRIE:
            exports_trie = struct.unpack_from("<II", s, at + 8)
        elif cmd == LC_CODE_SIGNATURE:
            signature = struct.unpack_from("<II", s, at + 8)
        elif cmd == LC_BUILD_VERSION:
            minos = version(struct.unpack_from("<I", s, at + 12)[0])
        elif cmd == LC_VERSION_MIN_MACOSX:
            minos = version(struct.unpack_from("<I", s, at + 8)[0])
        at += size
    want_os = {"arm64": "11.0", "x86_64": "10.13"}[arch]
    if minos != want_os:
        problem("%s: for macOS %s, not %s" % (arch, minos, want_os))
    if exports_trie is None:
        problem("%s: no exports trie" % arch)
    else:
        names = trie_names(s, *exports_trie)
        if names != [export]:
            problem("%s: exports %s, not %s alone" % (arch, names, export))
    if symtab is None:
        return problem("%s: no symbol table" % arch)
    symoff, nsyms, stroff, _ = symtab
    for k in range(nsyms):
        strx, ntype, _, desc, _ = struct.unpack_from("<IBBHQ", s, symoff + 16 * k)
        sym = s[stroff + strx:s.index(0, stroff + strx)].decode()
        if ntype & 0xE0 or not ntype & 0x01:
            continue  # debugging entries and local symbols
        kind = ntype & 0x0E
        if kind == 0x0E and not ntype & 0x10 and sym != export:
            problem("%s: %s is external" % (arch, sym))
        if kind != 0x0:
            continue
        ordinal = (desc >> 8) & 0xFF
        if ordinal == 0xFE:
            library = flat
        elif 1 <= ordinal <= len(dylibs):
            library = dylibs[ordinal - 1]
        else:
            problem("%s: %s from library ordinal %d" % (arch, sym, ordinal))
            continue
        if sym not in allowed.get(library, ()):
            problem("%s: imports %s from %s, which is not among the names it may import"
                    % (arch, sym, library))
    if arch == "arm64":
        if signature is None:
            problem("arm64: no code signature")
        else:
            check_signature(arch, s, signature[0], signature[1], name)


def universal_slices(data):
    """The arm64 and x86_64 slices of a universal file, by architecture (a
    problem unless it holds exactly those two)."""
    if not data:
        return {}
    magic, count = struct.unpack_from(">II", data, 0)
    if magic != 0xCAFEBABE:
        problem("the executable is not a universal file")
        return {}
    arches = {}
    for k in range(count):
        cpu, _, off, size, _ = struct.unpack_from(">iiIII", data, 8 + 20 * k)
        arch = {CPU_X86_64: "x86_64", CPU_ARM64: "arm64"}.get(cpu, "cpu 0x%x" % cpu)
        arches[arch] = data[off:off + size]
    if sorted(arches) != ["arm64", "x86_64"]:
        problem("slices %s, not arm64 and x86_64" % sorted(arches))
    return {a: arches[a] for a in ("arm64", "x86_64") if a in arches}


def main():
    bundle, hosts_max = sys.argv[1].rstrip("/"), sys.argv[2]
    name = os.path.basename(bundle)[:-len(".mxo")]
    contents = os.path.join(bundle, "Contents")
    try:
        with open(os.path.join(contents, "Info.plist"), "rb") as f:
            info = plistlib.load(f)
        if info.get("CFBundleExecutable") != name:
            problem("Info.plist: CFBundleExecutable %r, not %r"
                    % (info.get("CFBundleExecutable"), name))
        if info.get("CFBundlePackageType") != "iLaX":
            problem("Info.plist: package type %r" % info.get("CFBundlePackageType"))
        with open(os.path.join(hosts_max, "package", "package-info.json")) as f:
            version = json.load(f).get("version")
        for key in ("CFBundleVersion", "CFBundleShortVersionString"):
            if info.get(key) != version:
                problem("Info.plist: %s %r, not the package's %r" % (key, info.get(key), version))
    except (OSError, plistlib.InvalidFileException) as e:
        problem("Info.plist: %s" % e)
    try:
        if open(os.path.join(contents, "PkgInfo"), "rb").read() != b"iLaX????":
            problem("PkgInfo is not iLaX????")
    except OSError as e:
        problem("PkgInfo: %s" % e)
    audio = read_names(os.path.join(hosts_max, "MaxAudio.def"), "_")
    allowed = {
        "MaxAPI (flat lookup)": read_names(os.path.join(hosts_max, "MaxAPI.def"), "_"),
        "/usr/lib/libSystem.B.dylib": read_names(os.path.join(hosts_max, "darwin", "libSystem.txt"), ""),
        "/usr/lib/libc++.1.dylib": read_names(os.path.join(hosts_max, "darwin", "libc++.txt"), ""),
        "@executable_path/../Frameworks/MaxAudioAPI.framework/Versions/A/MaxAudioAPI": audio,
    }
    path = os.path.join(contents, "MacOS", name)
    try:
        data = open(path, "rb").read()
    except OSError as e:
        problem("executable: %s" % e)
        data = b""
    for arch, s in universal_slices(data).items():
        check_slice(arch, s, name, allowed)
    for p in problems:
        print("%s: %s" % (bundle, p))
    if not problems:
        print("%s.mxo: both slices, exports _ext_main only, imports within the lists, "
              "arm64 signed with valid page hashes" % name)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
