"""One help source per class, shared by every host's help: the class text
(objects/<subsystem>/<class>/<class>.md), what the plug-in registers
(tkdescribe) and the class's example patch, turned into a working example
graph that each host's writer lays out in its own boxes.

The example graph has nodes (objects, messages, number boxes, toggles) whose
text is host-neutral except for the few sources that differ between hosts
(kind "source": a sine, a saw, noise, a click train); each writer names them."""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "reference"))
import texts  # noqa: E402

import sounds  # noqa: E402

ROOT = texts.ROOT
# Selectors the hosts send by themselves, or that stand for a click on the box.
NOT_CLICKABLE = {"dsp", "assist", "dblclick"}
LICENSE_FIELD = "MIT (see the tildekit LICENSE file)"
VERSION = "0.1.0"

# Values for the messages an example does not send, where a plain 1 would be
# refused or say nothing (class -> selector -> message text; None: in the
# reference only, as a message that needs what the example lacks).
VALUES = {
    "beatloom~": {"tempo": "tempo 90", "gain": "gain 1 0.5", "transpose": "transpose 0 1.5",
                  "copypattern": "copypattern 0 1", "recall": "recall 0", "arm": "arm 0",
                  "show": "show 0"},
    "pulsegrid~": {"tempo": "tempo 90"},
    "dicetick~": {"odds": "odds 0.001", "min": "min 0.2", "max": "max 0.9"},
    "lofitape~": {"size": "size 2000", "ksrate": "ksrate 2000"},
    "tapcellar~": {"maxdelay": "maxdelay 500"},
    "tapdrift~": {"coef": "coef 0.5"},
    "tapsweep~": {"coef": "coef 0.5"},
    "ruzadaz~": {"jitter": "jitter 0.5", "rdur": "rdur 0.5", "rinc": "rinc 0.1",
                 "taper": "taper 20", "store_loop": "store_loop 0", "recall_loop": None},
    "stutter~": {"taper": "taper 20", "store_loop": "store_loop 0", "recall_loop": None,
                 "max_echo": "max_echo 6", "min_echo": "min_echo 2"},
    "sporecast~": {"transpose": "transpose 1.5"},
    "vireriz~": {"transpose": "transpose 1.5"},
    "zidida~": {"maxswap": "maxswap 500", "minswap": "minswap 50", "nakedswap": None},
    "notereel~": {"taper": "taper 20"},
    "humwheel~": {"harmcount": "harmcount 8", "fadetype": "fadetype 2"},
    "viviva~": {"harmonics": "harmonics 8"},
    "mask~": {"recall": "recall 0"},
    "rucklemill~": {"latency": "latency 256", "killproc": "killproc 0"},
    "binsight~": {"winfac": "winfac 2", "overlap": "overlap 2"},
}


class Node:
    def __init__(self, kind, text, ins=1, outs=1, **extra):
        self.kind = kind  # obj, msg, number, toggle, source, level, dsp, start, dac
        self.text = text
        self.ins = ins
        self.outs = outs
        self.extra = extra
        self.ours = False  # a box of one of our classes
        self.note = None  # a comment to its right

    def __repr__(self):
        return "<%s %s>" % (self.kind, self.text)


class Graph:
    def __init__(self):
        self.nodes = []
        self.edges = []  # (src, outlet, dst, inlet)

    def add(self, node):
        self.nodes.append(node)
        return node

    def connect(self, a, outlet, b, inlet):
        if (a, outlet, b, inlet) not in self.edges:
            self.edges.append((a, outlet, b, inlet))


def words(line):
    return line.split("#", 1)[0].split()


def parse_example(path):
    """The statements of a .tkpatch as lists of words."""
    with open(path, encoding="utf-8") as f:
        return [w for w in (words(l) for l in f) if w]


def fmt(v):
    try:
        f = float(v)
    except ValueError:
        return v
    return ("%g" % f) if not v.lstrip("-").isdigit() else v


def message_args(doc, info, selector, inlet, buffers):
    """A message text to try a selector with, or None when its arguments are
    not to be guessed (it is then in the reference only)."""
    types = None
    if inlet is None:
        for m in info["messages"]:
            if m["selector"] == selector:
                types = m["arguments"]
    if types is None:
        return None
    if "gimme" in types or "cant" in types:
        return None
    out = [selector]
    for t in types:
        if t.endswith("?"):
            break
        if t == "symbol":
            if not buffers:
                return None
            out.append(buffers[0])
        else:
            out.append("1")
    return " ".join(out)


