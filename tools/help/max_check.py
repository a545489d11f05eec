"""Checks the Max package's help patches and reference pages against what the
plug-ins register:

- every listed class has help/<class>.maxhelp and
  docs/refpages/tildekit/<class>.maxref.xml, and no file stands for a class
  that is not listed;
- every .maxhelp and the overview parse as JSON patchers; in every patcher,
  each line leaves an outlet and reaches an inlet that its boxes have, and
  each of our boxes has the inlets and outlets (with their signal types) that
  tkdescribe finds for its creation text (a buffer~ name of the patch made
  the one buffer tkdescribe has, snd);
- a message box connected to one of our boxes sends a selector the class
  registers (a number: a number handler), with as many arguments as it takes;
- every .maxref.xml is well-formed, is named after its class, and names
  exactly the class's registered messages, and its inlets and outlets with
  their assist texts.

    max_check.py --describe TKDESCRIBE --plugins DIR --work DIR [--package DIR]
    max_check.py --list OUT [--package DIR]   the boxes and messages to try in
                                             the Max stand-in host, one a line
"""

import argparse
import glob
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "reference"))
import texts  # noqa: E402

ROOT = texts.ROOT
PACKAGE = os.path.join(ROOT, "hosts", "max", "package")
NUMBER = re.compile(r"^-?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$")


def patchers(p, where):
    """Every patcher in a patcher, itself first: (where, patcher)."""
    yield where, p
    for b in p.get("boxes", []):
        box = b["box"]
        if "patcher" in box:
            yield from patchers(box["patcher"], "%s/%s" % (where, box.get("text", "?")))


