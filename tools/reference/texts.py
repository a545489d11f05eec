"""The reference's sources: the class list, what each plug-in registers (from
tkdescribe) and the hand-written text beside each object's source.

A class text is objects/<subsystem>/<folder>/<folder>.md:

    # player~
    summary: click-triggered polyphonic playback of a buffer~
    create: player~ snd 2 8            (optional: how an instance is made)
    example: docs/examples/player.tkpatch   (optional; this is the default)

    One or more paragraphs on what the object does.

    ## Arguments
    - buffer (symbol, required): the buffer~ to play
    - none                              (when the class takes none)

    ## Messages
    - setbuf <name>: binds another buffer~ ...
    - float (inlet 1) <increment>: ...
    - float/int <ms>: ...               (one line for several selectors)
    - stop: ...

A message line starts with the selector(s), then "(inlet N)" for a number
handler of inlet N, then its arguments: <required> and [<optional>] words.
"""

import json
import os
import re
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))

# Handlers the host sends by itself; a text does not describe them.
HOST_ONLY = {"dsp", "assist"}


class TextError(Exception):
    pass


def read_class_list(root=ROOT):
    """The classes of objects/classes.cmake whose folder exists, in list order:
    dicts of name, folder, subsystem, group (the comment above the entry)."""
    path = os.path.join(root, "objects", "classes.cmake")
    classes = []
    group = None
    inside = False
    with open(path, encoding="utf-8") as f:
        for line in f:
            s = line.strip()
            if s.startswith("set(TK_CLASSES"):
                inside = True
                continue
            if not inside:
                continue
            if s.startswith(")"):
                break
            if s.startswith("#"):
                group = s.lstrip("# ").strip()
                continue
            m = re.match(r'"(\S+~)\s+([^"\s|]+)[^"|]*(?:\|([^"]*))?"', s)
            if not m:
                continue
            folder = m.group(2)
            listed = (m.group(3) or "").strip()
            if not os.path.isdir(os.path.join(root, "objects", folder)):
                continue
            subsystem = folder.split("/")[0]
            classes.append({"name": m.group(1), "folder": folder, "subsystem": subsystem,
                            "group": group or subsystem,
                            "listed": m.group(1) + " " + listed if listed else None})
    return classes


def example_path(entry, root=ROOT):
    """The example patch of a class, relative to the root: the text's
    'example:' or docs/examples/<folder>.tkpatch."""
    base = os.path.basename(entry["folder"])
    return ((entry.get("doc") or {}).get("example")
            or "docs/examples/%s.tkpatch" % base)


def text_path(entry, root=ROOT):
    base = os.path.basename(entry["folder"])
    return os.path.join(root, "objects", entry["folder"], base + ".md")


def parse_message_head(head):
    """'float/int (inlet 2) <ms> [<n>]' -> (selectors, inlet, required, optional)."""
    m = re.match(r"^([A-Za-z_][\w/]*)\s*(?:\(inlet (\d+)\))?\s*(.*)$", head)
    if not m:
        raise TextError("cannot read the message head '%s'" % head)
    selectors = m.group(1).split("/")
    inlet = int(m.group(2)) if m.group(2) else None
    rest = m.group(3).strip()
    required = optional = 0
    for word in re.findall(r"\[[^\]]*\]|<[^>]*>|\S+", rest):
        if word.startswith("["):
            optional += 1
        elif word.startswith("<"):
            required += 1
        else:
            raise TextError("in '%s': arguments are written <name> or [<name>], not '%s'"
                            % (head, word))
    return selectors, inlet, required, optional


def parse_text(path):
    """A class text as a dict: name, summary, create, example, body (paragraphs),
    arguments [(head, text)], messages [dict], notes (paragraphs)."""
    if not os.path.exists(path):
        raise TextError("missing text %s" % os.path.relpath(path, ROOT))
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    doc = {"path": path, "summary": None, "create": None, "example": None, "body": [],
           "arguments": [], "messages": [], "notes": [],
           "arguments_note": None, "messages_note": None}
    if not lines or not lines[0].startswith("# "):
        raise TextError("%s: the first line is '# <class>'" % path)
    doc["name"] = lines[0][2:].strip()
    section = "head"
    para = []

    def flush():
        if para:
            target = {"head": doc["body"], "body": doc["body"], "notes": doc["notes"]}.get(section)
            if target is None:
                raise TextError("%s: text outside a list in section %s" % (path, section))
            target.append(" ".join(para))
            para.clear()

    for number, line in enumerate(lines[1:], start=2):
        s = line.rstrip()
        where = "%s:%d" % (os.path.relpath(path, ROOT), number)
        if section == "head":
            m = re.match(r"^(summary|create|example):\s*(.*)$", s)
            if m:
                doc[m.group(1)] = m.group(2).strip()
                continue
        if s.startswith("## "):
            flush()
            title = s[3:].strip().lower()
            if title not in ("arguments", "messages", "notes"):
                raise TextError("%s: unknown section '%s'" % (where, s[3:]))
            section = title
            continue
        if not s.strip():
            flush()
            continue
        if section in ("arguments", "messages"):
            if not s.startswith("- "):
                if s.startswith("  ") and doc[section]:  # a continued line
                    last = doc[section][-1]
                    last["text"] += " " + s.strip()
                    continue
                raise TextError("%s: a line of %s starts with '- '" % (where, section))
            item = s[2:]
            head, sep, text = item.partition(": ")
            if head.strip() == "none":  # "- none" or "- none: why"
                if text.strip():
                    doc[section + "_note"] = text.strip()
                continue
            if not sep or not text.strip():
                raise TextError("%s: '<head>: <what it does>' expected" % where)
            entry = {"head": head.strip(), "text": text.strip(), "where": where}
            if section == "messages":
                try:
                    sels, inlet, req, opt = parse_message_head(head.strip())
                except TextError as e:
                    raise TextError("%s: %s" % (where, e))
                entry.update(selectors=sels, inlet=inlet, required=req, optional=opt)
            doc[section].append(entry)
            continue
        if section == "head":
            section = "body"
        para.append(s.strip())
    flush()
    if not doc["summary"]:
        raise TextError("%s: no 'summary:' line" % path)
    if not doc["body"]:
        raise TextError("%s: no paragraph on what the object does" % path)
    return doc


