# The faces the program's text is drawn with where a system has none of its own: Debian's
# IPA and Motoya faces, cut down by tools/web_fonts.py to the characters the windows show,
# for the web page (woff2) and for the Windows program (TrueType).

# Debian's own Python, where its fonttools and brotli are, ahead of any other on the path.
find_program(PIYOPOKO_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_program(PIYOPOKO_PYTHON python3 NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# Stops the configure step when that Python cannot import `modules` (as an import
# statement lists them), naming what to install.
function(piyopoko_require_python modules install)
  execute_process(COMMAND ${PIYOPOKO_PYTHON} -c "import ${modules}"
    RESULT_VARIABLE lacks OUTPUT_QUIET ERROR_QUIET)
  if(lacks)
    message(FATAL_ERROR "${PIYOPOKO_PYTHON} cannot import ${modules}: install ${install}")
  endif()
endfunction()

# Sets, in the caller, one entry a face in each of:
#   carried_faces         NAME=FAMILY=SOURCE, as the font tools take them
#   carried_face_sources  Debian's file of the face
#   carried_face_names    the file name of the face cut down
#   carried_face_families its family on the page and in the program
#   carried_face_stand_ins the family the windows ask for, which it stands in for
function(piyopoko_carried_faces)
  set(faces)
  set(sources)
  set(names)
  set(families)
  set(stand_ins)
  foreach(face IN ITEMS
      "piyopoko-gothic|Piyopoko Gothic|IPAGothic|ipag.ttf|opentype/ipafont-gothic"
      "piyopoko-pgothic|Piyopoko PGothic|IPAPGothic|ipagp.ttf|opentype/ipafont-gothic"
      "piyopoko-maru|Piyopoko Maru|MotoyaLMaru|MTLmr3m.ttf|truetype/motoya-l-maruberi")
    string(REPLACE "|" ";" face "${face}")
    list(GET face 0 name)
    list(GET face 1 family)
    list(GET face 2 stand_in)
    list(GET face 3 file)
    list(GET face 4 folder)
    find_file(PIYOPOKO_FONT_${name} ${file} PATHS /usr/share/fonts/${folder}
      NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    list(APPEND faces "${name}=${family}=${PIYOPOKO_FONT_${name}}")
    list(APPEND sources ${PIYOPOKO_FONT_${name}})
    list(APPEND names ${name})
    list(APPEND families "${family}")
    list(APPEND stand_ins ${stand_in})
  endforeach()
  set(carried_faces "${faces}" PARENT_SCOPE)
  set(carried_face_sources "${sources}" PARENT_SCOPE)
  set(carried_face_names "${names}" PARENT_SCOPE)
  set(carried_face_families "${families}" PARENT_SCOPE)
  set(carried_face_stand_ins "${stand_ins}" PARENT_SCOPE)
endfunction()
