# The classes of the collection: class name, its folder under objects/, then the
# shared-code folders it links (dsp, spectral, objects/grains/grainlib ...), each
# built once as a library and linked into exactly the plug-ins that name it.
# This one list drives the plug-in build, the export check, the tests and the
# benchmarks; a class whose folder does not exist yet is skipped.
set(TK_CLASSES
  # rhythm and triggers
  "pingout~ rhythm/pingout"
  "pingkeep~ rhythm/pingkeep"
  "beatloom~ rhythm/beatloom"
  "pulsegrid~ rhythm/pulsegrid"
  "mask~ rhythm/mask"
  "chainstep~ rhythm/chainstep"
  "dicetick~ rhythm/dicetick"
  "flurrytick~ rhythm/flurrytick"
  # playback
  "player~ playback/player dsp"
  # granular synthesis
  "vireriz~ grains/vireriz objects/grains/grainlib"
  "sporecast~ grains/sporecast objects/grains/grainlib"
  "ziruder~ grains/ziruder"
  # buffer loopers
  "ruzadaz~ loopers/ruzadaz dsp"
  "stutter~ loopers/stutter dsp"
  "notereel~ loopers/notereel dsp"
  "lofitape~ loopers/lofitape"
  # envelopes and sequencing
  "stepvolt~ envelopes/stepvolt"
  "fourstage~ envelopes/fourstage"
  # tone generators and shapers
  "humwheel~ tones/humwheel dsp"
  "viviva~ tones/viviva dsp"
  "warpsine~ tones/warpsine dsp"
  "bendtable~ tones/bendtable"
  "distortion~ tones/distortion"
  # signal utilities
  "offsetguard~ utilities/offsetguard"
  "channel~ utilities/channel"
  "fadeswitch~ utilities/fadeswitch"
)
