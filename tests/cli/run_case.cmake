# Runs PROGRAM with ARGS in an environment of ENV alone (both "|"-separated) and checks its
# exit code against EXIT and its output against the expressions STDOUT and STDERR.
# The sanitizers' settings of a sanitizer run are kept, so that their suppressions still apply.
string(REPLACE "|" ";" args "${ARGS}")
string(REPLACE "|" ";" environment "${ENV}")
foreach(variable ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS)
  if(DEFINED ENV{${variable}})
    list(APPEND environment "${variable}=$ENV{${variable}}")
  endif()
endforeach()

execute_process(COMMAND env -i ${environment} ${PROGRAM} ${args}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
# Qt's note about a missing runtime folder is not the program's output.
string(REGEX REPLACE "QStandardPaths: XDG_RUNTIME_DIR not set[^\n]*\n" "" err "${err}")

set(failures "")
if(NOT code STREQUAL EXIT)
  string(APPEND failures "exit code ${code}, expected ${EXIT}\n")
endif()
if(NOT out MATCHES "${STDOUT}")
  string(APPEND failures "standard output does not match ${STDOUT}\n")
endif()
if(NOT err MATCHES "${STDERR}")
  string(APPEND failures "standard error does not match ${STDERR}\n")
endif()
list(JOIN args " " shown)
if(failures)
  message(FATAL_ERROR "${PROGRAM} ${shown}\n${failures}--- stdout:\n${out}--- stderr:\n${err}")
endif()