def run_describe(tool, plugin_dir, creations, out_path):
    """Runs tkdescribe and returns its classes by name."""
    cmd = [tool, "--plugins", plugin_dir, out_path] + creations
    p = subprocess.run(cmd, capture_output=True, text=True)
    if p.returncode != 0:
        raise TextError("tkdescribe failed (%d):\n%s" % (p.returncode, p.stderr))
    with open(out_path, encoding="utf-8") as f:
        return {c["name"]: c for c in json.load(f)["classes"]}


def registered_items(info):
    """What a text must describe: (selector, inlet or None) -> argument types."""
    items = {}
    for m in info["messages"]:
        if m["selector"] in HOST_ONLY:
            continue
        items[(m["selector"], None)] = m["arguments"]
    # number handlers take their one number
    if info["bang"]:
        items[("bang", None)] = []
    for kind in ("float", "int"):
        if info[kind]:
            items[(kind, None)] = [kind]
        for n in info[kind + "_inlets"]:
            items[(kind, n)] = [kind]
    return items


def check_text(doc, info):
    """Problems (strings) between a text and what its class registers."""
    problems = []
    where = os.path.relpath(doc["path"], ROOT)
    if doc["name"] != info["name"]:
        problems.append("%s: names %s, the plug-in registers %s" % (where, doc["name"],
                                                                   info["name"]))
    registered = registered_items(info)
    written = {}
    for m in doc["messages"]:
        for sel in m["selectors"]:
            key = (sel, m["inlet"])
            if key in written:
                problems.append("%s: %s is described twice" % (m["where"], label(key)))
            written[key] = m
    for key, types in sorted(registered.items(), key=lambda kv: (kv[0][0], kv[0][1] or 0)):
        if key not in written:
            problems.append("%s: %s is registered by %s but not described"
                            % (where, label(key), info["name"]))
            continue
        m = written[key]
        if "gimme" in types or "cant" in types:
            continue
        req = sum(1 for t in types if not t.endswith("?"))
        opt = len(types) - req
        if m["required"] != req or m["optional"] > opt:
            problems.append("%s: %s takes %s; the text gives %d required and %d optional"
                            % (m["where"], label(key), " ".join(types) or "no arguments",
                               m["required"], m["optional"]))
    for key, m in written.items():
        if key not in registered:
            problems.append("%s: %s is described but %s does not register it"
                            % (m["where"], label(key), info["name"]))
    return problems


def label(key):
    sel, inlet = key
    return "'%s'" % sel if inlet is None else "'%s' at inlet %d" % (sel, inlet)


def load_all(tool, plugin_dir, work_dir, root=ROOT):
    """Every listed class with its text and its registration:
    (entries, problems). An entry gains 'doc' and 'info'."""
    entries = read_class_list(root)
    problems = []
    creations = []
    for e in entries:
        try:
            e["doc"] = parse_text(text_path(e, root))
        except TextError as err:
            problems.append(str(err))
            e["doc"] = None
        # the instance shown: the text's own, else the one the class list
        # makes it with, else the class without arguments
        create = (e["doc"] or {}).get("create") or e["listed"] or e["name"]
        if not create.split()[0] == e["name"]:
            problems.append("%s: 'create:' must start with %s" % (text_path(e, root), e["name"]))
            create = e["name"]
        creations.append(create)
        if e["doc"] is not None and not os.path.isfile(os.path.join(root, example_path(e, root))):
            problems.append("%s: no example patch %s" % (e["name"], example_path(e, root)))
    os.makedirs(work_dir, exist_ok=True)
    infos = run_describe(tool, plugin_dir, creations, os.path.join(work_dir, "classes.json"))
    for e in entries:
        e["info"] = infos.get(e["name"])
        if e["info"] is None:
            problems.append("%s: tkdescribe did not describe it" % e["name"])
        elif e["doc"] is not None:
            problems.extend(check_text(e["doc"], e["info"]))
    return entries, problems


def main(argv):
    import argparse
    ap = argparse.ArgumentParser(description="checks every class text against its plug-in")
    ap.add_argument("--describe", required=True, help="the tkdescribe program")
    ap.add_argument("--plugins", required=True, help="folder of the <class>.so plug-ins")
    ap.add_argument("--work", required=True, help="folder for classes.json")
    a = ap.parse_args(argv)
    try:
        entries, problems = load_all(a.describe, a.plugins, a.work)
    except TextError as e:
        print(e, file=sys.stderr)
        return 1
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print("%d problem(s) in the class texts" % len(problems), file=sys.stderr)
        return 1
    print("%d class texts agree with their plug-ins" % len(entries))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
