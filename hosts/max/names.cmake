# The names a macOS external of ours may import, read from the lists that
# also make the Windows import libraries: TK_MAXAPI_NAMES and TK_MAXAUDIO_NAMES
# from the .def files, TK_LIBSYSTEM_NAMES and TK_LIBCXX_NAMES from darwin/*.txt,
# each with Darwin's leading underscore. The macOS link (macos.cmake) and the
# stand-in's Mach-O loader (standin/) both use them.
set(TK_MAX_HOST_DIR ${CMAKE_CURRENT_LIST_DIR})
function(tk_read_names file prefix out)
  file(STRINGS ${file} lines)
  set(names "")
  set(in_exports FALSE)
  foreach(l IN LISTS lines)
    string(STRIP "${l}" l)
    if(l STREQUAL "" OR l MATCHES "^[;#]")
      continue()
    endif()
    if(file MATCHES "\\.def$")
      if(l STREQUAL "EXPORTS")
        set(in_exports TRUE)
        continue()
      endif()
      if(NOT in_exports)
        continue()
      endif()
    endif()
    list(APPEND names "${prefix}${l}")
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()
tk_read_names(${TK_MAX_HOST_DIR}/MaxAPI.def "_" TK_MAXAPI_NAMES)
tk_read_names(${TK_MAX_HOST_DIR}/MaxAudio.def "_" TK_MAXAUDIO_NAMES)
tk_read_names(${TK_MAX_HOST_DIR}/darwin/libSystem.txt "" TK_LIBSYSTEM_NAMES)
tk_read_names(${TK_MAX_HOST_DIR}/darwin/libc++.txt "" TK_LIBCXX_NAMES)
# a change to a list configures again (the stubs and the loader's table follow it)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${TK_MAX_HOST_DIR}/MaxAPI.def ${TK_MAX_HOST_DIR}/MaxAudio.def
  ${TK_MAX_HOST_DIR}/darwin/libSystem.txt ${TK_MAX_HOST_DIR}/darwin/libc++.txt)

# tk_write_tbd(<file> <install name> <current> <compatibility> <names>): a
# text-based description (version 4) of a library offering <names> to both
# macOS architectures, rewritten only when it changes.
function(tk_write_tbd file install_name current compatibility names)
  set(text "--- !tapi-tbd\ntbd-version: 4\ntargets: [ x86_64-macos, arm64-macos ]\n")
  string(APPEND text "install-name: '${install_name}'\ncurrent-version: ${current}\n")
  string(APPEND text "compatibility-version: ${compatibility}\nexports:\n")
  string(APPEND text "  - targets: [ x86_64-macos, arm64-macos ]\n    symbols: [ ")
  list(JOIN names ", " joined)
  string(APPEND text "${joined} ]\n...\n")
  file(WRITE ${file}.new "${text}")
  configure_file(${file}.new ${file} COPYONLY)
endfunction()
