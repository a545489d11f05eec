# Every class (and buffer~) as a Pd external for macOS (toolchains/macos.cmake,
# the Max build's Darwin toolchain): <class>.d_fat in ${TK_PD_DIR}, one
# universal Mach-O bundle with an arm64 slice (macOS 11 and later, ad-hoc
# signed by the linker) and an x86_64 one (10.13 and later).
#
# Each source is compiled once per architecture (object libraries with their
# own --target) and each slice linked by ld64.lld: Pd's operations stay
# undefined by name (-U, one per name of pd.def), found in the Pd program when
# it loads the external, as Pd's own externals find them; libSystem and libc++
# come from the stubs of hosts/max/darwin's lists. Any other name fails the
# link. An external exports its setup function and nothing else; the slices
# carry no debugging entries (-S).
find_program(TK_LD64 NAMES ld64.lld-14 ld64.lld REQUIRED)
find_program(TK_LIPO NAMES llvm-lipo-14 llvm-lipo REQUIRED)
set(TK_PD_MAC_ARCHS arm64 x86_64)
set(TK_PD_MAC_TRIPLE_arm64 arm64-apple-macos11)
set(TK_PD_MAC_TRIPLE_x86_64 x86_64-apple-macos10.13)
set(TK_PD_MAC_MINOS_arm64 11.0)
set(TK_PD_MAC_MINOS_x86_64 10.13)
set(TK_PD_MAC_SLICES ${CMAKE_BINARY_DIR}/slices)

include(${CMAKE_SOURCE_DIR}/hosts/max/names.cmake)
set(stubs ${CMAKE_CURRENT_BINARY_DIR}/stubs)
tk_write_tbd(${stubs}/libSystem.tbd /usr/lib/libSystem.B.dylib 1311 1 "${TK_LIBSYSTEM_NAMES}")
tk_write_tbd(${stubs}/libc++.tbd /usr/lib/libc++.1.dylib 1300 1 "${TK_LIBCXX_NAMES}")
# pd.def's names, Darwin's leading underscore added (its DATA marks dropped)
tk_read_names(${CMAKE_CURRENT_SOURCE_DIR}/pd.def "_" pd_names)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/pd.def)
set(TK_PD_UNDEFINED "")
foreach(name IN LISTS pd_names)
  string(REGEX REPLACE "[ \t]+DATA$" "" name "${name}")
  list(APPEND TK_PD_UNDEFINED -U ${name})
endforeach()

# the link of a slice, but for its output, objects and export
foreach(arch IN LISTS TK_PD_MAC_ARCHS)
  set(TK_PD_MAC_LINK_${arch} ${TK_LD64} -arch ${arch} -platform_version macos
      ${TK_PD_MAC_MINOS_${arch}} 11.0 -bundle -dead_strip -S ${stubs}/libSystem.tbd
      ${stubs}/libc++.tbd ${TK_PD_UNDEFINED})
endforeach()

# tk_pd_mac_objects(<target> <arch> sources...): an object library for one slice.
function(tk_pd_mac_objects target arch)
  add_library(${target} OBJECT ${ARGN})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_include_directories(${target} SYSTEM PRIVATE ${PD_INCLUDE_DIR})
  target_compile_options(${target} PRIVATE --target=${TK_PD_MAC_TRIPLE_${arch}} ${TK_WARNINGS}
                         $<$<STREQUAL:${arch},x86_64>:${TK_CODE_ALIGN}>
                         ${TK_PD_COMPILE})
  # libc++'s templates (std::string) instantiated in the external itself,
  # not taken from the system's libc++
  target_compile_definitions(${target} PRIVATE _LIBCPP_DISABLE_EXTERN_TEMPLATE)
endfunction()

foreach(arch IN LISTS TK_PD_MAC_ARCHS)
  tk_pd_mac_objects(tkpdhost_${arch} ${arch} ${CMAKE_CURRENT_SOURCE_DIR}/pd_host.cpp
                    ${TK_COMMON_SOURCES} ${CMAKE_SOURCE_DIR}/buffers/buffers.cpp)
endforeach()

