"""The sounds the help patches load into their buffer~s: the generated kinds of
the example patches (sine, saw, noise, kick, snare, hat, pluck), written as
16-bit mono WAV files at 44100 Hz, deterministic from run to run."""

import math
import random
import struct
import wave

RATE = 44100


def samples(kind, seconds, hz):
    n = max(1, int(round(seconds * RATE)))
    rng = random.Random(1)
    out = []
    if kind == "sine":
        hz = hz or 440.0
        out = [0.5 * math.sin(2 * math.pi * hz * k / RATE) for k in range(n)]
    elif kind == "saw":
        hz = hz or 220.0
        out = [((hz * k / RATE) % 1.0) - 0.5 for k in range(n)]
    elif kind == "noise":
        out = [rng.random() - 0.5 for _ in range(n)]
    elif kind == "kick":
        phase = 0.0
        for k in range(n):
            t = k / RATE
            f = 50 + 200 * math.exp(-t * 30)
            phase += 2 * math.pi * f / RATE
            out.append(math.sin(phase) * math.exp(-t * 8))
    elif kind == "snare":
        hz = hz or 180.0
        for k in range(n):
            t = k / RATE
            out.append((0.4 * math.sin(2 * math.pi * hz * t) + 0.6 * (rng.random() * 2 - 1))
                       * math.exp(-t * 25))
    elif kind == "hat":
        last = 0.0
        for k in range(n):
            x = rng.random() * 2 - 1
            out.append((x - last) * math.exp(-k / RATE * 60))  # first difference: bright
            last = x
    elif kind == "pluck":
        hz = hz or 220.0
        period = max(2, int(round(RATE / hz)))
        line = [rng.random() * 2 - 1 for _ in range(period)]
        for k in range(n):
            v = line[k % period]
            line[k % period] = 0.996 * 0.5 * (v + line[(k + 1) % period])
            out.append(v)
    else:
        raise ValueError("unknown kind %s" % kind)
    peak = max((abs(v) for v in out), default=0) or 1.0
    scale = 0.5 if kind in ("sine", "saw", "noise") else 0.5 / peak
    if kind in ("sine", "saw", "noise"):
        scale = 1.0
    return [v * scale for v in out]


def file_name(kind, seconds, hz):
    base = "tk-%s-%gs" % (kind, seconds)
    if hz and kind not in ("noise", "hat"):
        base += "-%ghz" % hz
    return base.replace(".", "_") + ".wav"


def write(path, kind, seconds, hz):
    data = samples(kind, seconds, hz)
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767)))))
                      for v in data)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
