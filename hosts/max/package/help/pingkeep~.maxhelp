{
 "patcher": {
  "fileversion": 1,
  "rect": [
   80,
   80,
   668,
   763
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
       929,
       723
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
         "text": "pingkeep~ - sample-and-hold of click signals: the output keeps the value of the last\nnon-zero input sample",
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
         "text": "Switch audio on with the speaker (ezdac~), raise the level; where there is a toggle,\nit starts the clicks.",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 2,
         "patching_rect": [
          20,
          56,
          588,
          36
         ]
        }
       },
       {
        "box": {
         "id": "obj-10",
         "maxclass": "newobj",
         "text": "metro 375",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          "bang"
         ],
         "patching_rect": [
          20,
          158,
          79,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-11",
         "maxclass": "newobj",
         "text": "click~",
         "numinlets": 1,
         "numoutlets": 1,
         "outlettype": [
          "signal"
         ],
         "patching_rect": [
          20,
          446,
          58,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-12",
         "maxclass": "newobj",
         "text": "counter",
         "numinlets": 3,
         "numoutlets": 4,
         "outlettype": [
          "int",
          "",
          "",
          "int"
         ],
         "patching_rect": [
          20,
          206,
          65,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-13",
         "maxclass": "newobj",
         "text": "% 8",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          "int"
         ],
         "patching_rect": [
          20,
          254,
          40,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-14",
         "maxclass": "newobj",
         "text": "sel 0 1 2 3 4 5 6 7",
         "numinlets": 2,
         "numoutlets": 9,
         "outlettype": [
          "bang",
          "bang",
          "bang",
          "bang",
          "bang",
          "bang",
          "bang",
          "bang",
          ""
         ],
         "patching_rect": [
          20,
          302,
          149,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-15",
         "maxclass": "message",
         "text": "set 220, bang",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          20,
          350,
          107,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-16",
         "maxclass": "message",
         "text": "set 330, bang",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          147,
          350,
          107,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-17",
         "maxclass": "message",
         "text": "set 262, bang",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          274,
          350,
          107,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-18",
         "maxclass": "message",
         "text": "set 392, bang",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          401,
          350,
          107,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-19",
         "maxclass": "message",
         "text": "set 294, bang",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          528,
          350,
          107,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-20",
         "maxclass": "message",
         "text": "set 440, bang",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          655,
          350,
          107,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-21",
         "maxclass": "message",
         "text": "set 349, bang",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          782,
          350,
          107,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-22",
         "maxclass": "message",
         "text": "set 523, bang",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          ""
         ],
         "patching_rect": [
          20,
          398,
          107,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-23",
         "maxclass": "newobj",
         "text": "pingkeep~",
         "numinlets": 1,
         "numoutlets": 1,
         "outlettype": [
          "signal"
         ],
         "patching_rect": [
          20,
          494,
          79,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-24",
         "maxclass": "newobj",
         "text": "humwheel~ 220 8192 triangle",
         "numinlets": 2,
         "numoutlets": 1,
         "outlettype": [
          "signal"
         ],
         "patching_rect": [
          20,
          542,
          205,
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
          245,
          542,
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
          397,
          542,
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
          638,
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
          590,
          44,
          22
         ]
        }
       },
       {
        "box": {
         "id": "obj-28",
         "maxclass": "toggle",
         "numinlets": 1,
         "numoutlets": 1,
         "outlettype": [
          "int"
         ],
         "parameter_enable": 0,
         "patching_rect": [
          20,
          108,
          24,
          24
         ]
        }
       },
       {
        "box": {
         "id": "obj-1018",
         "maxclass": "comment",
         "text": "start the clicks",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          56,
          108,
          119,
          21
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
          "obj-13",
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
          "obj-14",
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
          "obj-15",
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
          "obj-14",
          1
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
          "obj-16",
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
          "obj-14",
          3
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
          "obj-14",
          4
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
          "obj-14",
          5
         ],
         "destination": [
          "obj-20",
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
          "obj-11",
          0
         ]
        }
       },
       {
        "patchline": {
         "source": [
          "obj-14",
          6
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
          7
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
          "obj-22",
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
          "obj-23",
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
          "obj-24",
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
       },
       {
        "patchline": {
         "source": [
          "obj-28",
          0
         ],
         "destination": [
          "obj-10",
          0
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
       317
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
         "text": "pingkeep~: arguments, inlets, outlets and messages",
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
         "text": "A sample-and-hold for click signals. The output keeps the value of the most recent\nnon-zero input sample, across blocks, until the next click replaces it; it is 0\nuntil the first click. Negative clicks are held like any other value.",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 3,
         "patching_rect": [
          20,
          41,
          588,
          51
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
          98,
          588,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-4",
         "maxclass": "comment",
         "text": "none: -",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          40,
          125,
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
          152,
          588,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-6",
         "maxclass": "comment",
         "text": "0: (signal) Non-Zero Trigger Value",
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
         "text": "Outlets:",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          20,
          206,
          588,
          21
         ]
        }
       },
       {
        "box": {
         "id": "obj-8",
         "maxclass": "comment",
         "text": "0: (signal) Sample and Hold Output",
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
         "text": "Messages:",
         "numinlets": 1,
         "numoutlets": 0,
         "linecount": 1,
         "patching_rect": [
          20,
          260,
          588,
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
     "text": "see also: pingout~ beatloom~ pulsegrid~ mask~ chainstep~ dicetick~ flurrytick~",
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
