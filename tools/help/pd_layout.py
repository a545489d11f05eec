"""Lays out Pd patches as Pd 0.53 draws them at zoom 1 and reports what a
reader would trip over: a box or a text over another one, and anything
outside the window the patch opens in (each subpatch's own window too).

    pd_layout.py PATCH.pd ...

Exit status 1 when a patch has a fault; each fault is one line.

Sizes: a box is its widest line in characters times the font's character
width plus 2 + 2 pixels, and its lines times the line height plus 3 + 2; a
message box has its flag (5 pixels) on the right; a
number box is its width in characters; toggles and sliders are their saved
sizes. Text wraps at 60 characters (or the box's own width, ", f N"), at
spaces, and a semicolon in a message or a comment ends a line."""

import re
import sys

# Pd 0.53 at zoom 1: (character width, line height) in pixels per font size.
# Measured at size 12 in Debian's puredata-gui under Xvfb: a box of 40
# characters is 285 pixels wide with its border, one line 21 high, a message
# box of 10 characters 80 wide with its flag; the other sizes are Pd's table.
METRICS = {8: (5, 11), 10: (6, 13), 12: (7, 16), 16: (10, 19), 24: (14, 29), 36: (22, 44)}
LEFT, RIGHT, TOP, BOTTOM = 2, 2, 3, 2
FLAG = 5  # the message box's flag on its right
WRAP = 60


def metrics(font):
    best = min(METRICS, key=lambda f: (abs(f - font), f))
    return METRICS[best]


def records(data):
    """The records of a .pd file, split at unescaped semicolons."""
    out, cur, k = [], [], 0
    while k < len(data):
        ch = data[k]
        if ch == "\\" and k + 1 < len(data):
            cur.append(data[k:k + 2])
            k += 2
            continue
        if ch == ";":
            out.append(" ".join("".join(cur).split()))
            cur = []
        else:
            cur.append(ch)
        k += 1
    return [r for r in out if r]


def shown(atoms):
    """The text Pd shows for saved atoms: escapes undone, a comma or a
    semicolon against the word before it, a line break after a semicolon."""
    text = ""
    for a in atoms:
        if a in ("\\,", "\\;"):
            text = text.rstrip(" ") + a[1] + ("\n" if a == "\\;" else " ")
            continue
        text += a.replace("\\$", "$").replace("\\", "") + " "
    return text.strip()


def wrap(text, width):
    lines = []
    for part in text.split("\n"):
        part = part.strip()
        line = ""
        for w in part.split(" "):
            if not w:
                continue
            if line and len(line) + 1 + len(w) > width:
                lines.append(line)
                line = w
            else:
                line = (line + " " + w) if line else w
            while len(line) > width:
                lines.append(line[:width])
                line = line[width:]
        if line or not lines:
            lines.append(line)
    return lines


class Canvas:
    def __init__(self, name, w, h, font):
        self.name, self.w, self.h, self.font = name, w, h, font
        self.boxes = []  # (label, x1, y1, x2, y2)


def box_size(kind, atoms, font):
    cw, lh = metrics(font)
    width = None
    m = None
    if len(atoms) >= 3 and atoms[-3] == "," and atoms[-2] == "f":
        m = atoms[-1]
        atoms = atoms[:-3]
    if m is not None and re.match(r"^\d+$", m):
        width = int(m)
    if kind == "floatatom" or kind == "symbolatom":
        chars = int(atoms[0]) if atoms and atoms[0].isdigit() and int(atoms[0]) > 0 else 5
        return chars * cw + LEFT + RIGHT, lh + TOP + BOTTOM, "atom"
    if kind == "obj" and atoms and atoms[0] in ("tgl", "bng"):
        size = int(float(atoms[1])) if len(atoms) > 1 else 15
        return size, size, atoms[0]
    if kind == "obj" and atoms and atoms[0] in ("hsl", "vsl"):
        w = int(float(atoms[1])) if len(atoms) > 1 else 128
        h = int(float(atoms[2])) if len(atoms) > 2 else 15
        return w, h, atoms[0]
    if kind == "obj" and atoms and atoms[0] in ("nbx",):
        chars = int(atoms[1]) if len(atoms) > 1 else 5
        return chars * cw + lh // 2 + 4, int(float(atoms[2])) if len(atoms) > 2 else 14, "nbx"
    text = shown(atoms) if kind in ("msg", "text") else shown(atoms).replace("\n", " ")
    lines = wrap(text, width or WRAP)
    if width:
        cols = width
    else:
        cols = max(len(l) for l in lines)
    if kind in ("obj",) and not width:
        cols = max(cols, 3)
    w = cols * cw + LEFT + RIGHT
    h = len(lines) * lh + TOP + BOTTOM
    if kind == "msg":
        w += FLAG
    return w, h, text.split("\n")[0][:30]


def layout(path):
    with open(path, encoding="utf-8") as f:
        recs = records(f.read())
    stack, done = [], []
    for r in recs:
        # an unescaped comma is an atom of its own, glued to a word or not
        a = re.sub(r"(?<!\\),", " , ", r).split()
        if a[0] == "#N" and a[1] == "canvas":
            if not stack:  # the patch: #N canvas x y w h font
                c = Canvas("main", int(a[4]), int(a[5]), int(a[6]))
            else:  # a subpatch: #N canvas x y w h name vis
                c = Canvas(a[6], int(a[4]), int(a[5]), stack[0].font)
            stack.append(c)
            continue
        if a[0] != "#X" or not stack:
            continue
        c = stack[-1]
        if a[1] == "restore":
            done.append(stack.pop())
            parent = stack[-1]
            x, y = int(float(a[2])), int(float(a[3]))
            w, h, label = box_size("obj", a[4:], parent.font)
            parent.boxes.append(("[%s]" % " ".join(a[4:]), x, y, x + w, y + h))
            continue
        if a[1] in ("obj", "msg", "text", "floatatom", "symbolatom"):
            x, y = int(float(a[2])), int(float(a[3]))
            w, h, label = box_size(a[1], a[4:], c.font)
            label = {"obj": "[%s]", "msg": "[%s(", "text": "'%s'"}.get(a[1], "%s") % label
            c.boxes.append((label, x, y, x + w, y + h))
    done.extend(stack)
    return done


def faults(path):
    out = []
    for c in layout(path):
        where = "%s (%s)" % (path, c.name)
        for label, x1, y1, x2, y2 in c.boxes:
            if x1 < 0 or y1 < 0 or x2 > c.w or y2 > c.h:
                out.append("%s: %s at %d %d to %d %d lies outside the %dx%d window"
                           % (where, label, x1, y1, x2, y2, c.w, c.h))
        for i, a in enumerate(c.boxes):
            for b in c.boxes[i + 1:]:
                if a[1] < b[3] and b[1] < a[3] and a[2] < b[4] and b[2] < a[4]:
                    out.append("%s: %s at %d %d overlaps %s at %d %d"
                               % (where, a[0], a[1], a[2], b[0], b[1], b[2]))
    return out


def main(argv):
    if not argv:
        print(__doc__.strip().split("\n\n")[1], file=sys.stderr)
        return 2
    found = []
    for p in argv:
        found += faults(p)
    for f in found:
        print(f)
    if found:
        print("%d fault(s) in %d patch(es)" % (len(found), len(argv)), file=sys.stderr)
        return 1
    print("%d patch(es) laid out without a fault" % len(argv))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
