# What a build for another system (`make windows`) takes from the build machine, since Debian
# packages these for the build machine only.

# The header-only libraries, through a folder of their own folders: /usr/include as a whole would
# bring the build machine's C library before the target's.
set(ORVANE_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${ORVANE_HOST_HEADERS})
foreach(folder nlohmann CLI)
  file(CREATE_LINK /usr/include/${folder} ${ORVANE_HOST_HEADERS}/${folder} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json CLI11::CLI11 PROPERTIES
                      INTERFACE_INCLUDE_DIRECTORIES ${ORVANE_HOST_HEADERS})

# GoogleTest, built for the target from Debian's sources.
if(ORVANE_BUILD_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()

# Every program in one folder, as it is installed: Windows looks for a program's DLLs beside it
# first, and Qt for its plugins. MinGW's C++ runtime goes there too, for every program that links
# it as a DLL (orvane-cli.exe, shipped on its own as well, has it inside).
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(ORVANE_MINGW_RUNTIME)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
  endif()
  list(APPEND ORVANE_MINGW_RUNTIME ${path})
endforeach()
file(COPY ${ORVANE_MINGW_RUNTIME} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