def build(entry, creation_counts):
    """The example graph of a class: (graph, sounds {file: (kind, seconds, hz)},
    the class's main box)."""
    doc, info = entry["doc"], entry["info"]
    name = entry["name"]
    short = name.rstrip("~")
    stmts = parse_example(os.path.join(ROOT, texts.example_path(entry)))
    g = Graph()
    files = {}
    ids = {}  # example id -> (node, outlet offset)
    rename = {}
    for s in stmts:
        if s[0] == "buffer":
            rename[s[1]] = "%s-%s" % (short, s[1])
    metros = []

    def arg(a):
        return rename.get(a, fmt(a))

    # buffers
    for s in stmts:
        if s[0] != "buffer":
            continue
        bname = rename[s[1]]
        if s[2] == "tone":
            kind, seconds, chans = s[3], float(s[4]), int(s[5])
            hz = float(s[6]) if len(s) > 6 else None
            fname = sounds.file_name(kind, seconds, hz)
            files[fname] = (kind, seconds, hz)
            n = g.add(Node("buffer", "buffer~ %s %s" % (bname, fname), 1, 0, file=fname,
                           name=bname, chans=chans))
        elif s[2] == "empty":
            n = g.add(Node("buffer", "buffer~ %s" % bname, 1, 0, frames=int(s[3]),
                           chans=int(s[4]), name=bname))
        else:  # a file of the examples: not shipped with the help
            raise ValueError("%s: buffer from a file" % name)
        n.note = None
    # inputs
    for s in stmts:
        if s[0] != "input":
            continue
        iid, how = s[1], s[2]
        if how == "tone":
            kind, seconds = s[3], float(s[4])
            hz = float(s[5]) if len(s) > 5 else None
            if kind in ("sine", "saw", "noise"):
                src = g.add(Node("source", kind, 1, 1, wave=kind, hz=hz or
                                 (440.0 if kind == "sine" else 220.0)))
                amp = g.add(Node("obj", "*~ 0.5", 2, 1))
                g.connect(src, 0, amp, 0)
                ids[iid] = amp
            else:  # a struck sound: played from a buffer~ at every click
                bname = "%s-%s" % (short, iid)
                fname = sounds.file_name(kind, seconds, hz)
                files[fname] = (kind, seconds, hz)
                g.add(Node("buffer", "buffer~ %s %s" % (bname, fname), 1, 0, file=fname,
                           name=bname, chans=1))
                clicks = add_clicks(g, max(seconds, 0.1), ["1"], metros)
                play = g.add(Node("obj", "player~ %s 1 2" % bname, 2, 1))
                play.ours = True
                g.connect(clicks, 0, play, 0)
                ids[iid] = play
        elif how == "clicks":
            interval = float(s[4])
            values = [fmt(v) for v in s[5:]] or ["1"]
            ids[iid] = add_clicks(g, interval, values, metros)
    # objects
    main = None
    for s in stmts:
        if s[0] != "object":
            continue
        text = " ".join([s[2]] + [arg(a) for a in s[3:]])
        counts = creation_counts.get(neutral_creation(s[2], s[3:], rename))
        if counts is None:
            raise ValueError("%s: no counts for '%s'" % (name, text))
        n = g.add(Node("obj", text, counts[0], counts[1], cls=s[2], outlettypes=counts[2]))
        n.ours = True
        ids[s[1]] = n
        if s[2] == name and main is None:
            main = n
    if main is None:
        raise ValueError("%s: the example does not make one" % name)
    for s in stmts:
        if s[0] == "connect":
            g.connect(ids[s[1]], int(s[2]), ids[s[3]], int(s[4]))
    # messages: those due at 0 on loading, the later ones clickable
    at_zero, sent = [], set()
    for s in stmts:
        if s[0] != "at":
            continue
        when, target, rest = float(s[1]), ids[s[2]], s[3:]
        inlet = 0
        if rest[0] == "inlet":
            inlet, rest = int(rest[1]), rest[2:]
        text = " ".join(arg(a) for a in rest)
        m = g.add(Node("msg", text, 2 if True else 1, 1))
        g.connect(m, 0, target, inlet)
        if target is main:
            sel = rest[0]
            if re.match(r"^-?[\d.]", sel):
                sel = "float"
            sent.add((sel, inlet if inlet else None))
        if when == 0:
            at_zero.append(m)
        else:
            m.note = "at %g s in the example" % when
    if at_zero:
        lb = g.add(Node("loadbang", "loadbang", 1, 1))
        if len(at_zero) == 1:
            g.connect(lb, 0, at_zero[0], 0)
        else:
            t = g.add(Node("obj", "t " + " ".join(["b"] * len(at_zero)), 1, len(at_zero)))
            g.connect(lb, 0, t, 0)
            for k, m in enumerate(at_zero):  # a trigger fires right to left
                g.connect(t, len(at_zero) - 1 - k, m, 0)
        lb.note = "settings sent as the patch opens"
    # every other message the class takes, to try
    buffers = [n.extra["name"] for n in g.nodes if n.kind == "buffer"]
    items = texts.registered_items(info)
    for (sel, inlet), types in sorted(items.items(), key=lambda kv: (kv[0][1] or 0, kv[0][0])):
        if sel in NOT_CLICKABLE or (sel, inlet) in sent:
            continue
        if inlet is None and sel in ("float", "int") and any(k[0] == "float" for k in sent):
            continue  # the example already sends it numbers
        if sel in ("float", "int"):
            if sel == "int" and (("float", inlet) in items):
                continue
            at = inlet or 0
            if at >= main.ins:
                continue
            n = g.add(Node("number", sel, 1, 1))
            g.connect(n, 0, main, at)
            continue
        if sel == "bang":
            m = g.add(Node("msg", "bang", 2, 1, more=True))
            g.connect(m, 0, main, 0)
            continue
        if sel in VALUES.get(name, {}):
            text = VALUES[name][sel]
        else:
            text = message_args(doc, info, sel, inlet, buffers)
        if text is None:
            continue
        m = g.add(Node("msg", text, 2, 1, more=True))
        g.connect(m, 0, main, 0)
    # what the class says through its other outlets, in the console
    said = {o for a, o, b, i in g.edges if a is main}
    quiet = [k for k, t in enumerate(main.extra.get("outlettypes") or [])
             if t != "signal" and k not in said]
    if quiet:
        pr = g.add(Node("obj", "print " + name, 1, 0))
        for k in quiet:
            g.connect(main, k, pr, 0)
        pr.note = "what it reports goes to the console"
    # the sound out: a level into the output
    outs = [s for s in stmts if s[0] == "output"]
    level = g.add(Node("level", "level", 1, 1))
    dac = g.add(Node("dac", "dac", 2, 0))
    for k, s in enumerate(outs):
        gain = g.add(Node("obj", "*~ 0", 2, 1))
        g.connect(ids[s[1]], int(s[2]), gain, 0)
        g.connect(level, 0, gain, 1)
        if len(outs) == 1:
            g.connect(gain, 0, dac, 0)
            g.connect(gain, 0, dac, 1)
        else:
            g.connect(gain, 0, dac, k % 2)
    level.note = "level"
    if metros:
        start = g.add(Node("start", "start", 1, 1))
        for m in metros:
            g.connect(start, 0, m, 0)
        start.note = "start the clicks"
    return g, files, main


