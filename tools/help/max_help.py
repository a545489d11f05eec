"""Writes a class's Max help patch (help/<class>.maxhelp), its reference page
(docs/refpages/tildekit/<class>.maxref.xml), the package's package-info.json
and the overview patch, from the help source."""

import json
from xml.sax.saxutils import escape, quoteattr

import layout
import model
import pd_help

CW, LH = 7, 22  # reserved per character and per box at Max's 12-point Arial
COMMENT_CHARS = 84  # characters of a comment line (wrapped by the generator)
COMMENT_LH = 15

# Max's own boxes the examples use: inlets, outlet types.
MAX_BOXES = {
    "*~": (2, ["signal"]),
    "cycle~": (2, ["signal"]),
    "phasor~": (2, ["signal"]),
    "noise~": (1, ["signal"]),
    "click~": (1, ["signal"]),
    "buffer~": (1, ["float", "bang"]),
    "metro": (2, ["bang"]),
    "counter": (3, ["int", "", "", "int"]),
    "%": (2, ["int"]),
    "print": (1, []),
    "loadbang": (1, ["bang"]),
    "t": None,
    "sel": None,
}


def max_text(n):
    k = n.kind
    if k == "source":
        w = n.extra["wave"]
        return {"sine": "cycle~ %g", "saw": "phasor~ %g"}.get(w, "noise~") % (
            (n.extra["hz"],) if w != "noise" else ())
    if k == "buffer":
        if "file" in n.extra:
            return "buffer~ %s %s" % (n.extra["name"], n.extra["file"])
        return "buffer~ %s %g %d" % (n.extra["name"], n.extra["frames"] * 1000.0 / 44100,
                                     n.extra["chans"])
    if k == "clicker":
        return "click~"
    if k == "click":
        return "set %s, bang" % n.extra["value"]
    if k == "counter":  # counts up for ever; the wrap after it takes it round
        return "counter"
    if k == "wrap":
        return "%% %d" % int(n.text.split()[1])
    return n.text


def box_of(n, ident, x, y):
    k = n.kind
    text = max_text(n)
    if k in ("msg", "click"):
        w = max(len(text) * CW + 16, 40)
        return {"id": ident, "maxclass": "message", "text": text, "numinlets": 2,
                "numoutlets": 1, "outlettype": [""], "patching_rect": [x, y, w, LH]}
    if k == "number":
        return {"id": ident, "maxclass": "flonum", "numinlets": 1, "numoutlets": 2,
                "outlettype": ["", "bang"], "patching_rect": [x, y, 50, LH]}
    if k == "start":
        return {"id": ident, "maxclass": "toggle", "numinlets": 1, "numoutlets": 1,
                "outlettype": ["int"], "parameter_enable": 0, "patching_rect": [x, y, 24, 24]}
    if k == "level":
        return {"id": ident, "maxclass": "slider", "floatoutput": 1, "size": 1.0,
                "orientation": 1, "numinlets": 1, "numoutlets": 1, "outlettype": [""],
                "parameter_enable": 0, "patching_rect": [x, y, 140, 22]}
    if k == "dac":
        return {"id": ident, "maxclass": "ezdac~", "numinlets": 2, "numoutlets": 0,
                "patching_rect": [x, y, 45, 45]}
    head = text.split()[0]
    if n.ours:
        ins, types = n.ins, list(n.extra.get("outlettypes") or [""] * n.outs)
        if head == "player~" and "outlettypes" not in n.extra:
            types = ["signal"] * n.outs
    elif head == "t":
        ins, types = 1, ["bang"] * (len(text.split()) - 1)
    elif head == "sel":
        ins, types = 2, ["bang"] * (len(text.split()) - 1) + [""]
    else:
        ins, types = MAX_BOXES[head]
    return {"id": ident, "maxclass": "newobj", "text": text, "numinlets": ins,
            "numoutlets": len(types), "outlettype": types,
            "patching_rect": [x, y, max(len(text) * CW + 16, 40), LH]}


def size(n):
    b = box_of(n, "", 0, 0)
    w, h = b["patching_rect"][2], b["patching_rect"][3]
    if n.note:
        w += 12 + len(n.note) * CW + 10
    return w, h


def comment(ident, x, y, text, chars=COMMENT_CHARS):
    lines = pd_help.wrap(text, chars)
    return {"id": ident, "maxclass": "comment", "text": "\n".join(lines), "numinlets": 1,
            "numoutlets": 0, "linecount": len(lines),
            "patching_rect": [x, y, chars * CW, len(lines) * COMMENT_LH + 6]}, \
        y + len(lines) * COMMENT_LH + 12


