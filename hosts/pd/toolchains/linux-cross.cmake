# What the Linux cross toolchain files share; TK_TRIPLET names the target.
set(CMAKE_C_COMPILER ${TK_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${TK_TRIPLET}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${TK_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
# GCC fuses a multiply and an add into one rounding on ARM unless told not to;
# x86_64 rounds each, and the externals should give the same samples on both.
set(CMAKE_CXX_FLAGS_INIT "-ffp-contract=off")
