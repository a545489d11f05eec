{
 "patcher": {
  "fileversion": 1,
  "rect": [
   80,
   80,
   668,
   628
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
       906,
       514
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
         "text": "chainstep~ - random event steps chosen by a table of transition odds",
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
         "text": "chainstep~ 8",
         "numinlets": 1,
         "numoutlets": 2,
         "outlettype": [
          "signal",
          "signal"
         ],
         "patching_rect": [
          20,
          285,
          100,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-11",
         "maxclass": "newobj",
         "text": "humwheel~ 220 8192 square",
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
         "id": "obj-12",
         "maxclass": "message",
         "text": "set_length 4",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          20,
          189,
          100,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-13",
         "maxclass": "message",
         "text": "values 220 277.2 329.6 440",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          140,
          189,
          198,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-14",
         "maxclass": "message",
         "text": "event_odds 0 0 1 1 0",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          358,
          189,
          156,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-15",
         "maxclass": "message",
         "text": "event_odds 1 1 0 1 1",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          534,
          189,
          156,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-16",
         "maxclass": "message",
         "text": "event_odds 2 0 1 0 2",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          710,
          189,
          156,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-17",
         "maxclass": "message",
         "text": "event_odds 3 1 1 1 0",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          20,
          237,
          156,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-18",
         "maxclass": "message",
         "text": "tempo 120",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          196,
          237,
          79,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-19",
         "maxclass": "message",
         "text": "subdiv 4",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          295,
          237,
          72,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-20",
         "maxclass": "newobj",
         "text": "loadbang",
         "numinlets": 1,
         "numoutlets": 1,
         "outlettype": [
          "bang"
         ],
         "patching_rect": [
          20,
          93,
          72,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-1010",
         "maxclass": "comment",
         "text": "settings sent as the patch opens",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          104,
          93,
          231,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-21",
         "maxclass": "newobj",
         "text": "t b b b b b b b b",
         "numinlets": 1,
         "numoutlets": 8,
         "outlettype": [
          "bang",
          "bang",
          "bang",
          "bang",
          "bang",
          "bang",
          "bang",
          "bang"
         ],
         "patching_rect": [
          20,
          141,
          135,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-22",
         "maxclass": "message",
         "text": "bang",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          387,
          237,
          44,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-23",
         "maxclass": "message",
         "text": "manual_override 1",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          451,
          237,
          135,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-24",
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
          231,
          333,
          140,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-1014",
         "maxclass": "comment",
         "text": "level",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          383,
          333,
          42,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-25",
         "maxclass": "ezdac~",
         "numinlets": 2,
         "numoutlets": 0,
         "patching_rect": [
          20,
          429,
          45,
          45
         ]
        }
       },
       {
        "box": {
         "id": "obj-26",
         "maxclass": "newobj",
         "text": "*~ 0",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          "signal"
         ],
         "patching_rect": [
          20,
          381,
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
          "obj-10",
          0
         ],
         "destination": [
          "obj-11",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-12",
          0
         ],
         "destination": [
          "obj-10",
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
          "obj-10",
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
          "obj-10",
          0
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
          "obj-10",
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
          "obj-10",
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
          "obj-10",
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
          "obj-10",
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
          "obj-10",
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
          "obj-21",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-21",
          7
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
          6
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
          "obj-21",
          5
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
          "obj-21",
          4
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
          "obj-21",
          3
         ],
         "destination": [
          "obj-16",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-21",
          2
         ],
         "destination": [
          "obj-17",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-21",
          1
         ],
         "destination": [
          "obj-18",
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
          "obj-19",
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
          "obj-10",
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
          "obj-10",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-11",
          0
         ],
         "destination": [
          "obj-26",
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
          "obj-26",
          1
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
          "obj-25",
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
          "obj-25",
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
       578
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
         "text": "chainstep~: arguments, inlets, outlets and messages",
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
         "text": "Walks through a set of numbered events at a steady pace, choosing each next event\nfrom a table of transition odds (the probability of each next event given the\ncurrent one). The left outlet holds the current event's value as a stepped signal;\nthe right outlet is a ramp rising from 0 toward 1 over each event, for synchronising\nother objects. Under manual override a new event comes only on a bang.",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 5,
         "patching_rect": [
          20,
          41,
          588,
          81
         ]
        }
       },
       {
        "box": {
         "id": "obj-3",
         "maxclass": "comment",
         "text": "Arguments:",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          20,
          128,
          588,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-4",
         "maxclass": "comment",
         "text": "events (float, optional): the largest number of events the table can hold",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          155,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-5",
         "maxclass": "comment",
         "text": "Inlets:",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          20,
          182,
          588,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-6",
         "maxclass": "comment",
         "text": "0: (bang/messages)",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          209,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-7",
         "maxclass": "comment",
         "text": "Outlets:",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          20,
          236,
          588,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-8",
         "maxclass": "comment",
         "text": "0: (signal) Output",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          263,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-9",
         "maxclass": "comment",
         "text": "1: (signal) Sync",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          290,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-10",
         "maxclass": "comment",
         "text": "Messages:",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          20,
          317,
          588,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-11",
         "maxclass": "comment",
         "text": "values <values...>: the values of events 0 to L-1, exactly one number per event",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          344,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-12",
         "maxclass": "comment",
         "text": "event_odds <event> <odds...>: one row of the table: the odds of each next event\nafter this one; the row is normalised to sum 1",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 2,
         "patching_rect": [
          40,
          371,
          567,
          36
         ]
        }
       },
       {
        "box": {
         "id": "obj-13",
         "maxclass": "comment",
         "text": "set_length <n>: the number of events in use, 1 up to the largest",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          413,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-14",
         "maxclass": "comment",
         "text": "tempo <bpm>: the pace in beats per minute; the event length follows",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          440,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-15",
         "maxclass": "comment",
         "text": "subdiv <n>: events per beat (truncated); the event length follows",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          467,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-16",
         "maxclass": "comment",
         "text": "manual_override <flag>: non-zero steps only when a bang arrives",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          494,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-17",
         "maxclass": "comment",
         "text": "bang: asks for one event under manual override",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          521,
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
     "text": "see also: pingout~ pingkeep~ beatloom~ pulsegrid~ mask~ dicetick~ flurrytick~",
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
