"""Builds the reference: a static HTML site, readable offline as files, with an
index by subsystem, one page per class (what it does, its arguments, inlets,
outlets and messages, its example patch with waveform, spectrogram and sound),
the patch format and the Pure Data notes from the README, and the license.

    site.py --describe TKDESCRIBE --render TKRENDER --plugins DIR --out DIR [--work DIR]

Each class's example patch is rendered with tkrender; the pictures are drawn
with matplotlib and the sound is written as FLAC through libsndfile.
"""

import argparse
import html
import os
import re
import shutil
import subprocess
import sys

import texts

SILENCE = 1e-4  # a render whose peak is below this counts as silent

TYPE_WORDS = {"int": "int", "float": "float", "symbol": "symbol", "int?": "[int]",
              "float?": "[float]", "symbol?": "[symbol]", "gimme": "any atoms", "cant": "from the host"}

LICENSE_LINE = "tildekit is free software under the MIT license."


def esc(s):
    return html.escape(s, quote=True)


def inline(s):
    """Text of a class file: `code` and "quoted" words stay as written."""
    out = esc(s)
    return re.sub(r"`([^`]+)`", r"<code>\1</code>", out)


def page(title, body, depth):
    up = "../" * depth
    return """<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>{title}</title>
<link rel="stylesheet" href="{up}style.css">
</head>
<body>
<nav><a href="{up}index.html">tildekit reference</a> · <a href="{up}patch-format.html">patch format</a> · <a href="{up}pure-data.html">Pure Data</a> · <a href="{up}license.html">license</a></nav>
<main>
{body}
</main>
<footer>{license} <a href="{up}license.html">License text</a>.</footer>
</body>
</html>
""".format(title=esc(title), up=up, body=body, license=esc(LICENSE_LINE))


STYLE = """body { font-family: sans-serif; margin: 0 auto; max-width: 60em; padding: 0 1em; line-height: 1.45; color: #222; }
nav { padding: .6em 0; border-bottom: 1px solid #ccc; }
footer { margin: 2em 0 1em; padding-top: .6em; border-top: 1px solid #ccc; font-size: 90%; }
table { border-collapse: collapse; margin: .5em 0 1em; }
th, td { border: 1px solid #ccc; padding: .25em .5em; text-align: left; vertical-align: top; }
code, pre { font-family: monospace; background: #f4f4f4; }
pre { padding: .6em; overflow-x: auto; }
img { max-width: 100%; display: block; margin: .4em 0; }
.summary { font-style: italic; }
ul.classes li { margin: .2em 0; }
"""


def type_text(types):
    return " ".join(TYPE_WORDS.get(t, t) for t in types) or "none"


def class_page(e, media):
    doc, info = e["doc"], e["info"]
    name = info["name"]
    parts = ["<h1>%s</h1>" % esc(name), '<p class="summary">%s</p>' % inline(doc["summary"])]
    parts += ["<p>%s</p>" % inline(p) for p in doc["body"]]
    parts.append("<h2>Creation</h2>")
    parts.append("<p>Example: <code>%s</code>. Registered argument types: %s.</p>"
                 % (esc(info["creation"]), esc(type_text(info["arguments"]))))
    if doc["arguments"]:
        rows = "".join("<tr><td><code>%s</code></td><td>%s</td></tr>" % (esc(a["head"]), inline(a["text"]))
                       for a in doc["arguments"])
        parts.append("<table><tr><th>argument</th><th>meaning</th></tr>%s</table>" % rows)
    else:
        parts.append("<p>No creation arguments%s.</p>"
                     % (": " + inline(doc["arguments_note"]) if doc["arguments_note"] else ""))
    for kind, key in (("Inlets", "inlets"), ("Outlets", "outlets")):
        parts.append("<h2>%s</h2>" % kind)
        rows = "".join("<tr><td>%d</td><td>%s</td><td><code>%s</code></td></tr>"
                       % (k, "signal" if io["signal"] else "control", esc(io["assist"]))
                       for k, io in enumerate(info[key]))
        parts.append("<p>As made by <code>%s</code>.</p>" % esc(info["creation"]))
        parts.append("<table><tr><th>#</th><th>kind</th><th>assist text</th></tr>%s</table>" % rows)
    parts.append("<h2>Messages</h2>")
    if doc["messages"]:
        registered = {m["selector"]: m["arguments"] for m in info["messages"]}
        rows = []
        for m in doc["messages"]:
            types = []
            for sel in m["selectors"]:
                if sel in ("float", "int"):
                    types.append(sel)
                elif sel == "bang":
                    types.append("none")
                else:
                    types.append(type_text(registered.get(sel, [])))
            rows.append("<tr><td><code>%s</code></td><td>%s</td><td>%s</td></tr>"
                        % (esc(m["head"]), esc(" / ".join(types)), inline(m["text"])))
        parts.append("<table><tr><th>message</th><th>registered arguments</th><th>what it does</th></tr>%s</table>"
                     % "".join(rows))
    else:
        parts.append("<p>None besides those the host sends itself.</p>")
    if doc["notes"]:
        parts.append("<h2>Notes</h2>")
        parts += ["<p>%s</p>" % inline(p) for p in doc["notes"]]
    parts.append("<h2>Example</h2>")
    parts.append("<p>The patch <code>%s</code>, rendered by <code>tkrender</code> (peak %s):</p>"
                 % (esc(media["patch_rel"]), esc(media["peak"])))
    parts.append('<audio controls preload="auto" src="../media/%s"></audio>' % esc(media["audio"]))
    parts.append('<h3>Waveform</h3><img src="../media/%s" alt="waveform of the %s example" width="900" height="250">'
                 % (esc(media["wave"]), esc(name)))
    parts.append('<h3>Spectrogram</h3><img src="../media/%s" alt="spectrogram of the %s example" width="900" height="350">'
                 % (esc(media["spectrogram"]), esc(name)))
    parts.append("<pre>%s</pre>" % esc(media["patch_text"]))
    others = [p for p in media["also_in"] if p != media["patch_rel"]]
    if others:
        parts.append("<p>Also heard in %s (rendered by the main job into <code>renders/</code>).</p>"
                     % ", ".join("<code>%s</code>" % esc(p) for p in others))
    parts.append("<p>Pure Data help patch: <code>pd/help/%s-help.pd</code>.</p>" % esc(name))
    return page(name, "\n".join(parts), 1)


