# Runs artgen into OUT and fails unless OUT and ASSETS hold the same files with the same bytes;
# the hand-written README.md of each folder is the only file artgen does not write.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${ARTGEN} ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "artgen failed: ${status}")
endif()

file(GLOB_RECURSE generated RELATIVE ${OUT} ${OUT}/*)
file(GLOB_RECURSE committed RELATIVE ${ASSETS} ${ASSETS}/*)
list(FILTER committed EXCLUDE REGEX "(^|/)README\\.md$")
list(SORT generated)
list(SORT committed)
if(NOT generated STREQUAL committed)
  message(FATAL_ERROR "file lists differ\n generated: ${generated}\n committed: ${committed}")
endif()

set(differing "")
foreach(name IN LISTS generated)
  file(SHA256 ${OUT}/${name} fresh)
  file(SHA256 ${ASSETS}/${name} stored)
  if(NOT fresh STREQUAL stored)
    list(APPEND differing ${name})
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "regenerated files differ from the committed ones: ${differing}\n"
                      "run artgen with the assets folder as its output and commit the result")
endif()
