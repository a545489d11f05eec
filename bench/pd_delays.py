#!/usr/bin/env python3
"""Times the delay externals against Pd's own delwrite~ + delread4~ pair (and
that pair plus an osc~ for wobbletap~) inside Pd, on this machine.

    bench/pd_delays.py <pd> <folder of the externals> [seconds] [copies]

Each variant runs `copies` instances fed by one noise~ (and one shared delay
signal where it has one) for `seconds` of audio in `pd -batch`, which renders
as fast as it can; a patch with the sources alone is the baseline. Prints
nanoseconds per sample per instance at 64- and 512-sample blocks, the best
of three runs."""
import os, subprocess, sys, tempfile, time

VARIANTS = {
    # name: (objects of one instance, with IN for the input and DELAY for the delay signal)
    "pd delwrite~+delread4~": ["delwrite~ d{k} 1000", "delread4~ d{k}"],
    "pd delwrite~+delread4~+osc~": ["delwrite~ d{k} 1000", "delread4~ d{k}", "osc~ 0.3"],
    "tapdrift~ signal interp": ["tapdrift~ 1000 0 0 1"],
    "tapsweep~ signal interp": ["tapsweep~ 1000 0 0"],
    "wobbletap~": ["wobbletap~ 1000 0.3 0.5 0"],
}


def patch(variant, copies, seconds, block):
    lines = ["#N canvas 0 0 400 400 12;", "#N canvas 0 0 400 400 work 0;"]
    objs = []

    def obj(text):
        lines.append("#X obj 10 10 %s;" % text)
        objs.append(text)
        return len(objs) - 1

    conns = []
    obj("block~ %d" % block)
    noise = obj("noise~")
    lfo = obj("osc~ 0.44")
    scale = obj("*~ 10")
    offset = obj("+~ 400")
    sink = obj("*~ 0")  # every output ends here; Pd computes it all the same
    conns += [(lfo, 0, scale, 0), (scale, 0, offset, 0)]
    for k in range(copies if variant else 0):
        parts = VARIANTS[variant]
        if parts[0].startswith("delwrite~"):
            w = obj(parts[0].format(k=k))
            r = obj(parts[1].format(k=k))
            conns += [(noise, 0, w, 0), (offset, 0, r, 0), (r, 0, sink, 0)]
            if len(parts) > 2:  # the sweep's own oscillator, as wobbletap~ has one
                o = obj(parts[2])
                conns += [(o, 0, sink, 0)]
        else:
            x = obj(parts[0])
            conns += [(noise, 0, x, 0), (x, 0, sink, 0)]
            if not parts[0].startswith("wobbletap~"):
                conns += [(offset, 0, x, 1)]
    for a, o, b, i in conns:
        lines.append("#X connect %d %d %d %d;" % (a, o, b, i))
    lines.append("#X restore 10 10 pd work;")
    lines += ["#X obj 10 40 loadbang;", "#X msg 10 70 \\; pd dsp 1;",
              "#X obj 10 100 delay %d;" % (seconds * 1000), "#X msg 10 130 \\; pd quit;",
              "#X connect 1 0 2 0;", "#X connect 1 0 3 0;", "#X connect 3 0 4 0;"]
    return "\n".join(lines) + "\n"


def timed(pd, folder, text):
    with tempfile.NamedTemporaryFile("w", suffix=".pd", delete=False) as f:
        f.write(text)
    best = None
    for _ in range(3):
        t = time.perf_counter()
        subprocess.run([pd, "-batch", "-nrt", "-nosound", "-noprefs", "-nostdpath", "-path",
                        folder, "-open", f.name], check=True, stderr=subprocess.DEVNULL)
        d = time.perf_counter() - t
        best = d if best is None else min(best, d)
    os.unlink(f.name)
    return best


def main():
    pd, folder = sys.argv[1], sys.argv[2]
    seconds = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    copies = int(sys.argv[4]) if len(sys.argv) > 4 else 20
    samples = seconds * 44100 * copies
    for block in (64, 512):
        base = timed(pd, folder, patch(None, copies, seconds, block))
        for v in VARIANTS:
            t = timed(pd, folder, patch(v, copies, seconds, block))
            print("%-30s block %3d: %6.2f ns per sample" % (v, block, (t - base) / samples * 1e9))


if __name__ == "__main__":
    main()