def examples_using(name):
    """The patches of examples/ that make an instance of the class."""
    folder = os.path.join(texts.ROOT, "examples")
    found = []
    for f in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if not f.endswith(".tkpatch"):
            continue
        with open(os.path.join(folder, f), encoding="utf-8") as patch:
            for line in patch:
                words = line.split("#", 1)[0].split()
                if len(words) >= 3 and words[0] == "object" and words[2] == name:
                    found.append("examples/" + f)
                    break
    return found


def render_example(e, tools, work, out_media):
    """Renders the class's example and makes its pictures and sound."""
    import numpy as np
    import soundfile as sf
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    base = os.path.basename(e["folder"])
    patch_rel = texts.example_path(e)
    patch = os.path.join(texts.ROOT, patch_rel)
    if not os.path.exists(patch):
        raise texts.TextError("%s: no example patch %s" % (e["name"], patch_rel))
    wav = os.path.join(work, base + ".wav")
    p = subprocess.run([tools["render"], "--plugins", tools["plugins"], "--peak", patch, wav],
                       capture_output=True, text=True)
    if p.returncode != 0:
        raise texts.TextError("%s: rendering %s failed:\n%s" % (e["name"], patch_rel, p.stderr))
    peak = p.stdout.strip()
    try:
        loud = float(peak) >= SILENCE
    except ValueError:
        loud = False
    if not loud:
        raise texts.TextError("%s: %s is silent or not finite (peak %s)" % (e["name"], patch_rel, peak))
    data, rate = sf.read(wav, dtype="float32", always_2d=True)
    audio = base + ".flac"
    sf.write(os.path.join(out_media, audio), np.clip(data, -1.0, 1.0), rate, format="FLAC",
             subtype="PCM_16")
    t = np.arange(data.shape[0]) / rate
    wave, spectrogram = base + "-wave.png", base + "-spectrogram.png"
    fig, ax = plt.subplots(figsize=(9, 2.5), dpi=100)
    for ch in range(data.shape[1]):
        ax.plot(t, data[:, ch], linewidth=0.4, label="outlet channel %d" % (ch + 1))
    ax.set_xlim(0, t[-1] if len(t) else 1)
    ax.set_xlabel("seconds")
    ax.set_ylabel("level")
    if data.shape[1] > 1:
        ax.legend(loc="upper right", fontsize=7)
    fig.tight_layout()
    fig.savefig(os.path.join(out_media, wave))
    plt.close(fig)
    fig, ax = plt.subplots(figsize=(9, 3.5), dpi=100)
    mono = data.mean(axis=1)
    cmap = matplotlib.colormaps["magma"].copy()
    cmap.set_bad(cmap(0.0))  # silent stretches (no level at all) drawn as the quietest
    cmap.set_under(cmap(0.0))
    with np.errstate(divide="ignore"):
        power, _, _, im = ax.specgram(mono, NFFT=1024, Fs=rate, noverlap=768, cmap=cmap)
    top = 10 * np.log10(max(float(power.max()), 1e-30))
    im.set_clim(top - 90, top)  # a 90 dB range below the loudest bin
    ax.set_ylim(0, min(rate / 2, 12000))
    ax.set_xlabel("seconds")
    ax.set_ylabel("Hz")
    fig.tight_layout()
    fig.savefig(os.path.join(out_media, spectrogram))
    plt.close(fig)
    with open(patch, encoding="utf-8") as f:
        patch_text = f.read()
    return {"patch_rel": patch_rel, "peak": peak, "audio": audio, "wave": wave, "spectrogram": spectrogram,
            "patch_text": patch_text, "also_in": examples_using(e["name"])}


