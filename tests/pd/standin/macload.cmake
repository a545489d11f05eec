# tk_pd_macload: the Pd stand-in (pd_standin.cpp) with the Mach-O loader of
# the Max stand-in (hosts/max/standin/macho.cpp), built for this machine (the
# Pd build's tests) or for aarch64 (the Pd build for arm64, run under
# qemu-aarch64); macho_pd.cpp binds the imports from the lists the macOS
# externals were linked against (hosts/pd/pd.def, hosts/max/darwin/*.txt).
include(${CMAKE_SOURCE_DIR}/hosts/max/names.cmake)
tk_read_names(${CMAKE_SOURCE_DIR}/hosts/pd/pd.def "" pd_names)
set(inc "")
foreach(name IN LISTS pd_names)
  string(REGEX REPLACE "[ \t]+DATA$" "" name "${name}")
  string(APPEND inc "{\"_${name}\", address(&${name})},\n")
endforeach()
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/macho/macho_pd_names.inc.new "${inc}")
configure_file(${CMAKE_CURRENT_BINARY_DIR}/macho/macho_pd_names.inc.new
               ${CMAKE_CURRENT_BINARY_DIR}/macho/macho_pd_names.inc COPYONLY)
set(inc "")
foreach(kind LIBSYSTEM LIBCXX)
  string(TOLOWER ${kind} library)
  foreach(name IN LISTS TK_${kind}_NAMES)
    string(APPEND inc "{\"${name}\", Library::${library}},\n")
  endforeach()
endforeach()
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/macho/macho_pd_runtime.inc.new "${inc}")
configure_file(${CMAKE_CURRENT_BINARY_DIR}/macho/macho_pd_runtime.inc.new
               ${CMAKE_CURRENT_BINARY_DIR}/macho/macho_pd_runtime.inc COPYONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/hosts/pd/pd.def)
set(standin ${CMAKE_SOURCE_DIR}/tests/pd/standin)
set(loader ${CMAKE_SOURCE_DIR}/hosts/max/standin)
add_executable(tk_pd_macload ${standin}/load_externals.cpp ${standin}/pd_standin.cpp
               ${standin}/macho_pd.cpp ${loader}/macho.cpp ${loader}/macho_darwin.cpp)
target_include_directories(tk_pd_macload PRIVATE ${CMAKE_SOURCE_DIR}
                           ${CMAKE_CURRENT_BINARY_DIR}/macho)
target_include_directories(tk_pd_macload SYSTEM PRIVATE ${PD_INCLUDE_DIR})
target_compile_options(tk_pd_macload PRIVATE ${TK_WARNINGS})
target_link_libraries(tk_pd_macload PRIVATE ${CMAKE_DL_LIBS})
