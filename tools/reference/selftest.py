"""Makes sure the class-text check fails where it must, against real plug-ins:
in a scratch tree whose class list names three classes, one has no text, one
has a text that leaves out a registered message and describes one the class
does not register (with the wrong number of arguments for another), and one
has a good text but no example patch. Each fault must be reported.

    selftest.py --describe TKDESCRIBE --plugins DIR --work DIR
"""

import argparse
import os
import shutil
import sys

import texts

# mask~ registers "gozero" (no arguments) and "recall" (one location), among
# others; the text below gets them wrong on purpose.
BAD_TEXT = """# mask~
summary: click sequencer that lets clicks through by stored masks

Lets clicks through by masks.

## Arguments
- none

## Messages
- recall <location> <extra>: two arguments where the class takes one
- rewind: a message the class does not register
"""


def scratch_tree(work):
    root = os.path.join(work, "tree")
    if os.path.isdir(root):
        shutil.rmtree(root)
    for folder in ("rhythm/pingout", "rhythm/mask", "rhythm/pingkeep"):
        os.makedirs(os.path.join(root, "objects", folder))
    os.makedirs(os.path.join(root, "docs", "examples"))
    with open(os.path.join(root, "objects", "classes.cmake"), "w", encoding="utf-8") as f:
        f.write('set(TK_CLASSES\n  # rhythm\n  "pingout~ rhythm/pingout"\n'
                '  "mask~ rhythm/mask"\n  "pingkeep~ rhythm/pingkeep"\n)\n')
    with open(os.path.join(root, "objects", "rhythm", "mask", "mask.md"), "w",
              encoding="utf-8") as f:
        f.write(BAD_TEXT)
    shutil.copy(os.path.join(texts.ROOT, "objects", "rhythm", "pingkeep", "pingkeep.md"),
                os.path.join(root, "objects", "rhythm", "pingkeep"))
    for name in ("mask", "pingout"):
        with open(os.path.join(root, "docs", "examples", name + ".tkpatch"), "w") as f:
            f.write("length 1\n")
    return root


EXPECTED = [
    ("missing text", "pingout"),
    ("'gozero' is registered by mask~ but not described", None),
    ("'rewind' is described but mask~ does not register it", None),
    ("'recall' takes float; the text gives 2 required", None),
    ("no example patch docs/examples/pingkeep.tkpatch", None),
]


def main(argv):
    ap = argparse.ArgumentParser(description="the class-text check must catch faults")
    ap.add_argument("--describe", required=True)
    ap.add_argument("--plugins", required=True)
    ap.add_argument("--work", required=True)
    a = ap.parse_args(argv)
    root = scratch_tree(a.work)
    _, problems = texts.load_all(a.describe, a.plugins, a.work, root=root)
    missed = [want for want, also in EXPECTED
              if not any(want in p and (also is None or also in p) for p in problems)]
    for p in problems:
        print("reported: %s" % p)
    for m in missed:
        print("NOT REPORTED: %s" % m, file=sys.stderr)
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
