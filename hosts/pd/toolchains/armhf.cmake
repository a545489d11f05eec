# Cross build of the Pd externals for 32-bit ARM Linux with hardware floats
# (Raspberry Pi OS 32-bit, Debian armhf: ARMv7, VFPv3-D16, Thumb-2) with
# Debian's g++-arm-linux-gnueabihf.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(TK_TRIPLET arm-linux-gnueabihf)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
