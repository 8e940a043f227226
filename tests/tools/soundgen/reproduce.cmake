# Runs SOUNDGEN into OUT and fails unless every cue it writes is in CONTENT with the same bytes,
# and CONTENT holds no WAV file that SOUNDGEN no longer makes.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${SOUNDGEN} ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "soundgen failed: ${status}")
endif()

file(GLOB generated RELATIVE ${OUT} ${OUT}/*.wav)
file(GLOB committed RELATIVE ${CONTENT} ${CONTENT}/*.wav)
list(SORT generated)
list(SORT committed)
if(NOT generated STREQUAL committed)
  message(FATAL_ERROR "cue lists differ\n generated: ${generated}\n committed: ${committed}")
endif()

set(differing "")
foreach(name IN LISTS generated)
  file(SHA256 ${OUT}/${name} fresh)
  file(SHA256 ${CONTENT}/${name} stored)
  if(NOT fresh STREQUAL stored)
    list(APPEND differing ${name})
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "regenerated cues differ from the committed ones: ${differing}\n"
                      "build the regenerate_content target and commit the result")
endif()