# tk_pd_mac_external(<class> <source folder> <shared folders> [extra sources...])
function(tk_pd_mac_external class dir folders)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(APPEND sources ${ARGN})
  string(REPLACE "~" "_tilde" stem ${class})
  set(slices "")
  foreach(arch IN LISTS TK_PD_MAC_ARCHS)
    tk_pd_mac_objects(${stem}_pd_${arch} ${arch} ${sources})
    target_include_directories(${stem}_pd_${arch} PRIVATE ${dir})
    target_compile_definitions(${stem}_pd_${arch} PRIVATE TK_SETUP_NAME=${stem}_setup)
    set(objects $<TARGET_OBJECTS:${stem}_pd_${arch}> $<TARGET_OBJECTS:tkpdhost_${arch}>)
    set(deps ${stem}_pd_${arch} tkpdhost_${arch})
    foreach(folder IN LISTS folders)
      string(REPLACE "/" "_" lib "tkpdmac_${folder}_${arch}")
      file(GLOB lib_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
      if(lib_sources AND NOT TARGET ${lib})
        tk_pd_mac_objects(${lib} ${arch} ${lib_sources})
      endif()
      if(TARGET ${lib})
        list(APPEND objects $<TARGET_OBJECTS:${lib}>)
        list(APPEND deps ${lib})
      endif()
    endforeach()
    # the signature's identifier is the output's file name: the class
    set(slice ${TK_PD_MAC_SLICES}/${arch}/${stem}/${class})
    add_custom_command(OUTPUT ${slice}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${TK_PD_MAC_SLICES}/${arch}/${stem}
      COMMAND ${TK_PD_MAC_LINK_${arch}} -o ${slice} ${objects} -exported_symbol _${stem}_setup
      DEPENDS ${deps} ${objects} ${stubs}/libSystem.tbd ${stubs}/libc++.tbd
      COMMAND_EXPAND_LISTS VERBATIM
      COMMENT "linking the ${arch} slice of the Pd external ${class}")
    list(APPEND slices ${slice})
  endforeach()
  set(out ${TK_PD_DIR}/${class}.d_fat)
  add_custom_command(OUTPUT ${out}
    COMMAND ${TK_LIPO} -create ${slices} -output ${out}
    DEPENDS ${slices} VERBATIM COMMENT "the Pd external ${class}.d_fat")
  add_custom_target(${stem}_pd ALL DEPENDS ${out})
  add_dependencies(pd_externals ${stem}_pd)
  set(help ${CMAKE_SOURCE_DIR}/pd/help/${class}-help.pd)
  if(EXISTS ${help})
    configure_file(${help} ${TK_PD_DIR}/${class}-help.pd COPYONLY)
  endif()
endfunction()

set(TK_PD_CLASSES "")
foreach(line IN LISTS TK_CLASSES)
  tk_class_entry("${line}" entry)
  tk_pd_mac_external(${entry_class} ${entry_dir} "${entry_folders}")
  list(APPEND TK_PD_CLASSES ${entry_class})
endforeach()
# buffer~, taking libsndfile from its library at run time (sndfile_loader.cpp)
tk_pd_mac_external(buffer~ ${CMAKE_CURRENT_SOURCE_DIR}/buffer ""
                   ${CMAKE_CURRENT_SOURCE_DIR}/sndfile_loader.cpp)
list(APPEND TK_PD_CLASSES buffer~)
foreach(arch IN LISTS TK_PD_MAC_ARCHS)
  target_include_directories(buffer_tilde_pd_${arch} SYSTEM PRIVATE
                             ${CMAKE_CURRENT_BINARY_DIR}/sndfile)
endforeach()

# A source calling a Pd operation that pd.def does not list and a C library
# function that the Darwin lists do not: link_refuses.sh links it as a slice
# is linked and wants the link refused for exactly those two names (the Pd
# build's test pd.macos.link_refuses runs it).
if(TK_TESTS)
  tk_pd_mac_objects(tkpd_forbidden x86_64 ${CMAKE_SOURCE_DIR}/tests/pd/macos_forbidden.cpp)
  add_dependencies(pd_externals tkpd_forbidden)
  list(JOIN TK_PD_MAC_LINK_x86_64 " " link)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/link_refuses.sh CONTENT "#!/bin/sh
out=$(${link} -o ${CMAKE_BINARY_DIR}/forbidden.bundle $<TARGET_OBJECTS:tkpd_forbidden> \
      -exported_symbol _tkforbidden_setup 2>&1) && { echo \"the link was not refused\"; exit 1; }
status=0
for name in _sys_vgui _getenv; do
  printf '%s\\n' \"$out\" | grep -q \"undefined symbol: $name\" || { echo \"$name was not refused\"; status=1; }
done
n=$(printf '%s\\n' \"$out\" | grep -c 'undefined symbol')
[ \"$n\" -eq 2 ] || { printf '%s\\n' \"$out\"; echo \"$n names refused, not 2\"; status=1; }
[ $status -eq 0 ] && echo 'the link refused _sys_vgui and _getenv, and nothing else'
exit $status
")
endif()