def patcher(boxes, lines, rect, tab=False):
    p = {"fileversion": 1, "rect": rect, "bglocked": 0, "openinpresentation": 0,
         "default_fontsize": 12.0, "default_fontname": "Arial", "gridonopen": 0,
         "gridsize": [15.0, 15.0], "boxes": [{"box": b} for b in boxes],
         "lines": [{"patchline": {"source": [a, o], "destination": [b, i]}}
                   for a, o, b, i in lines]}
    if tab:
        p["showontab"] = 1
    return p


def basic_tab(entry):
    g = entry["graph"]
    boxes, lines = [], []
    y = 14
    b, y = comment("obj-1", 20, y, "%s - %s" % (entry["name"], entry["doc"]["summary"]))
    boxes.append(b)
    b, y = comment("obj-2", 20, y, "Switch audio on with the speaker (ezdac~), raise the "
                   "level; where there is a toggle, it starts the clicks.")
    boxes.append(b)
    pos, (right, bottom) = layout.place(g, size, 20, y + 10)
    ident = {}
    for k, n in enumerate(g.nodes):
        ident[id(n)] = "obj-%d" % (k + 10)
        x, yy = pos[id(n)]
        boxes.append(box_of(n, ident[id(n)], x, yy))
        if n.note:
            w = box_of(n, "", 0, 0)["patching_rect"][2]
            c, _ = comment("obj-%d" % (k + 1000), x + w + 12, yy, n.note, len(n.note) + 1)
            boxes.append(c)
    for a, o, b2, i in g.edges:
        lines.append((ident[id(a)], o, ident[id(b2)], i))
    return patcher(boxes, lines, [0, 26, max(right, 20 + COMMENT_CHARS * CW) + 40,
                                  bottom + 40], True), bottom


def reference_tab(entry):
    doc, info = entry["doc"], entry["info"]
    boxes, y, k = [], 14, 1

    def say(text, x=20, chars=COMMENT_CHARS):
        nonlocal y, k
        b, y = comment("obj-%d" % k, x, y, text, chars)
        boxes.append(b)
        k += 1

    say("%s: arguments, inlets, outlets and messages" % entry["name"])
    for p in doc["body"]:
        say(p)
    say("Arguments:")
    for a in doc["arguments"] or [{"head": "none", "text": doc["arguments_note"] or "-"}]:
        say("%s: %s" % (a["head"], a["text"]), 40, COMMENT_CHARS - 3)
    say("Inlets:")
    for n, p in enumerate(info["inlets"]):
        say("%d: %s" % (n, p["assist"] or "-"), 40, COMMENT_CHARS - 3)
    say("Outlets:")
    for n, p in enumerate(info["outlets"]):
        say("%d: %s" % (n, p["assist"] or "-"), 40, COMMENT_CHARS - 3)
    say("Messages:")
    for m in doc["messages"]:
        say("%s: %s" % (m["head"], m["text"]), 40, COMMENT_CHARS - 3)
    for p in doc["notes"]:
        say(p)
    return patcher(boxes, [], [0, 26, 20 + COMMENT_CHARS * CW + 60, y + 30], True), y


def maxhelp(entry, entries):
    basic, b1 = basic_tab(entry)
    ref, b2 = reference_tab(entry)
    also = model.see_also(entries, entry)
    boxes = [
        {"id": "obj-1", "maxclass": "newobj", "text": "p basic", "numinlets": 0,
         "numoutlets": 0, "patching_rect": [20, 20, 60, 22], "patcher": basic},
        {"id": "obj-2", "maxclass": "newobj", "text": "p reference", "numinlets": 0,
         "numoutlets": 0, "patching_rect": [100, 20, 80, 22], "patcher": ref},
    ]
    c, _ = comment("obj-3", 20, 60, "see also: " + " ".join(also))
    boxes.append(c)
    top = patcher(boxes, [], [80, 80, 20 + COMMENT_CHARS * CW + 60, max(b1, b2) + 80])
    return json.dumps({"patcher": top}, indent=1) + "\n"


