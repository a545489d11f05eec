{
 "patcher": {
  "fileversion": 1,
  "rect": [
   80,
   80,
   668,
   736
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
       908,
       418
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
         "text": "lofitape~ - records a signal at a low rate and plays it back stepped",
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
         "text": "cycle~ 330",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          "signal"
         ],
         "patching_rect": [
          20,
          93,
          86,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-11",
         "maxclass": "newobj",
         "text": "*~ 0.5",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          "signal"
         ],
         "patching_rect": [
          20,
          141,
          58,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-12",
         "maxclass": "newobj",
         "text": "lofitape~ 3000 1000",
         "numinlets": 1,
         "numoutlets": 2,
         "outlettype": [
          "signal",
          "signal"
         ],
         "patching_rect": [
          237,
          237,
          149,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-13",
         "maxclass": "message",
         "text": "record",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          558,
          189,
          58,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-14",
         "maxclass": "message",
         "text": "loop",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          98,
          141,
          44,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-1004",
         "maxclass": "comment",
         "text": "at 1 s in the example",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          154,
          141,
          154,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-15",
         "maxclass": "message",
         "text": "speed 0.5",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          331,
          141,
          79,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-1005",
         "maxclass": "comment",
         "text": "at 1.8 s in the example",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          422,
          141,
          168,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-16",
         "maxclass": "message",
         "text": "speed -1",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          613,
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
         "text": "at 2.4 s in the example",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          697,
          141,
          168,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-17",
         "maxclass": "newobj",
         "text": "loadbang",
         "numinlets": 1,
         "numoutlets": 1,
         "outlettype": [
          "bang"
         ],
         "patching_rect": [
          126,
          93,
          72,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-1007",
         "maxclass": "comment",
         "text": "settings sent as the patch opens",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          210,
          93,
          231,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-18",
         "maxclass": "message",
         "text": "dump",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          20,
          189,
          44,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-19",
         "maxclass": "flonum",
         "numinlets": 1,
         "numoutlets": 2,
         "outlettype": [
          "",
          "bang"
         ],
         "patching_rect": [
          84,
          189,
          50,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-20",
         "maxclass": "message",
         "text": "info",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          154,
          189,
          44,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-21",
         "maxclass": "message",
         "text": "ksrate 2000",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          218,
          189,
          93,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-22",
         "maxclass": "message",
         "text": "play",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          331,
          189,
          44,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-23",
         "maxclass": "message",
         "text": "size 2000",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          395,
          189,
          79,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-24",
         "maxclass": "message",
         "text": "stop",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          494,
          189,
          44,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-25",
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
          237,
          140,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-1015",
         "maxclass": "comment",
         "text": "level",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          172,
          237,
          42,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-26",
         "maxclass": "ezdac~",
         "numinlets": 2,
         "numoutlets": 0,
         "patching_rect": [
          20,
          333,
          45,
          45
         ]
        }
       },
       {
        "box": {
         "id": "obj-27",
         "maxclass": "newobj",
         "text": "*~ 0",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          "signal"
         ],
         "patching_rect": [
          20,
          285,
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
          "obj-11",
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
          "obj-13",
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
          "obj-14",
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
          "obj-12",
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
          "obj-13",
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
          "obj-12",
          0
         ],
         "destination": [
          "obj-27",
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
          "obj-27",
          1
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
          "obj-26",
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
          "obj-26",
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
       686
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
         "text": "lofitape~: arguments, inlets, outlets and messages",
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
         "text": "Records a control-like signal into a table of its own at a low sampling rate (the\nksrate, 128 Hz by default) and plays it back once or in a loop, at a variable speed\nand without interpolation, so that the output is a stepped version of what was\nrecorded. The second outlet is the playback phase as a 0 to 1 ramp. With no signal\nconnected, numbers at the inlet are recorded instead.",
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
         "text": "ksrate (float, Hz, default 128): the table's sampling rate",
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
         "text": "duration (float, ms): the length of the table",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          182,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-6",
         "maxclass": "comment",
         "text": "Inlets:",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          20,
          209,
          588,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-7",
         "maxclass": "comment",
         "text": "0: (signal/float) Input",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          236,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-8",
         "maxclass": "comment",
         "text": "Outlets:",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          20,
          263,
          588,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-9",
         "maxclass": "comment",
         "text": "0: (signal) Output",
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
         "text": "1: (signal) Sync",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          317,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-11",
         "maxclass": "comment",
         "text": "Messages:",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          20,
          344,
          588,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-12",
         "maxclass": "comment",
         "text": "float/int <value>: the input value used while no signal is connected",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          371,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-13",
         "maxclass": "comment",
         "text": "record: records from the start of the table",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          398,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-14",
         "maxclass": "comment",
         "text": "play: plays the table once from its start",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          425,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-15",
         "maxclass": "comment",
         "text": "loop: plays the table over and over",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          452,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-16",
         "maxclass": "comment",
         "text": "dump: writes the table out one cell per output sample, whatever the speed, then\nfalls silent",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 2,
         "patching_rect": [
          40,
          479,
          567,
          36
         ]
        }
       },
       {
        "box": {
         "id": "obj-17",
         "maxclass": "comment",
         "text": "stop: stops recording and playing",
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
       },
       {
        "box": {
         "id": "obj-18",
         "maxclass": "comment",
         "text": "speed <factor>: the playback speed; negative plays backward",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          548,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-19",
         "maxclass": "comment",
         "text": "size <ms>: a new table length (at least 1 ms); the table is cleared",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          575,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-20",
         "maxclass": "comment",
         "text": "ksrate <hz>: a new table sampling rate (at least 1 Hz); the table is cleared",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          602,
          567,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-21",
         "maxclass": "comment",
         "text": "info: posts the table's length, sampling rate, byte size and duration",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          629,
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
     "text": "see also: ruzadaz~ stutter~ notereel~",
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
