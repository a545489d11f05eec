# Cross build of the Pd externals for 64-bit Windows with Debian's MinGW-w64
# (the posix thread model, its runtime linked into each external).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TK_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TK_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TK_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TK_MINGW}-windres)
set(CMAKE_DLLTOOL ${TK_MINGW}-dlltool)
set(CMAKE_FIND_ROOT_PATH /usr/${TK_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
