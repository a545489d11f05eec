# The classes of the collection: class name, its folder under objects/, then the
# shared-code folders it links, each a path from the top of the repository
# (dsp, spectral, objects/grains/grainlib ...), built once as a library and
# linked into exactly the plug-ins that name it, then, after "|", the creation
# arguments the tests make it with when it needs some. The buffer binding
# (buffers/) is named by no class: each build links it into every plug-in (the
# stand-in build in the top CMakeLists.txt, the Pd build in hosts/pd/, and the
# Max build compiles hosts/max/max_buffers.cpp in its place), and the linker
# keeps it only where a class binds a buffer. This one list drives the plug-in build, the export check, the tests
# (the plug-in test, the Pd tests), the benchmarks and the renderer's tests; a
# listed class whose folder is missing or holds no source stops the configuration.
set(TK_CLASSES
  # rhythm and triggers
  "pingout~ rhythm/pingout"
  "pingkeep~ rhythm/pingkeep"
  "beatloom~ rhythm/beatloom"
  "pulsegrid~ rhythm/pulsegrid | 120 1 2"
  "mask~ rhythm/mask"
  "chainstep~ rhythm/chainstep | 16"
  "dicetick~ rhythm/dicetick"
  "flurrytick~ rhythm/flurrytick"
  # playback
  "player~ playback/player dsp | snd 2 8"
  "rucklemill~ playback/rucklemill dsp objects/playback/noteprocs | snd 100 64 2"
  # granular synthesis
  "vireriz~ grains/vireriz objects/grains/grainlib"
  "sporecast~ grains/sporecast objects/grains/grainlib"
  "ziruder~ grains/ziruder"
  # buffer loopers
  "ruzadaz~ loopers/ruzadaz dsp objects/loopers/looptable | snd 2 5"
  "stutter~ loopers/stutter dsp objects/loopers/looptable | snd 2"
  "notereel~ loopers/notereel dsp | snd 2 5"
  "lofitape~ loopers/lofitape"
  # envelopes and sequencing
  "stepvolt~ envelopes/stepvolt"
  "fourstage~ envelopes/fourstage"
  # tone generators and shapers
  "humwheel~ tones/humwheel dsp"
  "viviva~ tones/viviva dsp"
  "warpsine~ tones/warpsine dsp"
  "bendtable~ tones/bendtable dsp"
  "distortion~ tones/distortion"
  # delay effects
  "tapdrift~ delays/tapdrift dsp objects/delays/tapline"
  "tapsweep~ delays/tapsweep dsp objects/delays/tapline"
  "tapcellar~ delays/tapcellar dsp | snd 2 50"
  "wobbletap~ delays/wobbletap dsp"
  "swirlcomb~ delays/swirlcomb dsp"
  # signal utilities
  "offsetguard~ utilities/offsetguard"
  "channel~ utilities/channel"
  "fadeswitch~ utilities/fadeswitch"
  # buffer editing
  "zidida~ editing/zidida spectral | snd"
  # spectral analysis
  "binsight~ analysis/binsight spectral"
)

# tk_class_entry(<entry> <prefix>): one line of the list above, in its one form
# "class~ subsystem/folder [shared folders...] [| creation arguments]", read into
# <prefix>_class, <prefix>_folder (under objects/), <prefix>_folders (the shared
# folders, paths from the top of the repository), <prefix>_creation (the
# creation arguments, empty without "|"), <prefix>_stem (the class as a target
# name: "~" written "_tilde"), <prefix>_dir (the class's folder) and
# <prefix>_sources (its .cpp files). A class whose folder is missing or holds no
# source stops the configuration. Every build reads the list through this.
function(tk_class_entry entry prefix)
  string(FIND "${entry}" "|" bar)
  set(creation "")
  if(bar GREATER -1)
    math(EXPR after "${bar} + 1")
    string(SUBSTRING "${entry}" ${after} -1 creation)
    string(STRIP "${creation}" creation)
    string(SUBSTRING "${entry}" 0 ${bar} entry)
  endif()
  separate_arguments(parts UNIX_COMMAND "${entry}")
  list(LENGTH parts count)
  if(count LESS 2)
    message(FATAL_ERROR "objects/classes.cmake: \"${entry}\" needs a class and its folder")
  endif()
  list(GET parts 0 class)
  list(GET parts 1 folder)
  set(folders "")
  if(count GREATER 2)
    list(SUBLIST parts 2 -1 folders)
  endif()
  set(dir ${CMAKE_SOURCE_DIR}/objects/${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT EXISTS ${dir} OR NOT sources)
    message(FATAL_ERROR "objects/classes.cmake lists ${class} in objects/${folder}, which holds no source")
  endif()
  string(REPLACE "~" "_tilde" stem ${class})
  set(${prefix}_class ${class} PARENT_SCOPE)
  set(${prefix}_folder ${folder} PARENT_SCOPE)
  set(${prefix}_folders "${folders}" PARENT_SCOPE)
  set(${prefix}_creation "${creation}" PARENT_SCOPE)
  set(${prefix}_stem ${stem} PARENT_SCOPE)
  set(${prefix}_dir ${dir} PARENT_SCOPE)
  set(${prefix}_sources "${sources}" PARENT_SCOPE)
endfunction()