def readme_section(title):
    """The README's '## title' section, with its subsections, as HTML."""
    import markdown
    with open(os.path.join(texts.ROOT, "README.md"), encoding="utf-8") as f:
        lines = f.read().split("\n")
    out, inside = [], False
    for line in lines:
        if line.startswith("## "):
            if inside:
                break
            inside = line[3:].strip() == title
        if inside:
            out.append(line)
    if not out:
        raise texts.TextError("README.md has no section '%s'" % title)
    return markdown.markdown("\n".join(out), extensions=["tables"])


def index_page(entries):
    groups = []
    for e in entries:
        if not groups or groups[-1][0] != e["subsystem"]:
            # a subsystem split over the list joins its first group
            for g in groups:
                if g[0] == e["subsystem"]:
                    g[2].append(e)
                    break
            else:
                groups.append((e["subsystem"], e["group"], [e]))
        else:
            groups[-1][2].append(e)
    parts = ["<h1>tildekit reference</h1>",
             "<p>Every object of the collection: what it does, its creation arguments, "
             "inlets, outlets and messages, and an example patch to look at and listen to. "
             "The inlets, outlets and messages are those the plug-ins register.</p>"]
    for sub, title, members in groups:
        parts.append('<h2 id="%s">%s</h2><ul class="classes">' % (esc(sub), esc(title[:1].upper() + title[1:])))
        for e in members:
            base = os.path.basename(e["folder"])
            parts.append('<li><a href="classes/%s.html"><code>%s</code></a>: %s</li>'
                         % (esc(base), esc(e["name"]), inline(e["doc"]["summary"])))
        parts.append("</ul>")
    parts.append('<p>See also the <a href="patch-format.html">patch format</a> of the renderer '
                 'and the notes on <a href="pure-data.html">Pure Data</a>.</p>')
    return page("tildekit reference", "\n".join(parts), 0)


def build(a):
    entries, problems = texts.load_all(a.describe, a.plugins, a.work)
    if problems:
        raise texts.TextError("\n".join(problems))
    if os.path.isdir(a.out):
        shutil.rmtree(a.out)
    media_dir = os.path.join(a.out, "media")
    os.makedirs(media_dir)
    os.makedirs(os.path.join(a.out, "classes"))
    tools = {"render": a.render, "plugins": a.plugins}
    for e in entries:
        media = render_example(e, tools, a.work, media_dir)
        base = os.path.basename(e["folder"])
        with open(os.path.join(a.out, "classes", base + ".html"), "w", encoding="utf-8") as f:
            f.write(class_page(e, media))
        print("  %s" % e["name"])
    with open(os.path.join(a.out, "index.html"), "w", encoding="utf-8") as f:
        f.write(index_page(entries))
    with open(os.path.join(a.out, "style.css"), "w", encoding="utf-8") as f:
        f.write(STYLE)
    with open(os.path.join(a.out, "patch-format.html"), "w", encoding="utf-8") as f:
        f.write(page("Patch format", readme_section("Patch format"), 0))
    with open(os.path.join(a.out, "pure-data.html"), "w", encoding="utf-8") as f:
        f.write(page("Pure Data", readme_section("Pure Data"), 0))
    with open(os.path.join(texts.ROOT, "LICENSE"), encoding="utf-8") as f:
        license_text = f.read()
    with open(os.path.join(a.out, "license.html"), "w", encoding="utf-8") as f:
        f.write(page("License", "<h1>License</h1><pre>%s</pre>" % esc(license_text), 0))
    return len(entries)


def main(argv):
    ap = argparse.ArgumentParser(description="builds the HTML reference")
    ap.add_argument("--describe", required=True)
    ap.add_argument("--render", required=True)
    ap.add_argument("--plugins", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--work", help="folder for renders and classes.json (default OUT.work)")
    a = ap.parse_args(argv)
    a.work = a.work or a.out.rstrip("/") + ".work"
    try:
        n = build(a)
    except texts.TextError as e:
        print(e, file=sys.stderr)
        return 1
    print("reference of %d classes in %s" % (n, os.path.abspath(os.path.join(a.out, "index.html"))))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
