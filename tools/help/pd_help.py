"""Writes a class's Pd help patch (<class>-help.pd) from its help source."""

import layout
import model

FONT = 12
# What the generator reserves per character and line at font size 12 (a little
# more than Pd 0.53 draws, so that the layout test's exact sizes fit inside).
CW, LH = 8, 18
WRAP = 60  # Pd wraps an object or message box at 60 characters
TEXT_WIDTH = 78  # characters of a comment line


def escape(text):
    out = text.replace("\\", "").replace("$", "\\$")
    out = out.replace(";", " \\; ").replace(",", " \\, ")
    return " ".join(out.split())


def wrap(text, width):
    lines, line = [], ""
    for w in text.split():
        if line and len(line) + 1 + len(w) > width:
            lines.append(line)
            line = w
        else:
            line = (line + " " + w) if line else w
        while len(line) > width:
            lines.append(line[:width])
            line = line[width:]
    lines.append(line)
    return lines


def box_lines(text):
    """A message's lines: Pd breaks after every semicolon, then wraps."""
    parts = [p.strip() for p in text.replace(";", ";\n").split("\n")]
    return sum((wrap(p, WRAP) for p in parts if p), []) or [""]


def text_size(text, width=WRAP):
    lines = box_lines(text)
    return max(len(l) for l in lines) * CW + 10, len(lines) * LH + 6


def pd_text(n):
    """Pd's text of a node, and its kind of box (obj, msg, floatatom, tgl, hsl)."""
    k = n.kind
    if k == "source":
        name = {"sine": "osc~", "saw": "phasor~", "noise": "noise~"}[n.extra["wave"]]
        return "obj", name if name == "noise~" else "%s %g" % (name, n.extra["hz"])
    if k == "buffer":
        if "file" in n.extra:
            return "obj", "buffer~ %s %s" % (n.extra["name"], n.extra["file"])
        return "obj", "buffer~ %s %d %d" % (n.extra["name"], n.extra["frames"], n.extra["chans"])
    if k == "clicker":
        return "obj", "vline~"
    if k == "click":  # a click of one sample's length at most: up, and down 0.02 ms later
        return "msg", "%s, 0 0 0.02" % n.extra["value"]
    if k == "msg":
        return "msg", n.text
    if k == "number":
        return "floatatom", ""
    if k in ("start",):
        return "tgl", ""
    if k == "level":
        return "hsl", ""
    if k == "dac":
        return "obj", "dac~"
    if k == "sub":
        return "sub", n.text
    if k == "counter":
        return "counter", ""
    if k == "wrap":
        return "obj", n.text
    return "obj", n.text


def size(n):
    kind, text = pd_text(n)
    if kind == "floatatom":
        w, h = 5 * CW + 10, LH + 6
    elif kind == "tgl":
        w, h = 19, 19
    elif kind == "hsl":
        w, h = 128, 17
    elif kind == "counter":
        w = text_size("f")[0] + text_size("+ 1")[0] + 10
        h = LH + 6
    elif kind == "sub":
        w, h = text_size(text)
    else:
        w, h = text_size(text)
        if kind == "msg":
            w += 6
    if n.note:
        w += 12 + len(n.note) * CW + 10
    return w, h


class Canvas:
    def __init__(self):
        self.lines = []
        self.count = 0
        self.connects = []

    def obj(self, x, y, text):
        self.lines.append("#X obj %d %d %s;" % (x, y, escape(text)))
        self.count += 1
        return self.count - 1

    def msg(self, x, y, text):
        self.lines.append("#X msg %d %d %s;" % (x, y, escape(text)))
        self.count += 1
        return self.count - 1

    def text(self, x, y, text, width=TEXT_WIDTH):
        if width is None:  # Pd's own width: 60 characters
            self.lines.append("#X text %d %d %s;" % (x, y, escape(text)))
        else:
            self.lines.append("#X text %d %d %s, f %d;" % (x, y, escape(text), width))
        self.count += 1
        return self.count - 1

    def raw(self, line):
        self.lines.append(line)
        self.count += 1
        return self.count - 1

    def connect(self, a, outlet, b, inlet):
        self.connects.append("#X connect %d %d %d %d;" % (a, outlet, b, inlet))

    def sub(self, x, y, name, inner, w, h):
        self.lines.append("#N canvas 80 80 %d %d %s 0;" % (w, h, name))
        self.lines.extend(inner.lines + inner.connects)
        self.lines.append("#X restore %d %d pd %s;" % (x, y, name))
        self.count += 1
        return self.count - 1


