# Builds OUT from SOURCE with LEVELGEN and fails unless it matches the COMMITTED level file.
get_filename_component(folder ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${LEVELGEN} ${SOURCE} ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "levelgen failed on ${SOURCE}: ${status}")
endif()
file(SHA256 ${OUT} fresh)
file(SHA256 ${COMMITTED} stored)
if(NOT fresh STREQUAL stored)
  message(FATAL_ERROR "${COMMITTED} is not what ${SOURCE} gives; "
                      "build the regenerate_content target and commit the result")
endif()
