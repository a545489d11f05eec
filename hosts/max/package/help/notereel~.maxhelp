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
       795,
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
         "text": "notereel~ - plays notes (skip time, duration, increment, amplitude) from a buffer~",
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
         "text": "buffer~ notereel-string tk-pluck-1_5s-220hz.wav",
         "numinlets": 1,
         "numoutlets": 2,
         "outlettype": [
          "float",
          "bang"
         ],
         "patching_rect": [
          20,
          93,
          345,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-11",
         "maxclass": "newobj",
         "text": "notereel~ notereel-string 1 10",
         "numinlets": 1,
         "numoutlets": 1,
         "outlettype": [
          "signal"
         ],
         "patching_rect": [
          237,
          237,
          226,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-12",
         "maxclass": "message",
         "text": "list 0 400 1 0.6",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          627,
          189,
          128,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-13",
         "maxclass": "message",
         "text": "list 100 300 1.5 0.5",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          20,
          141,
          156,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-1003",
         "maxclass": "comment",
         "text": "at 0.6 s in the example",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          188,
          141,
          168,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-14",
         "maxclass": "message",
         "text": "list 900 500 -1 0.6",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          379,
          141,
          149,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-1004",
         "maxclass": "comment",
         "text": "at 1.2 s in the example",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          540,
          141,
          168,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-15",
         "maxclass": "message",
         "text": "list 0 700 0.75 0.5",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          20,
          189,
          149,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-1005",
         "maxclass": "comment",
         "text": "at 2 s in the example",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          181,
          189,
          154,
          21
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
          385,
          93,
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
          469,
          93,
          231,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-17",
         "maxclass": "message",
         "text": "mute 1",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          358,
          189,
          58,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-18",
         "maxclass": "message",
         "text": "taper 20",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          436,
          189,
          72,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-19",
         "maxclass": "message",
         "text": "verbose 1",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          528,
          189,
          79,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-20",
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
         "id": "obj-1010",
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
         "id": "obj-21",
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
         "id": "obj-22",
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
          "obj-12",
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
          "obj-13",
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
          "obj-14",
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
          "obj-15",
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
          "obj-11",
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
          "obj-11",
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
          "obj-22",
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
          "obj-22",
          1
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
          "obj-21",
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
          "obj-21",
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
         "text": "notereel~: arguments, inlets, outlets and messages",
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
         "text": "Plays one note at a time from a buffer~. A note is a list of four numbers: where in\nthe buffer to start, how long a stretch to play, the increment (speed and direction)\nand the amplitude. The stretch is read with linear interpolation and a linear fade\nat both ends, and the object falls silent when it is done. A note that arrives while\nanother sounds is refused; most diagnostics are posted only in verbose mode.",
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
         "text": "buffer (symbol): the buffer~ to play",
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
         "text": "channels (int, 1 or 2): mono or stereo; one outlet per channel",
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
         "text": "taper (float, ms): the fade at both ends of a note",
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
         "text": "Inlets:",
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
         "text": "0: (list) Note Data [st,dur,incr,amp]",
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
         "text": "Outlets:",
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
         "id": "obj-10",
         "maxclass": "comment",
         "text": "0: (signal) Output",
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
         "text": "1: (signal) Output",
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
         "text": "Messages:",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          20,
          371,
          588,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-13",
         "maxclass": "comment",
         "text": "list <skip> <duration> <increment> <amplitude>: plays a note: start and length in\nms, speed in frames per sample (negative plays backward), amplitude",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 2,
         "patching_rect": [
          40,
          398,
          567,
          36
         ]
        }
       },
       {
        "box": {
         "id": "obj-14",
         "maxclass": "comment",
         "text": "taper <ms>: the fade at both ends of a note, above 0",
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
         "text": "verbose <flag>: non-zero posts every diagnostic",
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
         "text": "mute <flag>: kept as a flag; playback is not affected",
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
         "text": "dblclick: opens the buffer~'s view",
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
     "text": "see also: ruzadaz~ stutter~ lofitape~",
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
