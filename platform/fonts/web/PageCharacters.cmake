# Writes OUTPUT, the web engine's list of the characters the page's faces hold, from
# TEXT, the list of texts the build cuts the faces to. The web build's engine and the
# desktop build's test of it both take it from here.
function(platform_web_page_characters text output)
  file(READ ${text} FACE_TEXT)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${text})
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/page_characters.cpp.in ${output} @ONLY)
endfunction()
