# Cross build of the Pd externals for macOS (universal arm64 + x86_64) with
# Debian's clang, lld and llvm 14: the Max build's Darwin toolchain (our own
# Darwin C declarations and libc++ configuration); hosts/pd/macos.cmake
# compiles each source once per architecture and links the slices.
include(${CMAKE_CURRENT_LIST_DIR}/../../max/darwin.cmake)
