# Runs the program and each tool, in an empty folder, with command lines that ask for the usage or
# hold a mistake. The usage goes to standard output with status 0; a mistake (an unknown option, a
# file or folder name that begins with "-") ends at once with an error on standard error and a
# non-zero status. Nothing is written, and no window waits for a user (a time limit stops one).
#
# -DVARNUK=, -DCASES=, -DSNAPSHOTS= the three executables; -DWORKING_DIRECTORY= the empty folder.

# Each case: the arguments (separated by "|"), then "usage" or the text the error must hold.
set(cases
  "--help=usage"
  "-h=usage"
  "--bogus=Unknown option 'bogus'"
  "-bogus=Unknown option 'bogus'"
  "--strict|--bogus|x=bogus"
  "--|-out=begins with \"-\": -out"
  "--|--help=begins with \"-\": --help")

file(REMOVE_RECURSE ${WORKING_DIRECTORY})
file(MAKE_DIRECTORY ${WORKING_DIRECTORY})
set(failures "")
foreach(program IN ITEMS ${VARNUK} ${CASES} ${SNAPSHOTS})
  get_filename_component(name ${program} NAME_WE)
  foreach(case IN LISTS cases)
    string(FIND "${case}" "=" at)
    string(SUBSTRING "${case}" 0 ${at} arguments)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${case}" ${at} -1 expected)
    string(REPLACE "|" ";" arguments "${arguments}")
    execute_process(COMMAND ${program} ${arguments} WORKING_DIRECTORY ${WORKING_DIRECTORY}
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 30)
    list(JOIN arguments " " shown)
    set(run "${name} ${shown}")
    if(expected STREQUAL "usage")
      if(NOT status STREQUAL "0")
        list(APPEND failures "${run}: status ${status}, expected 0")
      endif()
      if(NOT out MATCHES "^usage: ${name}")
        list(APPEND failures "${run}: standard output \"${out}\", expected the usage")
      endif()
      if(NOT err STREQUAL "")
        list(APPEND failures "${run}: standard error \"${err}\", expected nothing")
      endif()
    else()
      if(NOT status MATCHES "^[1-9][0-9]*$")
        list(APPEND failures "${run}: status ${status}, expected an error status")
      endif()
      if(NOT out STREQUAL "")
        list(APPEND failures "${run}: standard output \"${out}\", expected nothing")
      endif()
      string(FIND "${err}" "${name}: " named)
      string(FIND "${err}" "${expected}" found)
      if(named EQUAL -1 OR found EQUAL -1)
        list(APPEND failures "${run}: standard error \"${err}\", expected \"${name}: ...${expected}\"")
      endif()
    endif()
    file(GLOB written LIST_DIRECTORIES true ${WORKING_DIRECTORY}/* ${WORKING_DIRECTORY}/.*)
    if(written)
      list(APPEND failures "${run}: wrote ${written}")
      file(REMOVE_RECURSE ${written})
    endif()
  endforeach()
endforeach()
if(failures)
  list(JOIN failures "\n" report)
  message(FATAL_ERROR "${report}")
endif()
