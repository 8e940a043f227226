# cmake -DFOLDER=... -DSHIPPED=a;b/c;... -P program_folder.cmake: fails when FOLDER holds a file
# that is not in SHIPPED, such as a test or a tool built into it by mistake.
file(GLOB_RECURSE present RELATIVE ${FOLDER} ${FOLDER}/*)
set(extra ${present})
list(REMOVE_ITEM extra ${SHIPPED})
if(extra)
  message(FATAL_ERROR "Not shipped, yet in ${FOLDER}: ${extra}")
endif()
set(missing ${SHIPPED})
list(REMOVE_ITEM missing ${present})
if(missing)
  message(FATAL_ERROR "Shipped, yet not in ${FOLDER}: ${missing}")
endif()
message(STATUS "${FOLDER} holds what ships and nothing else")