def add_clicks(g, interval, values, metros):
    """A click train (one click every interval seconds, taking the values in
    turn); returns the node whose outlet 0 is its signal."""
    metro = g.add(Node("metro", "metro %g" % (interval * 1000), 2, 1, ms=interval * 1000))
    metros.append(metro)
    click = g.add(Node("clicker", "clicker", 1, 1))
    if len(values) == 1:
        m = g.add(Node("click", values[0], 2, 1, value=values[0]))
        g.connect(metro, 0, m, 0)
        g.connect(m, 0, click, 0)
        return click
    count = g.add(Node("counter", "counter", 1, 1, n=len(values)))
    wrap = g.add(Node("wrap", "mod %d" % len(values), 2, 1))
    sel = g.add(Node("obj", "sel " + " ".join(str(k) for k in range(len(values))), 2,
                     len(values) + 1))
    g.connect(metro, 0, count, 0)
    g.connect(count, 0, wrap, 0)
    g.connect(wrap, 0, sel, 0)
    for k, v in enumerate(values):
        m = g.add(Node("click", v, 2, 1, value=v))
        g.connect(sel, k, m, 0)
        g.connect(m, 0, click, 0)
    return click


def neutral_creation(cls, args, rename):
    """The creation text tkdescribe is asked for: buffer names become snd,
    the one buffer~ that exists while it makes instances."""
    return " ".join([cls] + ["snd" if a in rename else fmt(a) for a in args])


def example_creations(entry):
    stmts = parse_example(os.path.join(ROOT, texts.example_path(entry)))
    rename = {s[1]: 1 for s in stmts if s[0] == "buffer"}
    out = [neutral_creation(s[2], s[3:], rename) for s in stmts if s[0] == "object"]
    for s in stmts:
        if s[0] == "input" and s[2] == "tone" and s[3] not in ("sine", "saw", "noise"):
            out.append("player~ snd 1 2")
    return out


def load(describe, plugins, work):
    """Every listed class with its text, registration and example graph."""
    import json
    import subprocess
    entries, problems = texts.load_all(describe, plugins, work)
    if problems:
        raise texts.TextError("\n".join(problems))
    creations = []
    for e in entries:
        for c in example_creations(e):
            if c not in creations:
                creations.append(c)
    out = os.path.join(work, "examples.json")
    p = subprocess.run([describe, "--plugins", plugins, out] + creations,
                       capture_output=True, text=True)
    if p.returncode != 0:
        raise texts.TextError("tkdescribe failed on the example boxes:\n" + p.stderr)
    with open(out, encoding="utf-8") as f:
        described = json.load(f)["classes"]
    counts = {}
    for c in described:
        types = ["signal" if o["signal"] else "" for o in c["outlets"]]
        counts[c["creation"]] = (len(c["inlets"]), len(c["outlets"]), types)
    for e in entries:
        e["graph"], e["sounds"], e["main"] = build(e, counts)
    return entries


def port_kind(port):
    m = re.match(r"^\(([^)]*)\)\s*(.*)$", port["assist"] or "")
    if m:
        return m.group(1), m.group(2)
    return ("signal" if port["signal"] else "messages"), port["assist"] or ""


def see_also(entries, entry):
    if entry["name"] == "buffer~":  # the classes that read one
        return [e["name"] for e in entries if e.get("listed") and " snd" in e["listed"]]
    same = [e["name"] for e in entries if e["group"] == entry["group"] and e is not entry]
    return same or [e["name"] for e in entries if e is not entry][:3]
