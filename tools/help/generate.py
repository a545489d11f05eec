"""Makes every host's help from one source per class (the class text, what the
plug-in registers, the example patch):

    pd/help/<class>-help.pd and the sounds they load (pd/help/tk-*.wav)
    hosts/max/package/help/<class>.maxhelp
    hosts/max/package/docs/refpages/tildekit/<class>.maxref.xml
    hosts/max/package/package-info.json, hosts/max/package/extras/tildekit-overview.maxpat

    generate.py --describe TKDESCRIBE --plugins DIR --work DIR [--check]

With --check nothing is written: it fails when a file differs from what it
would write (the help is made again whenever a class text, a registration or
an example changes), or when a file of these folders has no class."""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import max_help  # noqa: E402
import model  # noqa: E402
import pd_help  # noqa: E402
import sounds  # noqa: E402

ROOT = model.ROOT
PD_HELP = os.path.join(ROOT, "pd", "help")
PACKAGE = os.path.join(ROOT, "hosts", "max", "package")


def buffer_entry():
    """The Pd build's own buffer~, which has no plug-in of the other host."""
    sound = sounds.file_name("pluck", 1.5, 220.0)
    doc = {
        "name": "buffer~",
        "summary": "a named buffer of sound for the tildekit objects",
        "body": ["buffer~ holds sound under a name: 32-bit samples with the channels "
                 "interleaved, as the tildekit objects read it (player~ and the others "
                 "that play or edit sound find it by that name). Pd's own arrays hold one "
                 "channel each: copy one in with import, or load a sound file with read."],
        "arguments": [{"head": "name (symbol, required)", "text": "the name objects find it by"},
                      {"head": "file or frames", "text": "a sound file to load, or a size "
                       "in frames (all 0)"},
                      {"head": "channels (int, default 1)", "text": "with a size in frames"}],
        "arguments_note": None,
        "messages": [{"head": "read <file>", "text": "loads a sound file (WAV, AIFF, FLAC, "
                      "Ogg...); frames and channels follow the file", "selectors": ["read"],
                      "inlet": None},
                     {"head": "write <file>", "text": "writes the contents as 32-bit float "
                      "WAV (AIFF for .aif/.aiff) beside the patch", "selectors": ["write"],
                      "inlet": None},
                     {"head": "size <frames> [<channels>]", "text": "a new size; what fits "
                      "of the old frames stays, the rest is 0", "selectors": ["size"],
                      "inlet": None},
                     {"head": "clear", "text": "every sample 0", "selectors": ["clear"],
                      "inlet": None},
                     {"head": "import <array> [<channel>]", "text": "copies a Pd array into "
                      "a channel (default 0)", "selectors": ["import"], "inlet": None},
                     {"head": "click", "text": "a click on the box in run mode posts its "
                      "name, frames and channels", "selectors": ["click"], "inlet": None}],
        "notes": [],
    }
    info = {"inlets": [{"signal": False, "assist": "(messages) read, write, size, clear, "
                        "import"}], "outlets": []}
    g = model.Graph()
    arr = g.add(model.Node("obj", "array define buffer-demo-array 100", 1, 1))
    arr.note = "an array to import"
    buf = g.add(model.Node("buffer", "", 1, 0, file=sound, name="buffer-demo", chans=1))
    for text in ("read " + sound, "size 22050 1", "clear", "import buffer-demo-array"):
        m = g.add(model.Node("msg", text, 2, 1))
        g.connect(m, 0, buf, 0)
    metros = []
    click = model.add_clicks(g, 0.5, ["1"], metros)
    play = g.add(model.Node("obj", "player~ buffer-demo 1 2", 2, 1))
    g.connect(click, 0, play, 0)
    level = g.add(model.Node("level", "level", 1, 1))
    level.note = "level"
    gain = g.add(model.Node("obj", "*~ 0", 2, 1))
    dac = g.add(model.Node("dac", "dac", 2, 0))
    g.connect(play, 0, gain, 0)
    g.connect(level, 0, gain, 1)
    g.connect(gain, 0, dac, 0)
    g.connect(gain, 0, dac, 1)
    start = g.add(model.Node("start", "start", 1, 1))
    start.note = "play it every half second"
    for m in metros:
        g.connect(start, 0, m, 0)
    return {"name": "buffer~", "group": "buffers", "doc": doc, "info": info, "graph": g,
            "sounds": {sound: ("pluck", 1.5, 220.0)}}


def outputs(entries):
    """{path: text or ('sound', kind, seconds, hz)} of everything made."""
    files = {}
    pd_entries = entries + [buffer_entry()]
    for e in pd_entries:
        files[os.path.join(PD_HELP, e["name"] + "-help.pd")] = pd_help.write(e, pd_entries)
        for fname, sound in e["sounds"].items():
            files[os.path.join(PD_HELP, fname)] = ("sound",) + sound
    for e in entries:
        files[os.path.join(PACKAGE, "help", e["name"] + ".maxhelp")] = max_help.maxhelp(e, entries)
        files[os.path.join(PACKAGE, "docs", "refpages", "tildekit",
                           e["name"] + ".maxref.xml")] = max_help.refpage(e, entries)
    files[os.path.join(PACKAGE, "package-info.json")] = max_help.package_info()
    files[os.path.join(PACKAGE, "extras", "tildekit-overview.maxpat")] = max_help.overview(entries)
    return files


def made_folders():
    return [(PD_HELP, ("-help.pd", ".wav")),
            (os.path.join(PACKAGE, "help"), (".maxhelp",)),
            (os.path.join(PACKAGE, "docs", "refpages", "tildekit"), (".maxref.xml",)),
            (os.path.join(PACKAGE, "extras"), (".maxpat",))]


def main(argv):
    ap = argparse.ArgumentParser(description="makes every host's help from the class texts")
    ap.add_argument("--describe", required=True)
    ap.add_argument("--plugins", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--check", action="store_true", help="compare, write nothing")
    a = ap.parse_args(argv)
    os.makedirs(a.work, exist_ok=True)
    try:
        entries = model.load(a.describe, a.plugins, a.work)
    except (model.texts.TextError, ValueError) as err:
        print(err, file=sys.stderr)
        return 1
    files = outputs(entries)
    problems = []
    for path, content in sorted(files.items()):
        rel = os.path.relpath(path, ROOT)
        if isinstance(content, tuple):
            tmp = os.path.join(a.work, os.path.basename(path))
            sounds.write(tmp, *content[1:])
            with open(tmp, "rb") as f:
                data = f.read()
        else:
            data = content.encode("utf-8")
        old = None
        if os.path.exists(path):
            with open(path, "rb") as f:
                old = f.read()
        if old == data:
            continue
        if a.check:
            problems.append("%s is %s" % (rel, "missing" if old is None else "out of date"))
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        print("wrote %s" % rel)
    for folder, endings in made_folders():
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            if name.endswith(endings) and path not in files:
                if a.check:
                    problems.append("%s belongs to no class" % os.path.relpath(path, ROOT))
                else:
                    os.remove(path)
                    print("removed %s" % os.path.relpath(path, ROOT))
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print("the help differs from what the class texts, registrations and examples make; "
              "make it again with\n  /usr/bin/python3 tools/help/generate.py --describe "
              "build/tools/tkdescribe --plugins build/plugins --work build/help-work",
              file=sys.stderr)
        return 1
    print("help of %d classes %s" % (len(entries), "is current" if a.check else "written"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
