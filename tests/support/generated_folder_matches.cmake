# Runs GENERATOR with OUT as its argument, after the options in GENERATOR_OPTIONS if given, and
# fails unless OUT and COMMITTED hold the same files matching PATTERN (searched below each folder),
# byte for byte. HINT says how to regenerate.
# README.md files are written by hand, never by a generator, and are not compared.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${GENERATOR} ${GENERATOR_OPTIONS} ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${status}")
endif()

file(GLOB_RECURSE generated RELATIVE ${OUT} ${OUT}/${PATTERN})
file(GLOB_RECURSE committed RELATIVE ${COMMITTED} ${COMMITTED}/${PATTERN})
list(FILTER committed EXCLUDE REGEX "(^|/)README\\.md$")
list(SORT generated)
list(SORT committed)
if(NOT generated STREQUAL committed)
  message(FATAL_ERROR "file lists differ\n generated: ${generated}\n committed: ${committed}")
endif()

# Qt's rasteriser picks its blending code by what the processor offers, so a picture drawn on
# another machine may differ in the last bit of a pixel's edge: a PNG whose pixels are all within
# one level of 255 of the committed ones is the same picture. Anything else must match exactly.
set(differing "")
foreach(name IN LISTS generated)
  file(SHA256 ${OUT}/${name} fresh)
  file(SHA256 ${COMMITTED}/${name} stored)
  if(NOT fresh STREQUAL stored)
    set(pixels_apart 1)
    if(name MATCHES "\\.png$")
      execute_process(COMMAND compare -metric AE -fuzz 0.5% ${OUT}/${name} ${COMMITTED}/${name} null:
                      RESULT_VARIABLE compare_status ERROR_VARIABLE pixels_apart OUTPUT_QUIET)
      string(STRIP "${pixels_apart}" pixels_apart)
    endif()
    if(NOT pixels_apart STREQUAL "0")
      list(APPEND differing ${name})
    endif()
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "regenerated files differ from the committed ones: ${differing}\n${HINT}")
endif()
