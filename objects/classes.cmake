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