def comment_lines(text, width=TEXT_WIDTH):
    """Pd breaks a comment after each semicolon, then wraps it."""
    parts = [p.strip() for p in text.replace(";", ";\n").split("\n")]
    return sum((wrap(p, width) for p in parts if p), []) or [""]


def comment_height(text, width=TEXT_WIDTH):
    return len(comment_lines(text, width)) * LH + 6


def stack(c, x, y, paragraphs, width=TEXT_WIDTH, gap=6):
    for p in paragraphs:
        c.text(x, y, p, width)
        y += comment_height(p, width) + gap
    return y


def reference(entry):
    doc, info = entry["doc"], entry["info"]
    c = Canvas()
    x, y = 20, 14
    y = stack(c, x, y, ["%s: arguments, inlets, outlets and messages" % entry["name"]])
    y += 10
    y = stack(c, x, y, ["Arguments:"])
    y = stack(c, x + 20, y, ["%s: %s" % (a["head"], a["text"]) for a in doc["arguments"]]
              or ["none" + (": " + doc["arguments_note"] if doc["arguments_note"] else "")],
              TEXT_WIDTH - 3)
    y += 10
    y = stack(c, x, y, ["Inlets:"])
    y = stack(c, x + 20, y, ["%d: %s" % (k, p["assist"] or "-") for k, p in
                             enumerate(info["inlets"])], TEXT_WIDTH - 3)
    y += 10
    y = stack(c, x, y, ["Outlets:"])
    y = stack(c, x + 20, y, ["%d: %s" % (k, p["assist"] or "-") for k, p in
                             enumerate(info["outlets"])] or ["none"], TEXT_WIDTH - 3)
    y += 10
    y = stack(c, x, y, ["Messages:"])
    y = stack(c, x + 20, y, ["%s: %s" % (m["head"], m["text"]) for m in doc["messages"]]
              or ["none"], TEXT_WIDTH - 3)
    return c, (TEXT_WIDTH + 3) * CW + 60, y + 20


def meta(entry):
    doc, info = entry["doc"], entry["info"]
    c = Canvas()
    y = 10
    fields = [("DESCRIPTION", doc["summary"])]
    for prefix, ports in (("INLET_", info["inlets"]), ("OUTLET_", info["outlets"])):
        for k, p in enumerate(ports):
            kind, what = model.port_kind(p)
            kind = kind.split("/")[0]
            fields.append(("%s%d" % (prefix, k), ("%s %s" % (kind, what)).strip()))
    fields.append(("ARGUMENTS", ", ".join(a["head"].split(" ")[0] for a in doc["arguments"])
                   or "none"))
    fields += [("LICENSE", model.LICENSE_FIELD), ("VERSION", model.VERSION),
               ("AUTHOR", "tildekit")]
    for name, value in fields:
        t = "%s %s" % (name, value)
        c.text(10, y, t, None)
        y += comment_height(t, WRAP) + 4
    return c, (WRAP + 1) * CW + 40, y + 20


MORE_INLINE = 6  # more messages than this to try go into [pd messages]


def gather_messages(graph):
    """The graph with the messages to try in one [pd messages] box, when they
    are many, and that subpatch's canvas."""
    more = [n for n in graph.nodes if n.kind == "msg" and n.extra.get("more")]
    if len(more) <= MORE_INLINE:
        return graph, None
    g = model.Graph()
    sub = model.Node("sub", "pd messages", 0, 1)
    sub.note = "every other message, to click"
    target = None
    for n in graph.nodes:
        if n in more:
            continue
        g.add(n)
    for a, o, b, i in graph.edges:
        if a in more:
            target = (b, i)
        elif b not in more:
            g.connect(a, o, b, i)
    g.nodes.insert(0, sub)
    g.connect(sub, 0, target[0], target[1])
    inner = Canvas()
    y = 14
    inner.text(20, y, "Click a message: it goes to the %s below in the help patch."
               % target[0].text.split()[0], 60)
    y += comment_height("x" * 70, 60) + 10
    ids = []
    for m in more:
        ids.append(inner.msg(20, y, m.text))
        y += text_size(m.text)[1] + 12
    out = inner.obj(20, y + 10, "outlet")
    for k in ids:
        inner.connect(k, 0, out, 0)
    width = max([text_size(m.text)[0] for m in more] + [61 * CW]) + 60
    return g, (inner, width, y + 60)


