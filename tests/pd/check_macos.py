#!/usr/bin/env python3
"""Checks one macOS Pd external of ours, reading the file itself (with the
Max bundle check's Mach-O reading, tests/max/check_bundle.py):

  check_macos.py <class>.d_fat <hosts folder>

- a universal file with exactly an x86_64 slice (macOS 10.13 and later) and an
  arm64 slice (11.0 and later), each an MH_BUNDLE;
- each slice exports the class's setup function (`_player_tilde_setup`) and
  nothing else, and imports only Pd's operations of hosts/pd/pd.def (by flat
  lookup, found in the Pd program) and libSystem's and libc++'s names of
  hosts/max/darwin's lists, each from its library;
- the arm64 slice is ad-hoc signed under the class's name, every page hash
  matching the slice's bytes.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "max"))
import check_bundle as mach  # noqa: E402

PD = "Pd (flat lookup)"


def main():
    path, hosts = sys.argv[1], sys.argv[2]
    name = os.path.basename(path)
    if not name.endswith(".d_fat"):
        mach.problem("not a .d_fat file")
    name = name[:-len(".d_fat")]
    darwin = os.path.join(hosts, "max", "darwin")
    allowed = {
        PD: mach.read_names(os.path.join(hosts, "pd", "pd.def"), "_"),
        "/usr/lib/libSystem.B.dylib": mach.read_names(os.path.join(darwin, "libSystem.txt"), ""),
        "/usr/lib/libc++.1.dylib": mach.read_names(os.path.join(darwin, "libc++.txt"), ""),
    }
    setup = "_" + name.replace("~", "_tilde") + "_setup"
    try:
        data = open(path, "rb").read()
    except OSError as e:
        mach.problem("%s" % e)
        data = b""
    for arch, s in mach.universal_slices(data).items():
        mach.check_slice(arch, s, name, allowed, export=setup, flat=PD)
    for p in mach.problems:
        print("%s: %s" % (path, p))
    if not mach.problems:
        print("%s.d_fat: both slices, exports %s only, imports within the lists, "
              "arm64 signed with valid page hashes" % (name, setup))
    return 1 if mach.problems else 0


if __name__ == "__main__":
    sys.exit(main())
