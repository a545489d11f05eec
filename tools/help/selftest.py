"""The help checks, run on faults made on purpose: each must be reported.

- the Pd layout check on a patch with a text over a box, two boxes on each
  other, a box past the window's right edge and a subpatch box past its
  bottom;
- the Max check on a copy of the package with a box of ours given an outlet
  too many, a line from an outlet a box lacks, a message box sending a
  selector the class does not register, a reference page without one of the
  class's messages, and one class's help patch taken away.

    selftest.py --describe TKDESCRIBE --plugins DIR --work DIR
"""

import argparse
import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
PY = sys.executable

BAD_PD = """#N canvas 0 0 300 200 12;
#X obj 20 20 osc~ 440;
#X text 30 25 a text over the box;
#X obj 20 100 *~ 0.5;
#X obj 40 105 dac~;
#X obj 250 150 metro 100;
#N canvas 0 0 200 100 inner 0;
#X obj 10 90 f;
#X restore 20 170 pd inner;
"""


def run(cmd):
    p = subprocess.run(cmd, capture_output=True, text=True)
    return p.returncode, p.stdout + p.stderr


def main(argv):
    ap = argparse.ArgumentParser()
    ap.add_argument("--describe", required=True)
    ap.add_argument("--plugins", required=True)
    ap.add_argument("--work", required=True)
    a = ap.parse_args(argv)
    os.makedirs(a.work, exist_ok=True)
    failures = []

    bad = os.path.join(a.work, "bad.pd")
    with open(bad, "w") as f:
        f.write(BAD_PD)
    rc, out = run([PY, os.path.join(HERE, "pd_layout.py"), bad])
    for want in ("[osc~ 440] at 20 20 overlaps 'a text over the box'",
            "[*~ 0.5] at 20 100 overlaps [dac~]",
            "[metro 100] at 250 150 to 317 171 lies outside the 300x200 window",
            "(inner): [f] at 10 90 to 35 111 lies outside the 200x100 window"):
        if want not in out:
            failures.append("pd_layout.py did not report: %s" % want)
    if rc != 1:
        failures.append("pd_layout.py ended with %d on a faulty patch" % rc)

    package = os.path.join(a.work, "package")
    shutil.rmtree(package, ignore_errors=True)
    shutil.copytree(os.path.join(ROOT, "hosts", "max", "package"), package)
    path = os.path.join(package, "help", "player~.maxhelp")
    with open(path) as f:
        data = json.load(f)
    basic = data["patcher"]["boxes"][0]["box"]["patcher"]
    player = next(b["box"] for b in basic["boxes"] if b["box"]["maxclass"] == "newobj"
                  and b["box"]["text"].startswith("player~"))
    player["numoutlets"] += 1
    player["outlettype"].append("signal")
    msg = next(b["box"] for b in basic["boxes"] if b["box"].get("text") == "stop")
    msg["text"] = "nosuchmessage"
    basic["lines"].append({"patchline": {"source": [msg["id"], 3],
                                         "destination": [player["id"], 0]}})
    with open(path, "w") as f:
        json.dump(data, f)
    page = os.path.join(package, "docs", "refpages", "tildekit", "stutter~.maxref.xml")
    with open(page) as f:
        text = f.read()
    start = text.index("    <method name=")
    end = text.index("    </method>\n", start) + len("    </method>\n")
    with open(page, "w") as f:
        f.write(text[:start] + text[end:])
    os.remove(os.path.join(package, "help", "channel~.maxhelp"))
    rc, out = run([PY, os.path.join(HERE, "max_check.py"), "--describe", a.describe,
                   "--plugins", a.plugins, "--work", a.work, "--package", package])
    for want in ("'player~ player-string 1 8' has inlets, outlets, types (2, 2,",
                 "'nosuchmessage' at inlet 0 of 'player~ player-string 1 8' is no message",
                 "a line leaves outlet 3 of 'nosuchmessage', which has 1",
                 "stutter~.maxref.xml: methods",
                 "channel~ has no help/channel~.maxhelp"):
        if want not in out:
            failures.append("max_check.py did not report: %s" % want)
    if rc != 1:
        failures.append("max_check.py ended with %d on a faulty package" % rc)
    for f in failures:
        print(f, file=sys.stderr)
    if failures:
        print(out, file=sys.stderr)
        return 1
    print("the help checks report every fault made on purpose")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