def write(entry, entries):
    doc, graph = entry["doc"], entry["graph"]
    graph, messages = gather_messages(graph)
    c = Canvas()
    x0 = 20
    y = 14
    title = "%s - %s" % (entry["name"], doc["summary"])
    y = stack(c, x0, y, [title])
    y = stack(c, x0, y, doc["body"][:1]) + 8
    # audio switch
    tgl = c.raw("#X obj %d %d tgl 19 0 empty empty empty 17 7 0 10 #fcfcfc #000000 #000000 0 1;"
                % (x0, y))
    c.text(x0 + 30, y, "audio on and off (nothing sounds until the level is raised)", 64)
    y += 30
    dsp = c.msg(x0, y, "; pd dsp $1")
    c.connect(tgl, 0, dsp, 0)
    y += 2 * LH + 6 + 20
    # the example
    pos, (right, bottom) = layout.place(graph, size, x0, y)
    index = {}
    for n in graph.nodes:
        x, yy = pos[id(n)]
        kind, text = pd_text(n)
        if kind == "sub":
            inner, w, h = messages
            index[id(n)] = (c.sub(x, yy, "messages", inner, w, h),) * 2
        elif kind == "obj":
            index[id(n)] = (c.obj(x, yy, text),) * 2
        elif kind == "msg":
            index[id(n)] = (c.msg(x, yy, text),) * 2
        elif kind == "floatatom":
            k = c.raw("#X floatatom %d %d 5 0 0 0 - - - 0;" % (x, yy))
            index[id(n)] = (k, k)
        elif kind == "tgl":
            k = c.raw("#X obj %d %d tgl 19 0 empty empty empty 17 7 0 10 #fcfcfc #000000 "
                      "#000000 0 1;" % (x, yy))
            index[id(n)] = (k, k)
        elif kind == "hsl":
            k = c.raw("#X obj %d %d hsl 128 17 0 1 0 0 empty empty empty -2 -8 0 10 #fcfcfc "
                      "#000000 #000000 0 1;" % (x, yy))
            index[id(n)] = (k, k)
        elif kind == "counter":
            wf = text_size("f")[0]
            f = c.obj(x, yy, "f")
            plus = c.obj(x + wf + 10, yy, "+ 1")
            c.connect(f, 0, plus, 0)
            c.connect(plus, 0, f, 1)
            index[id(n)] = (f, f)
        if n.note:
            w = size(n)[0] - (12 + len(n.note) * CW + 10)
            c.text(x + w + 12, yy, n.note, len(n.note) + 1)
    for a, outlet, b, inlet in graph.edges:
        c.connect(index[id(a)][1], outlet, index[id(b)][0], inlet)
    y = bottom + 30
    # what else there is
    ref, rw, rh = reference(entry)
    c.sub(x0, y, "reference", ref, rw, rh)
    mc, mw, mh = meta(entry)
    c.sub(x0 + 140, y, "META", mc, mw, mh)
    c.text(x0 + 240, y, "<- arguments, inlets, outlets and every message", 50)
    y += 40
    also = "see also: " + " ".join(model.see_also(entries, entry))
    y = stack(c, x0, y, [also])
    y = stack(c, x0, y, ["Right-click a box and choose Help for its own help patch."])
    c.obj(x0, y, "declare -path .")
    c.text(x0 + 150, y, "this folder first: another library's objects of the same names "
           "do not stand in for these", 60)
    y += comment_height("x" * 100, 60) + 10
    width = max(right, x0 + (TEXT_WIDTH + 2) * CW) + 40
    height = y + 30
    head = "#N canvas 60 40 %d %d %d;" % (width, height, FONT)
    decl = "#X declare -path .;"
    return "\n".join([head, decl] + c.lines + c.connects) + "\n"
