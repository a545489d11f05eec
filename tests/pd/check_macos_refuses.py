#!/usr/bin/env python3
"""The macOS external check (check_macos.py) refuses changed copies of one
external, each for its reason:

  check_macos_refuses.py <class>.d_fat <hosts folder> <work folder>

- one slice alone (not a universal file);
- the file under another class's name (that setup not exported, the
  signature naming another class);
- a list without a Pd operation the external imports (pd.def less `post`);
- one byte of the arm64 slice's code changed (its page hash no longer holds).
"""
import os
import shutil
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def check(path, hosts):
    return subprocess.run([sys.executable, os.path.join(HERE, "check_macos.py"), path, hosts],
                          capture_output=True, text=True)


def refused(path, hosts, reason):
    run = check(path, hosts)
    if run.returncode == 0 or reason not in run.stdout:
        print("not refused for %r: %s" % (reason, run.stdout.strip() or "(passed)"))
        return False
    return True


def main():
    original, hosts, work = sys.argv[1], sys.argv[2], sys.argv[3]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    name = os.path.basename(original)
    data = open(original, "rb").read()
    ok = check(original, hosts).returncode == 0
    if not ok:
        print("the original is refused: %s" % check(original, hosts).stdout.strip())
    # the arm64 slice alone
    count = struct.unpack_from(">I", data, 4)[0]
    slices = {}
    for k in range(count):
        cpu, _, off, size, _ = struct.unpack_from(">iiIII", data, 8 + 20 * k)
        slices[cpu] = (off, size)
    off, size = slices[0x0100000C]
    thin = os.path.join(work, "thin", name)
    os.makedirs(os.path.dirname(thin))
    open(thin, "wb").write(data[off:off + size])
    ok &= refused(thin, hosts, "not a universal file")
    # under another name
    other = os.path.join(work, "other", "tkother~.d_fat")
    os.makedirs(os.path.dirname(other))
    shutil.copyfile(original, other)
    ok &= refused(other, hosts, "not _tkother_tilde_setup alone")
    ok &= refused(other, hosts, "the signature names")
    # a list without post
    lists = os.path.join(work, "hosts")
    shutil.copytree(os.path.join(hosts, "max", "darwin"), os.path.join(lists, "max", "darwin"))
    os.makedirs(os.path.join(lists, "pd"))
    with open(os.path.join(hosts, "pd", "pd.def")) as f, \
            open(os.path.join(lists, "pd", "pd.def"), "w") as g:
        g.write("".join(line for line in f if line.strip() != "post"))
    ok &= refused(original, lists, "imports _post from Pd")
    # one byte of arm64 code changed (past the headers, in the first page hashed)
    changed = bytearray(data)
    changed[off + 0x1000] ^= 0xFF
    flipped = os.path.join(work, "flipped", name)
    os.makedirs(os.path.dirname(flipped))
    open(flipped, "wb").write(changed)
    ok &= refused(flipped, hosts, "does not match its hash")
    print("every changed copy refused" if ok else "FAILED")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
