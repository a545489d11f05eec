#!/usr/bin/env python3
"""Checks the Max package's zip: tildekit/externals/ holds, for every class
named, the Windows external <class>.mxe64 and the macOS bundle <class>.mxo
(Info.plist, PkgInfo and its executable Contents/MacOS/<class>, whose Unix
mode the zip keeps executable), and nothing else.

  check_package.py <tildekit-max.zip> <class>...
"""
import stat
import sys
import zipfile


def main():
    path, classes = sys.argv[1], sys.argv[2:]
    entries = {i.filename: i for i in zipfile.ZipFile(path).infolist()}
    problems = []
    expected = set()
    for c in classes:
        base = "tildekit/externals/%s" % c
        files = [base + ".mxe64", base + ".mxo/Contents/Info.plist",
                 base + ".mxo/Contents/PkgInfo", base + ".mxo/Contents/MacOS/" + c]
        expected.update(files)
        for f in files:
            if f not in entries:
                problems.append("%s is missing" % f)
        exe = entries.get(base + ".mxo/Contents/MacOS/" + c)
        if exe is not None:
            mode = exe.external_attr >> 16
            if not stat.S_ISREG(mode) or mode & 0o111 != 0o111:
                problems.append("%s has mode %o, not an executable file's" % (exe.filename, mode))
    for name, info in entries.items():
        if name.startswith("tildekit/externals/") and not info.is_dir() and name not in expected:
            problems.append("%s is not an external of the class list" % name)
    for p in problems:
        print("%s: %s" % (path, p))
    if not problems:
        print("%s: %d classes, each as .mxe64 and .mxo (executable)" % (path, len(classes)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