def refpage(entry, entries):
    doc, info = entry["doc"], entry["info"]
    name = entry["name"]
    out = ['<?xml version="1.0" encoding="utf-8" standalone="yes"?>',
           '<c74object name=%s module="msp" category=%s>' % (quoteattr(name),
                                                           quoteattr(entry["group"])),
           "  <digest>%s</digest>" % escape(doc["summary"]),
           "  <description>%s</description>" % escape(" ".join(doc["body"])),
           "  <discussion>%s</discussion>" % escape(" ".join(doc["notes"])),
           "  <metadatalist>",
           '    <metadata name="author">tildekit</metadata>',
           '    <metadata name="tag">tildekit</metadata>',
           '    <metadata name="tag">%s</metadata>' % escape(entry["group"]),
           "  </metadatalist>", "  <inletlist>"]
    for k, p in enumerate(info["inlets"]):
        kind, what = model.port_kind(p)
        out += ['    <inlet id="%d" type=%s>' % (k, quoteattr(kind)),
                "      <digest>%s</digest>" % escape(what or kind),
                "      <description>%s</description>" % escape(p["assist"]), "    </inlet>"]
    out += ["  </inletlist>", "  <outletlist>"]
    for k, p in enumerate(info["outlets"]):
        kind, what = model.port_kind(p)
        out += ['    <outlet id="%d" type=%s>' % (k, quoteattr(kind)),
                "      <digest>%s</digest>" % escape(what or kind),
                "      <description>%s</description>" % escape(p["assist"]), "    </outlet>"]
    out += ["  </outletlist>", "  <objarglist>"]
    for a in doc["arguments"]:
        head = a["head"]
        arg_name = head.split(" ")[0]
        kind = "symbol"
        inner = head[len(arg_name):].strip().strip("()")
        for t in ("symbol", "int", "float", "list"):
            if inner.startswith(t):
                kind = t
        optional = "0" if "required" in inner else "1"
        out += ['    <objarg name=%s optional="%s" type="%s">' % (quoteattr(arg_name), optional,
                                                                   kind),
                "      <digest>%s</digest>" % escape(a["text"]),
                "      <description>%s</description>" % escape("%s: %s" % (head, a["text"])),
                "    </objarg>"]
    out += ["  </objarglist>", "  <methodlist>"]
    types = {m["selector"]: m["arguments"] for m in info["messages"]}
    for m in doc["messages"]:
        for sel in m["selectors"]:
            attrs = ' name=%s' % quoteattr(sel)
            out.append("    <method%s>" % attrs)
            out.append("      <arglist>")
            if m["inlet"] is not None:
                out.append('        <arg name="inlet" optional="0" type="int" value="%d" />'
                           % m["inlet"])
            arg_types = types.get(sel, [sel] if sel in ("float", "int") else [])
            words = [w for w in m["head"].split()[1:] if not w.startswith("(")
                     and not w.endswith(")")]
            for j, w in enumerate(words):
                t = arg_types[j] if j < len(arg_types) else "list"
                out.append('        <arg name=%s optional="%d" type="%s" />'
                           % (quoteattr(w.strip("[]<>")), 1 if w.startswith("[") else 0,
                              {"gimme": "list"}.get(t.rstrip("?"), t.rstrip("?"))))
            out.append("      </arglist>")
            out.append("      <digest>%s</digest>" % escape(m["text"].split(". ")[0]))
            out.append("      <description>%s</description>" % escape(m["text"]))
            out.append("    </method>")
    out += ["  </methodlist>", "  <seealsolist>"]
    out += ['    <seealso name=%s />' % quoteattr(s) for s in model.see_also(entries, entry)]
    out += ["  </seealsolist>", "</c74object>"]
    return "\n".join(out) + "\n"


def package_info():
    info = {
        "name": "tildekit",
        "displayname": "tildekit",
        "version": model.VERSION,
        "author": "tildekit",
        "authors": ["tildekit"],
        "description": "Audio objects for Max: buffer players, granular and looping "
                       "objects, rhythm generators, tone generators and shapers, delays, "
                       "buffer editing and spectral analysis.",
        "tags": ["audio", "msp", "sampling", "granular", "rhythm", "delay", "looper",
                 "analysis"],
        "website": "",
        "extensible": 0,
        "max_version_min": "8.2",
        "max_version_max": "none",
        "os": {"macintosh": {"platform": ["x64", "aarch64"], "min_version": "10.13"},
               "windows": {"platform": ["x64"], "min_version": "10"}},
        "homepatcher": "tildekit-overview.maxpat",
        "package_extra": {"reverse_domain": "org.tildekit",
                          "copyright": "tildekit, MIT license"},
    }
    return json.dumps(info, indent=1) + "\n"


def overview(entries):
    boxes, y, k = [], 14, 1

    def say(text, x=20, chars=COMMENT_CHARS):
        nonlocal y, k
        b, y = comment("obj-%d" % k, x, y, text, chars)
        boxes.append(b)
        k += 1

    say("tildekit: every object by subsystem. Type a name into an object box; "
        "right-click it and choose Open Help for its help patch.")
    groups = []
    for e in entries:
        if e["group"] not in groups:
            groups.append(e["group"])
    for grp in groups:
        say(grp[:1].upper() + grp[1:])
        for e in entries:
            if e["group"] == grp:
                say("%s - %s" % (e["name"], e["doc"]["summary"]), 40, COMMENT_CHARS - 3)
    p = patcher(boxes, [], [60, 60, 20 + COMMENT_CHARS * CW + 60, min(y + 30, 900)])
    return json.dumps({"patcher": p}, indent=1) + "\n"
