# Every class as a macOS bundle for Max (TK_MAX_TARGET macos, with darwin.cmake):
# <class>.mxo/Contents/{Info.plist,PkgInfo,MacOS/<class>} in ${TK_MAX_DIR},
# the executable universal, an arm64 slice (macOS 11 and later, ad-hoc signed
# by the linker) and an x86_64 one (10.13 and later).
#
# Each source is compiled once per architecture (object libraries with their
# own --target) and each slice linked by ld64.lld against our own stubs: the
# MaxAPI names stay undefined by name (-U, resolved by Max at load time, as
# Max's own externals do), the MaxAudioAPI names come from a stub of that
# framework, libSystem and libc++ from stubs of theirs; the lists are the
# .def files and darwin/*.txt, so any other name fails the link. An external
# exports `_ext_main` and nothing else.
find_program(TK_LD64 NAMES ld64.lld-14 ld64.lld REQUIRED)
find_program(TK_LIPO NAMES llvm-lipo-14 llvm-lipo REQUIRED)
set(TK_MAX_ARCHS arm64 x86_64)
set(TK_MAX_TRIPLE_arm64 arm64-apple-macos11)
set(TK_MAX_TRIPLE_x86_64 x86_64-apple-macos10.13)
set(TK_MAX_MINOS_arm64 11.0)
set(TK_MAX_MINOS_x86_64 10.13)
set(TK_MAX_SLICES ${CMAKE_BINARY_DIR}/max/slices)
# the bundles' version is the package's (package-info.json)
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/package/package-info.json package_info)
string(JSON TK_MAX_VERSION ERROR_VARIABLE no_version GET "${package_info}" version)
if(no_version)
  message(FATAL_ERROR "hosts/max/package/package-info.json gives no version: ${no_version}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_CURRENT_SOURCE_DIR}/package/package-info.json)

# ---- the name lists (names.cmake)
include(${CMAKE_CURRENT_SOURCE_DIR}/names.cmake)
# ---- the stubs (text-based dylib descriptions, version 4)
set(stubs ${CMAKE_CURRENT_BINARY_DIR}/stubs)
tk_write_tbd(${stubs}/libSystem.tbd /usr/lib/libSystem.B.dylib 1311 1 "${TK_LIBSYSTEM_NAMES}")
tk_write_tbd(${stubs}/libc++.tbd /usr/lib/libc++.1.dylib 1300 1 "${TK_LIBCXX_NAMES}")
tk_write_tbd(${stubs}/MaxAudioAPI.tbd
  "@executable_path/../Frameworks/MaxAudioAPI.framework/Versions/A/MaxAudioAPI" 0 0
  "${TK_MAXAUDIO_NAMES}")
set(TK_MAX_UNDEFINED "")
foreach(name IN LISTS TK_MAXAPI_NAMES)
  list(APPEND TK_MAX_UNDEFINED -U ${name})
endforeach()

# ---- objects per architecture
# tk_mac_objects(<target> <arch> sources...): an object library for one slice.
function(tk_mac_objects target arch)
  add_library(${target} OBJECT ${ARGN})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(${target} PRIVATE --target=${TK_MAX_TRIPLE_${arch}} ${TK_WARNINGS}
                         $<$<STREQUAL:${arch},x86_64>:${TK_CODE_ALIGN}>)
  # libc++'s templates (std::string) instantiated in the external itself,
  # not taken from the system's libc++
  target_compile_definitions(${target} PRIVATE _LIBCPP_DISABLE_EXTERN_TEMPLATE)
endfunction()

file(GLOB TK_COMMON_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/hosts/common/*.cpp)
foreach(arch IN LISTS TK_MAX_ARCHS)
  tk_mac_objects(tkmaxhost_${arch} ${arch} ${CMAKE_CURRENT_SOURCE_DIR}/max_host.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/max_buffers.cpp ${TK_COMMON_SOURCES})
endforeach()

# tk_mac_bundle(<class> <dir> <objects-target-stem> <folders>): the two slices,
# linked, and the bundle around their universal file.
function(tk_mac_bundle class out_dir stem folders)
  set(bundle ${out_dir}/${class}.mxo)
  set(slices "")
  foreach(arch IN LISTS TK_MAX_ARCHS)
    set(objects $<TARGET_OBJECTS:${stem}_${arch}> $<TARGET_OBJECTS:tkmaxhost_${arch}>)
    set(deps ${stem}_${arch} tkmaxhost_${arch})
    foreach(folder IN LISTS folders)
      string(REPLACE "/" "_" lib "tkmac_${folder}_${arch}")
      if(TARGET ${lib})
        list(APPEND objects $<TARGET_OBJECTS:${lib}>)
        list(APPEND deps ${lib})
      endif()
    endforeach()
    # the signature's identifier is the output's file name: the class
    set(slice ${TK_MAX_SLICES}/${arch}/${stem}/${class})
    add_custom_command(OUTPUT ${slice}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${TK_MAX_SLICES}/${arch}/${stem}
      COMMAND ${TK_LD64} -arch ${arch} -platform_version macos ${TK_MAX_MINOS_${arch}} 11.0
              -bundle -dead_strip -o ${slice} ${objects} ${stubs}/libSystem.tbd
              ${stubs}/libc++.tbd ${stubs}/MaxAudioAPI.tbd ${TK_MAX_UNDEFINED}
              -exported_symbol _ext_main
      DEPENDS ${deps} ${objects} ${stubs}/libSystem.tbd ${stubs}/libc++.tbd ${stubs}/MaxAudioAPI.tbd
      COMMAND_EXPAND_LISTS VERBATIM
      COMMENT "linking the ${arch} slice of ${class}")
    list(APPEND slices ${slice})
  endforeach()
  string(MAKE_C_IDENTIFIER "${class}" ident)
  string(REPLACE "~" "-tilde" bundle_id "${class}")
  string(REGEX REPLACE "[^A-Za-z0-9.-]" "-" bundle_id "${bundle_id}")
  set(TK_BUNDLE_EXECUTABLE "${class}")
  set(TK_BUNDLE_IDENTIFIER "org.tildekit.${bundle_id}")
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/package/Info.plist.in
                 ${CMAKE_CURRENT_BINARY_DIR}/plist/${stem}.plist @ONLY)
  add_custom_command(OUTPUT ${bundle}/Contents/MacOS/${class}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bundle}/Contents/MacOS
    COMMAND ${TK_LIPO} -create ${slices} -output ${bundle}/Contents/MacOS/${class}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_BINARY_DIR}/plist/${stem}.plist
            ${bundle}/Contents/Info.plist
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/package/PkgInfo
            ${bundle}/Contents/PkgInfo
    DEPENDS ${slices} ${CMAKE_CURRENT_BINARY_DIR}/plist/${stem}.plist
            ${CMAKE_CURRENT_SOURCE_DIR}/package/PkgInfo
    VERBATIM COMMENT "the bundle ${class}.mxo")
  add_custom_target(${stem}_bundle ALL DEPENDS ${bundle}/Contents/MacOS/${class})
endfunction()

find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_target(max_externals ALL)
foreach(line IN LISTS TK_CLASSES)
  tk_class_entry("${line}" entry)
  set(class ${entry_class})
  set(stem ${entry_stem})
  foreach(arch IN LISTS TK_MAX_ARCHS)
    foreach(lib_folder IN LISTS entry_folders)
      string(REPLACE "/" "_" lib "tkmac_${lib_folder}_${arch}")
      file(GLOB lib_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${lib_folder}/*.cpp)
      if(lib_sources AND NOT TARGET ${lib})
        tk_mac_objects(${lib} ${arch} ${lib_sources})
      endif()
    endforeach()
    tk_mac_objects(${stem}_${arch} ${arch} ${entry_sources})
    target_include_directories(${stem}_${arch} PRIVATE ${entry_dir})
  endforeach()
  tk_mac_bundle(${class} ${TK_MAX_DIR} ${stem} "${entry_folders}")
  add_dependencies(max_externals ${stem}_bundle)
  if(TK_TESTS)
    # both slices, the one export, the imports, the signature, Info.plist
    add_test(NAME max.bundle.${class}
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/max/check_bundle.py
                     ${TK_MAX_DIR}/${class}.mxo ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
endforeach()

# maxprobe~, the adapter test's class, in a folder of its own (never packaged)
if(TK_TESTS)
  foreach(arch IN LISTS TK_MAX_ARCHS)
    tk_mac_objects(maxprobe_tilde_${arch} ${arch} ${CMAKE_SOURCE_DIR}/tests/max/probe/maxprobe.cpp)
  endforeach()
  tk_mac_bundle(maxprobe~ ${CMAKE_BINARY_DIR}/max/test-probe maxprobe_tilde "")
endif()
