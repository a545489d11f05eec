{
 "patcher": {
  "fileversion": 1,
  "rect": [
   80,
   80,
   668,
   1735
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
     "maxclass": "newobj",
     "text": "p basic",
     "numinlets": 0,
     "numoutlets": 0,
     "patching_rect": [
      20,
      20,
      60,
      22
     ],
     "patcher": {
      "fileversion": 1,
      "rect": [
       0,
       26,
       946,
       562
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
         "text": "beatloom~ - pattern drum machine sending sample-accurate clicks per drum line",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          20,
          14,
          588,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-2",
         "maxclass": "comment",
         "text": "Switch audio on with the speaker (ezdac~), raise the level; where there is a toggle,\nit starts the clicks.",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 2,
         "patching_rect": [
          20,
          41,
          588,
          36
         ]
        }
       },
       {
        "box": {
         "id": "obj-10",
         "maxclass": "newobj",
         "text": "buffer~ beatloom-kick tk-kick-0_4s.wav",
         "numinlets": 1,
         "numoutlets": 2,
         "outlettype": [
          "float",
          "bang"
         ],
         "patching_rect": [
          20,
          93,
          282,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-11",
         "maxclass": "newobj",
         "text": "buffer~ beatloom-hat tk-hat-0_08s.wav",
         "numinlets": 1,
         "numoutlets": 2,
         "outlettype": [
          "float",
          "bang"
         ],
         "patching_rect": [
          322,
          93,
          275,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-12",
         "maxclass": "newobj",
         "text": "beatloom~ 120 2",
         "numinlets": 1,
         "numoutlets": 6,
         "outlettype": [
          "signal",
          "signal",
          "signal",
          "signal",
          "signal",
          ""
         ],
         "patching_rect": [
          20,
          285,
          121,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-13",
         "maxclass": "newobj",
         "text": "player~ beatloom-kick 1 4",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          "signal"
         ],
         "patching_rect": [
          20,
          333,
          191,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-14",
         "maxclass": "newobj",
         "text": "player~ beatloom-hat 1 4",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          "signal"
         ],
         "patching_rect": [
          231,
          333,
          184,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-15",
         "maxclass": "message",
         "text": "store 0 4 0 4 8 1 0 0 1 1 0 0 0 1 1 1 1 4 8 0.6 0.3 0.6 0.3 0.6 0.3 0.6 0.3 1 1 1 1 1 1 1 1",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          253,
          237,
          653,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-16",
         "maxclass": "newobj",
         "text": "loadbang",
         "numinlets": 1,
         "numoutlets": 1,
         "outlettype": [
          "bang"
         ],
         "patching_rect": [
          20,
          141,
          72,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-1006",
         "maxclass": "comment",
         "text": "settings sent as the patch opens",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          104,
          141,
          231,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-17",
         "maxclass": "message",
         "text": "arm 0",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          20,
          189,
          51,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-18",
         "maxclass": "message",
         "text": "clickincr 1",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          91,
          189,
          93,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-19",
         "maxclass": "message",
         "text": "copypattern 0 1",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          204,
          189,
          121,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-20",
         "maxclass": "message",
         "text": "gain 1 0.5",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          345,
          189,
          86,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-21",
         "maxclass": "message",
         "text": "mute 1",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          451,
          189,
          58,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-22",
         "maxclass": "message",
         "text": "nosequence",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          529,
          189,
          86,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-23",
         "maxclass": "message",
         "text": "printraw 1",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          635,
          189,
          86,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-24",
         "maxclass": "message",
         "text": "recall 0",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          741,
          189,
          72,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-25",
         "maxclass": "message",
         "text": "show 0",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          833,
          189,
          58,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-26",
         "maxclass": "message",
         "text": "tempo 90",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          20,
          237,
          72,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-27",
         "maxclass": "message",
         "text": "transpose 0 1.5",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          112,
          237,
          121,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-28",
         "maxclass": "newobj",
         "text": "print beatloom~",
         "numinlets": 1,
         "numoutlets": 0,
         "outlettype": [],
         "patching_rect": [
          435,
          333,
          121,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-1018",
         "maxclass": "comment",
         "text": "what it reports goes to the console",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          568,
          333,
          252,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-29",
         "maxclass": "slider",
         "floatoutput": 1,
         "size": 1.0,
         "orientation": 1,
         "numinlets": 1,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "parameter_enable": 0,
         "patching_rect": [
          20,
          381,
          140,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-1019",
         "maxclass": "comment",
         "text": "level",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          172,
          381,
          42,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-30",
         "maxclass": "ezdac~",
         "numinlets": 2,
         "numoutlets": 0,
         "patching_rect": [
          20,
          477,
          45,
          45
         ]
        }
       },
       {
        "box": {
         "id": "obj-31",
         "maxclass": "newobj",
         "text": "*~ 0",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          "signal"
         ],
         "patching_rect": [
          20,
          429,
          44,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-32",
         "maxclass": "newobj",
         "text": "*~ 0",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          "signal"
         ],
         "patching_rect": [
          84,
          429,
          44,
          22
         ]
        }
       }
      ],
      "lines": [
       {
        "patchline": {
         "source": [
          "obj-12",
          0
         ],
         "destination": [
          "obj-13",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-12",
          1
         ],
         "destination": [
          "obj-13",
          1
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-12",
          2
         ],
         "destination": [
          "obj-14",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-12",
          3
         ],
         "destination": [
          "obj-14",
          1
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-15",
          0
         ],
         "destination": [
          "obj-12",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-16",
          0
         ],
         "destination": [
          "obj-15",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-17",
          0
         ],
         "destination": [
          "obj-12",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-18",
          0
         ],
         "destination": [
          "obj-12",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-19",
          0
         ],
         "destination": [
          "obj-12",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-20",
          0
         ],
         "destination": [
          "obj-12",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-21",
          0
         ],
         "destination": [
          "obj-12",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-22",
          0
         ],
         "destination": [
          "obj-12",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-23",
          0
         ],
         "destination": [
          "obj-12",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-24",
          0
         ],
         "destination": [
          "obj-12",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-25",
          0
         ],
         "destination": [
          "obj-12",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-26",
          0
         ],
         "destination": [
          "obj-12",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-27",
          0
         ],
         "destination": [
          "obj-12",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-12",
          5
         ],
         "destination": [
          "obj-28",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-13",
          0
         ],
         "destination": [
          "obj-31",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-29",
          0
         ],
         "destination": [
          "obj-31",
          1
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-31",
          0
         ],
         "destination": [
          "obj-30",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-14",
          0
         ],
         "destination": [
          "obj-32",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-29",
          0
         ],
         "destination": [
          "obj-32",
          1
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-32",
          0
         ],
         "destination": [
          "obj-30",
          1
         ]
        }
       }
      ],
      "showontab": 1
     }
    }
   },
   {
    "box": {
     "id": "obj-2",
     "maxclass": "newobj",
     "text": "p reference",
     "numinlets": 0,
     "numoutlets": 0,
     "patching_rect": [
      100,
      20,
      80,
      22
     ],
     "patcher": {
      "fileversion": 1,
      "rect": [
       0,
       26,
       668,
       1685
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
         "text": "beatloom~: arguments, inlets, outlets and messages",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          20,
          14,
          588,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-2",
         "maxclass": "comment",
         "text": "A pattern drum machine whose output is sample-accurate trigger signals. It stores up\nto 128 numbered patterns; a pattern lasts a number of beats and holds one drum line\nper slot, each line a list of attacks with a time, an amplitude and an increment (a\nplayback-rate factor meant for a sample player such as player~). While running it\nloops the current pattern and writes, for every slot, a trigger signal (clicks whose\nvalue is the attack's amplitude) and an increment signal, plus a sync click at every\npattern start. Patterns are entered with \"store\", edited line by line, copied,\nchained into sequences, listed on the console, and exported as a raw list that can\nbe sent back as \"readraw\".",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 9,
         "patching_rect": [
          20,
          41,
          588,
          141
         ]
        }
       },
       {
        "box": {
         "id": "obj-3",
         "maxclass": "comment",
         "text": "Store format: pattern number, beats, then drum lines until the list ends. A drum\nline is a slot number followed by groups until their durations reach the pattern's\nbeats; a group is its duration in beats, a subdivision count N, N amplitudes, then\none increment for each non-zero amplitude. \"store 0 4 0 4 4 1 0 1 0 1 2\" gives\npattern 0 of 4 beats with attacks on beats 0 and 2 in slot 0. Slots count from 0 in\nmessages and from 1 in the outlet texts.",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 6,
         "patching_rect": [
          20,
          188,
          588,
          96
         ]
        }
       },
       {
        "box": {
         "id": "obj-4",
         "maxclass": "comment",
         "text": "Arguments:",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          20,
          290,
          588,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-5",
         "maxclass": "comment",
         "text": "tempo (float, beats per minute, default 120): above 0 and up to 6666; other\nvalues give 60",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 2,
         "patching_rect": [
          40,
          317,
          567,
          36
         ]
        }
       },
       {
        "box": {
         "id": "obj-6",
         "maxclass": "comment",
         "text": "slots (int, default 8): the number of drum lines, each with a trigger and an\nincrement outlet",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 2,
         "patching_rect": [
          40,
          359,
          567,
          36
         ]
        }
       },
       {
        "box": {
         "id": "obj-7",
         "maxclass": "comment",
         "text": "Inlets:",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          20,
          401,
          588,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-8",
         "maxclass": "comment",
         "text": "0: (signal) Sync Click",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          428,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-9",
         "maxclass": "comment",
         "text": "Outlets:",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          20,
          455,
          588,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-10",
         "maxclass": "comment",
         "text": "0: (signal) Trigger 1",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          482,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-11",
         "maxclass": "comment",
         "text": "1: (signal) Increment 1",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          509,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-12",
         "maxclass": "comment",
         "text": "2: (signal) Trigger 2",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          536,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-13",
         "maxclass": "comment",
         "text": "3: (signal) Increment 2",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          563,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-14",
         "maxclass": "comment",
         "text": "4: (signal) Trigger 3",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          590,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-15",
         "maxclass": "comment",
         "text": "5: (signal) Increment 3",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          617,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-16",
         "maxclass": "comment",
         "text": "6: (signal) Trigger 4",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          644,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-17",
         "maxclass": "comment",
         "text": "7: (signal) Increment 4",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          671,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-18",
         "maxclass": "comment",
         "text": "8: (signal) Trigger 5",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          698,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-19",
         "maxclass": "comment",
         "text": "9: (signal) Increment 5",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          725,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-20",
         "maxclass": "comment",
         "text": "10: (signal) Trigger 6",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          752,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-21",
         "maxclass": "comment",
         "text": "11: (signal) Increment 6",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          779,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-22",
         "maxclass": "comment",
         "text": "12: (signal) Trigger 7",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          806,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-23",
         "maxclass": "comment",
         "text": "13: (signal) Increment 7",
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
         "id": "obj-24",
         "maxclass": "comment",
         "text": "14: (signal) Trigger 8",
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
         "id": "obj-25",
         "maxclass": "comment",
         "text": "15: (signal) Increment 8",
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
         "id": "obj-26",
         "maxclass": "comment",
         "text": "16: (signal) Sync Trigger",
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
         "id": "obj-27",
         "maxclass": "comment",
         "text": "17: (list) Raw Pattern Data",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          941,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-28",
         "maxclass": "comment",
         "text": "Messages:",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          20,
          968,
          588,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-29",
         "maxclass": "comment",
         "text": "store <pattern> <beats> <lines...>: stores a pattern in the store format; it\nbecomes current and next",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 2,
         "patching_rect": [
          40,
          995,
          567,
          36
         ]
        }
       },
       {
        "box": {
         "id": "obj-30",
         "maxclass": "comment",
         "text": "readraw <pattern> <beats> <lines...>: stores a pattern given in the raw format\n(slot, attack count, then amplitude, increment and beat of each attack)",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 2,
         "patching_rect": [
          40,
          1037,
          567,
          36
         ]
        }
       },
       {
        "box": {
         "id": "obj-31",
         "maxclass": "comment",
         "text": "listraw [<pattern>]: sends the raw form of a pattern (default the current one)\nout of the list outlet, starting with \"readraw\"",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 2,
         "patching_rect": [
          40,
          1079,
          567,
          36
         ]
        }
       },
       {
        "box": {
         "id": "obj-32",
         "maxclass": "comment",
         "text": "printraw <pattern>: posts the raw form of the pattern",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          1121,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-33",
         "maxclass": "comment",
         "text": "show <pattern>: posts a readable listing of the pattern",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          1148,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-34",
         "maxclass": "comment",
         "text": "copypattern <source> <destination>: copies a stored pattern over another",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          1175,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-35",
         "maxclass": "comment",
         "text": "recall <pattern>: makes a stored pattern current at once, without moving the\nposition",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 2,
         "patching_rect": [
          40,
          1202,
          567,
          36
         ]
        }
       },
       {
        "box": {
         "id": "obj-36",
         "maxclass": "comment",
         "text": "arm <pattern>: cues a stored pattern at its start and mutes, so that unmuting\nstarts it",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 2,
         "patching_rect": [
          40,
          1244,
          567,
          36
         ]
        }
       },
       {
        "box": {
         "id": "obj-37",
         "maxclass": "comment",
         "text": "tempo <bpm>: changes the tempo and rescales every stored pattern",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          1286,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-38",
         "maxclass": "comment",
         "text": "gain <slot> <gain>: the amplitude factor of a slot's clicks",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          1313,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-39",
         "maxclass": "comment",
         "text": "transpose <slot> <factor>: the factor applied to a slot's increments",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          1340,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-40",
         "maxclass": "comment",
         "text": "slotamps <pattern> <slot> <n> <amplitudes...>: rewrites one drum line from n\nequally spaced amplitudes",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 2,
         "patching_rect": [
          40,
          1367,
          567,
          36
         ]
        }
       },
       {
        "box": {
         "id": "obj-41",
         "maxclass": "comment",
         "text": "slotampsfull <pattern> <slot> <groups...>: rewrites one drum line from groups of\nsubdivisions, as in \"store\"",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 2,
         "patching_rect": [
          40,
          1409,
          567,
          36
         ]
        }
       },
       {
        "box": {
         "id": "obj-42",
         "maxclass": "comment",
         "text": "slotincrs <pattern> <slot> <increments...>: replaces the increments of one drum\nline",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 2,
         "patching_rect": [
          40,
          1451,
          567,
          36
         ]
        }
       },
       {
        "box": {
         "id": "obj-43",
         "maxclass": "comment",
         "text": "muteslot <slot> <flag>: non-zero mutes the slot, 0 unmutes it",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          1493,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-44",
         "maxclass": "comment",
         "text": "playsequence <patterns...>: plays the patterns once in order, then mutes",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          1520,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-45",
         "maxclass": "comment",
         "text": "loopsequence <patterns...>: plays the patterns in order, over and over",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          1547,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-46",
         "maxclass": "comment",
         "text": "nosequence: stops following a sequence",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          1574,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-47",
         "maxclass": "comment",
         "text": "mute <flag>: non-zero silences every output",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          1601,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-48",
         "maxclass": "comment",
         "text": "clickincr <flag>: non-zero writes the increment signal only at the attacks",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          1628,
          567,
          21
         ]
        }
       }
      ],
      "lines": [],
      "showontab": 1
     }
    }
   },
   {
    "box": {
     "id": "obj-3",
     "maxclass": "comment",
     "text": "see also: pingout~ pingkeep~ pulsegrid~ mask~ chainstep~ dicetick~ flurrytick~",
     "numinlets": 1,
     "numoutlets": 0,
     "linecount": 1,
     "patching_rect": [
      20,
      60,
      588,
      21
     ]
    }
   }
  ],
  "lines": []
 }
}