def read_help(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    if "patcher" not in data or "boxes" not in data["patcher"]:
        raise ValueError("%s: no patcher with boxes" % path)
    return data["patcher"]


def ours(box, classes):
    if box.get("maxclass") != "newobj":
        return None
    words = box.get("text", "").split()
    return words[0] if words and words[0] in classes else None


def buffer_names(p):
    names = {}
    for b in p["boxes"]:
        words = b["box"].get("text", "").split()
        if b["box"].get("maxclass") == "newobj" and words[:1] == ["buffer~"] and len(words) > 1:
            names[words[1]] = words
    return names


def buffer_size(words):
    """(frames, channels) of [buffer~ name file] (the help's sound of that
    name) or [buffer~ name ms channels]."""
    import wave
    if len(words) > 2 and words[2].endswith(".wav"):
        with wave.open(os.path.join(ROOT, "pd", "help", words[2])) as w:
            return w.getnframes(), w.getnchannels()
    ms = float(words[2]) if len(words) > 2 else 0.0
    chans = int(words[3]) if len(words) > 3 else 1
    return max(1, int(round(ms * 44.1))), chans


def neutral(text, buffers):
    return " ".join("snd" if w in buffers else w for w in text.split())


def structure(path, p, classes):
    """Problems of lines and boxes of one patcher (counts of its own boxes)."""
    problems = []
    boxes = {b["box"]["id"]: b["box"] for b in p["boxes"]}
    for b in boxes.values():
        if len(b.get("outlettype", [])) != b.get("numoutlets", 0) and "outlettype" in b:
            problems.append("%s: %s has %d outlet types for %d outlets"
                            % (path, b["id"], len(b["outlettype"]), b["numoutlets"]))
    for ln in p.get("lines", []):
        src, dst = ln["patchline"]["source"], ln["patchline"]["destination"]
        a, z = boxes.get(src[0]), boxes.get(dst[0])
        if a is None or z is None:
            problems.append("%s: a line joins a box that is not there: %s" % (path, ln))
            continue
        if not 0 <= src[1] < a.get("numoutlets", 0):
            problems.append("%s: a line leaves outlet %d of '%s', which has %d"
                            % (path, src[1], a.get("text", a["maxclass"]), a.get("numoutlets", 0)))
        if not 0 <= dst[1] < z.get("numinlets", 0):
            problems.append("%s: a line reaches inlet %d of '%s', which has %d"
                            % (path, dst[1], z.get("text", z["maxclass"]), z.get("numinlets", 0)))
    return problems


def trials(p, classes):
    """Our boxes and the messages sent to them: (buffers, [(id, text)],
    [(id, inlet, message)])."""
    buffers = buffer_names(p)
    boxes = {b["box"]["id"]: b["box"] for b in p["boxes"]}
    made = [(i, b["text"]) for i, b in boxes.items() if ours(b, classes)]
    sent = []
    for ln in p.get("lines", []):
        src, dst = ln["patchline"]["source"], ln["patchline"]["destination"]
        a, z = boxes.get(src[0]), boxes.get(dst[0])
        if a and z and a.get("maxclass") == "message" and ours(z, classes):
            for part in a.get("text", "").split(","):
                if part.strip():
                    sent.append((dst[0], dst[1], part.strip()))
    return buffers, made, sent


def check_refpage(path, e):
    info, name = e["info"], e["name"]
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as err:
        return ["%s: not well-formed: %s" % (path, err)]
    problems = []
    if root.tag != "c74object" or root.get("name") != name:
        problems.append("%s: <c74object name=\"%s\">, the class is %s" % (path, root.get("name"),
                                                                         name))
    if not (root.findtext("digest") or "").strip():
        problems.append("%s: no digest" % path)
    registered = {sel for sel, _ in texts.registered_items(info)}
    named = [m.get("name") for m in root.iter("method")]
    if set(named) != registered:
        problems.append("%s: methods %s; %s registers %s" % (path, sorted(set(named)), name,
                                                            sorted(registered)))
    for tag, ports in (("inlet", info["inlets"]), ("outlet", info["outlets"])):
        found = list(root.iter(tag))
        if [int(x.get("id", -1)) for x in found] != list(range(len(ports))):
            problems.append("%s: %ss %s; the class has %d" % (path, tag,
                                                            [x.get("id") for x in found],
                                                            len(ports)))
            continue
        for x, port in zip(found, ports):
            if (x.findtext("description") or "") != (port["assist"] or ""):
                problems.append("%s: %s %s says '%s'; its assist text is '%s'"
                                % (path, tag, x.get("id"), x.findtext("description"),
                                   port["assist"]))
    return problems


def message_fits(info, inlet, text):
    words = text.split()
    if NUMBER.match(words[0]):
        if len(words) > 1:
            return "list" in {m["selector"] for m in info["messages"]}
        return (info["float"] or info["int"] or inlet in info["float_inlets"]
                or inlet in info["int_inlets"])
    if inlet != 0:
        return False
    for m in info["messages"]:
        if m["selector"] == words[0] and m["selector"] not in texts.HOST_ONLY:
            types = m["arguments"]
            if "gimme" in types:
                return True
            need = sum(1 for t in types if not t.endswith("?"))
            return need <= len(words) - 1 <= len(types)
    return words[0] == "bang" and info["bang"]


def main(argv):
    ap = argparse.ArgumentParser(description="checks the Max help patches and pages")
    ap.add_argument("--describe")
    ap.add_argument("--plugins")
    ap.add_argument("--work")
    ap.add_argument("--package", default=PACKAGE)
    ap.add_argument("--list", help="write the boxes and messages to try, and stop")
    a = ap.parse_args(argv)
    classes = [c["name"] for c in texts.read_class_list()]
    helps = sorted(glob.glob(os.path.join(a.package, "help", "*.maxhelp")))
    overview = os.path.join(a.package, "extras", "tildekit-overview.maxpat")

    if a.list:
        lines = []
        for path in helps:
            top = read_help(path)
            lines.append("patch %s" % os.path.basename(path))
            for where, p in patchers(top, os.path.basename(path)):
                buffers, made, sent = trials(p, classes)
                for bname, words in buffers.items():
                    lines.append("buffer %s %d %d" % ((bname,) + buffer_size(words)))
                for ident, text in made:
                    lines.append("new %s %s" % (ident, text))
                for ident, inlet, text in sent:
                    lines.append("send %s %d %s" % (ident, inlet, text))
        with open(a.list, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        return 0

    problems = []
    try:
        entries, text_problems = texts.load_all(a.describe, a.plugins, a.work)
    except texts.TextError as err:
        print(err, file=sys.stderr)
        return 1
    problems += text_problems
    by_name = {e["name"]: e for e in entries}
    for e in entries:
        for rel in ("help/%s.maxhelp", "docs/refpages/tildekit/%s.maxref.xml"):
            if not os.path.isfile(os.path.join(a.package, rel % e["name"])):
                problems.append("%s has no %s" % (e["name"], rel % e["name"]))
    pages = glob.glob(os.path.join(a.package, "docs", "refpages", "tildekit", "*.maxref.xml"))
    for path in helps + pages:
        base = os.path.basename(path).split(".max")[0]
        if base not in by_name:
            problems.append("%s belongs to no listed class" % os.path.relpath(path, ROOT))
    for path in pages:
        base = os.path.basename(path)[:-len(".maxref.xml")]
        if base in by_name:
            problems += check_refpage(path, by_name[base])
    creations, uses = [], []
    for path in helps + [overview]:
        if not os.path.isfile(path):
            problems.append("no %s" % os.path.relpath(path, ROOT))
            continue
        try:
            top = read_help(path)
        except (ValueError, json.JSONDecodeError) as err:
            problems.append("%s: %s" % (os.path.relpath(path, ROOT), err))
            continue
        for where, p in patchers(top, os.path.basename(path)):
            problems += structure(where, p, classes)
            buffers, made, sent = trials(p, classes)
            boxes = {b["box"]["id"]: b["box"] for b in p["boxes"]}
            for ident, text in made:
                c = neutral(text, buffers)
                if c not in creations:
                    creations.append(c)
                uses.append((where, boxes[ident], c))
            for ident, inlet, text in sent:
                cls = boxes[ident]["text"].split()[0]
                if not message_fits(by_name[cls]["info"], inlet, text):
                    problems.append("%s: '%s' at inlet %d of '%s' is no message it takes"
                                    % (where, text, inlet, boxes[ident]["text"]))
    if creations:
        out = os.path.join(a.work, "help-boxes.json")
        described = texts.run_describe(a.describe, a.plugins, creations, out)
        with open(out, encoding="utf-8") as f:
            by_creation = {c["creation"]: c for c in json.load(f)["classes"]}
        del described
        for where, box, c in uses:
            info = by_creation.get(c)
            if info is None:
                problems.append("%s: tkdescribe did not make '%s'" % (where, c))
                continue
            types = ["signal" if o["signal"] else "" for o in info["outlets"]]
            got = (box.get("numinlets"), box.get("numoutlets"), box.get("outlettype"))
            want = (len(info["inlets"]), len(info["outlets"]), types)
            if got != want:
                problems.append("%s: '%s' has inlets, outlets, types %s; the class makes %s"
                                % (where, box["text"], got, want))
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print("%d problem(s) in the Max help" % len(problems), file=sys.stderr)
        return 1
    print("%d Max help patches, %d reference pages and the overview agree with the plug-ins"
          % (len(helps), len(pages)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
