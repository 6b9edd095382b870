# Windows resources for Orvane's programs: the icon and the version information, from
# packaging/windows/resources.rc.in. Does nothing on other systems.
if(WIN32)
  enable_language(RC)
endif()

# Compiles a resource script for TARGET into it, describing the program as DESCRIPTION.
function(orvane_add_windows_resources target description)
  if(NOT WIN32)
    return()
  endif()
  set(icon ${PROJECT_SOURCE_DIR}/packaging/windows/orvane.ico)
  set(file_name ${target}${CMAKE_EXECUTABLE_SUFFIX})
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/resources.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  # The resource compiler copies the icon into the program, so a new icon rebuilds it.
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${icon})
endfunction()
