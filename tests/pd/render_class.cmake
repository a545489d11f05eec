# Runs every render case of one class (cases named "<class>" or "<class>.<what>").
# INEXACT=1: externals of another architecture that compute differently,
# compared within a part in 10^4 where a case has no tolerance of its own.
execute_process(COMMAND ${COMPARE} list OUTPUT_VARIABLE names OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REPLACE "\n" ";" names "${names}")
set(extra "")
if(INEXACT)
  set(extra inexact)
endif()
set(ran 0)
foreach(name IN LISTS names)
  if(name STREQUAL CLASS OR name MATCHES "^${CLASS}\\.")
    execute_process(COMMAND ${COMPARE} render ${name} ${PD} ${PD_DIR} ${PLUGINS} ${WORK} ${extra}
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${name}: Pd and the stand-in host disagree")
    endif()
    math(EXPR ran "${ran} + 1")
  endif()
endforeach()
if(ran EQUAL 0)
  message(FATAL_ERROR "no render case for ${CLASS}")
endif()
