# Cross build for macOS with Debian's clang, lld and llvm 14 (TK_MAX_TARGET
# macos): no Darwin sysroot, so libc++'s headers come with our own
# __config_site (darwin/cxx) and our own C declarations (darwin/c), and the
# link (macos.cmake) names our own .tbd stubs. Compiles for arm64 by default;
# macos.cmake builds every source once per architecture with its own target.
# Floating-point expressions are not contracted into fused multiply-adds, as
# GCC does not in standard C++ (the Linux and Windows builds): the same source
# then computes the same values.
set(CMAKE_SYSTEM_NAME Darwin)
set(CMAKE_SYSTEM_PROCESSOR arm64)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_CXX_COMPILER_TARGET arm64-apple-macos11)
set(CMAKE_OSX_SYSROOT "/")
set(CMAKE_OSX_DEPLOYMENT_TARGET "")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_AR llvm-ar-14)
set(CMAKE_RANLIB llvm-ranlib-14)
set(TK_DARWIN ${CMAKE_CURRENT_LIST_DIR}/darwin)
execute_process(COMMAND llvm-config-14 --includedir OUTPUT_VARIABLE TK_LLVM_INCLUDE
                OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND clang-14 -print-resource-dir OUTPUT_VARIABLE TK_CLANG_RESOURCE
                OUTPUT_STRIP_TRAILING_WHITESPACE)
set(CMAKE_CXX_FLAGS_INIT "-nostdinc -nostdinc++ -isystem ${TK_DARWIN}/cxx -isystem ${TK_LLVM_INCLUDE}/c++/v1 -isystem ${TK_CLANG_RESOURCE}/include -isystem ${TK_DARWIN}/c -fno-exceptions -fno-rtti -ffp-contract=off")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
