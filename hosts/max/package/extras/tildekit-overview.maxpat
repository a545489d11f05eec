{
 "patcher": {
  "fileversion": 1,
  "rect": [
   60,
   60,
   668,
   900
  ],
  "bglocked": 0,
  "openinpresentation": 0,
  "default_fontsize": 12.0,
  "default_fontname": "Arial",
  "gridonopen": 0,
  "gridsize": [
   15.0,
   15.0
  ],
  "boxes": [
   {
    "box": {
     "id": "obj-1",
     "maxclass": "comment",
     "text": "tildekit: every object by subsystem. Type a name into an object box; right-click it\nand choose Open Help for its help patch.",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 2,
     "patching_rect": [
      20,
      14,
      588,
      36
     ]
    }
   },
   {
    "box": {
     "id": "obj-2",
     "maxclass": "comment",
     "text": "Rhythm and triggers",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      20,
      56,
      588,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-3",
     "maxclass": "comment",
     "text": "pingout~ - turns click signals into float messages carrying each click's value",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      83,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-4",
     "maxclass": "comment",
     "text": "pingkeep~ - sample-and-hold of click signals: the output keeps the value of the\nlast non-zero input sample",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 2,
     "patching_rect": [
      40,
      110,
      567,
      36
     ]
    }
   },
   {
    "box": {
     "id": "obj-5",
     "maxclass": "comment",
     "text": "beatloom~ - pattern drum machine sending sample-accurate clicks per drum line",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      152,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-6",
     "maxclass": "comment",
     "text": "pulsegrid~ - multi-stream metronome of sample-accurate clicks",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      179,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-7",
     "maxclass": "comment",
     "text": "mask~ - click sequencer that lets clicks through by stored masks",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      206,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-8",
     "maxclass": "comment",
     "text": "chainstep~ - random event steps chosen by a table of transition odds",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      233,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-9",
     "maxclass": "comment",
     "text": "dicetick~ - random clicks of random value",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      260,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-10",
     "maxclass": "comment",
     "text": "flurrytick~ - exponential flam generator for clicks",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      287,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-11",
     "maxclass": "comment",
     "text": "Playback",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      20,
      314,
      588,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-12",
     "maxclass": "comment",
     "text": "player~ - click-triggered polyphonic playback of a buffer~",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      341,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-13",
     "maxclass": "comment",
     "text": "rucklemill~ - click-triggered notes of a buffer~ processed by random chains of\neffects",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 2,
     "patching_rect": [
      40,
      368,
      567,
      36
     ]
    }
   },
   {
    "box": {
     "id": "obj-14",
     "maxclass": "comment",
     "text": "Granular synthesis",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      20,
      410,
      588,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-15",
     "maxclass": "comment",
     "text": "vireriz~ - stereo granular synthesis from a wavetable buffer~ and a window\nbuffer~",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 2,
     "patching_rect": [
      40,
      437,
      567,
      36
     ]
    }
   },
   {
    "box": {
     "id": "obj-16",
     "maxclass": "comment",
     "text": "sporecast~ - stereo granular synthesis from a sound buffer~ and a window buffer~",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      479,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-17",
     "maxclass": "comment",
     "text": "ziruder~ - granular pitch shifter of a live signal",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      506,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-18",
     "maxclass": "comment",
     "text": "Buffer loopers",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      20,
      533,
      588,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-19",
     "maxclass": "comment",
     "text": "ruzadaz~ - random segment looper over a buffer~",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      560,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-20",
     "maxclass": "comment",
     "text": "stutter~ - stuttering loop player over a buffer~",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      587,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-21",
     "maxclass": "comment",
     "text": "notereel~ - plays notes (skip time, duration, increment, amplitude) from a\nbuffer~",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 2,
     "patching_rect": [
      40,
      614,
      567,
      36
     ]
    }
   },
   {
    "box": {
     "id": "obj-22",
     "maxclass": "comment",
     "text": "lofitape~ - records a signal at a low rate and plays it back stepped",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      656,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-23",
     "maxclass": "comment",
     "text": "Envelopes and sequencing",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      20,
      683,
      588,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-24",
     "maxclass": "comment",
     "text": "stepvolt~ - signal step sequencer with an envelope per step",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      710,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-25",
     "maxclass": "comment",
     "text": "fourstage~ - four-segment envelope triggered by clicks or bangs",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      737,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-26",
     "maxclass": "comment",
     "text": "Tone generators and shapers",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      20,
      764,
      588,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-27",
     "maxclass": "comment",
     "text": "humwheel~ - band-limited harmonic wavetable oscillator with crossfaded table\nchanges",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 2,
     "patching_rect": [
      40,
      791,
      567,
      36
     ]
    }
   },
   {
    "box": {
     "id": "obj-28",
     "maxclass": "comment",
     "text": "viviva~ - band-limited pulse train made from harmonics",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      833,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-29",
     "maxclass": "comment",
     "text": "warpsine~ - sine oscillator with a warped phase",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      860,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-30",
     "maxclass": "comment",
     "text": "bendtable~ - waveshaper with a transfer function built from a list of weights",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      887,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-31",
     "maxclass": "comment",
     "text": "distortion~ - distortion with a soft knee and a hard cut",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      914,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-32",
     "maxclass": "comment",
     "text": "Delay effects",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      20,
      941,
      588,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-33",
     "maxclass": "comment",
     "text": "tapdrift~ - variable delay line with feedback and filter whose hold loops the\nlast delay time",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 2,
     "patching_rect": [
      40,
      968,
      567,
      36
     ]
    }
   },
   {
    "box": {
     "id": "obj-34",
     "maxclass": "comment",
     "text": "tapsweep~ - interpolating variable delay line with feedback and filter whose hold\nloops the whole line",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 2,
     "patching_rect": [
      40,
      1010,
      567,
      36
     ]
    }
   },
   {
    "box": {
     "id": "obj-35",
     "maxclass": "comment",
     "text": "tapcellar~ - multichannel delay line with feedback whose memory is a buffer~",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      1052,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-36",
     "maxclass": "comment",
     "text": "wobbletap~ - delay line with feedback swept by a raised-cosine sweep",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      1079,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-37",
     "maxclass": "comment",
     "text": "swirlcomb~ - two swept delay lines in a chain with feedback: a flanger",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      1106,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-38",
     "maxclass": "comment",
     "text": "Signal utilities",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      20,
      1133,
      588,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-39",
     "maxclass": "comment",
     "text": "offsetguard~ - removes the constant offset (DC) from a signal",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      1160,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-40",
     "maxclass": "comment",
     "text": "channel~ - outputs one chosen sample of each block of its input for the whole\nblock",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 2,
     "patching_rect": [
      40,
      1187,
      567,
      36
     ]
    }
   },
   {
    "box": {
     "id": "obj-41",
     "maxclass": "comment",
     "text": "fadeswitch~ - crossfading switch between several signal inputs",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      1229,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-42",
     "maxclass": "comment",
     "text": "Buffer editing",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      20,
      1256,
      588,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-43",
     "maxclass": "comment",
     "text": "zidida~ - edits a buffer~ in place and reports onset and event times",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      40,
      1283,
      567,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-44",
     "maxclass": "comment",
     "text": "Spectral analysis",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      20,
      1310,
      588,
      21
     ]
    }
   },
   {
    "box": {
     "id": "obj-45",
     "maxclass": "comment",
     "text": "binsight~ - short-time spectrum of a signal as magnitude, frequency and index\nvectors",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 2,
     "patching_rect": [
      40,
      1337,
      567,
      36
     ]
    }
   }
  ],
  "lines": []
 }
}
