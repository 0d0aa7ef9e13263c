# The web page (make web): the program built to WebAssembly and the page around it: the
# page's own files (web/), its fonts cut down to the characters it shows, its icons, the
# fonts' licences and a service worker stamped with what it keeps. All of it lands in
# PIYOPOKO_WEB_DIR with relative paths only, ready for any static host.
set(PIYOPOKO_WEB_DIR ${CMAKE_BINARY_DIR}/web CACHE PATH "Where the page is put together")
set(PIYOPOKO_APP_ICON "" CACHE FILEPATH "The desktop build's tools/app_icon, which draws the icons")
if(NOT EXISTS "${PIYOPOKO_APP_ICON}")
  message(FATAL_ERROR "PIYOPOKO_APP_ICON must name the desktop build's tools/app_icon: build it first (make web does)")
endif()

set(web ${PIYOPOKO_WEB_DIR})
set(shell ${PROJECT_SOURCE_DIR}/web)
set(program ${CMAKE_CURRENT_BINARY_DIR}/program)  # the linked program, before the page takes it in
set(kept_files "./")  # what the service worker keeps, relative to the page

include(${PROJECT_SOURCE_DIR}/cmake/CarriedFaces.cmake)

# [SECTION] The program

# Asyncify lets the loop block in the backend's waitEvent. Only the way there from main
# may suspend: main, the application's run and loop (whatever of them the optimiser has
# not folded into main) and the wait; not the dispatch, painting and timers of a move
# taken within the sleep. Asyncify left to itself would also make every function with an
# indirect call able to, for 40 % more code. No handler ever waits, so nothing else is on
# the stack when the program sleeps.
set(asyncify_only ${CMAKE_CURRENT_BINARY_DIR}/asyncify_only.json)
file(WRITE ${asyncify_only}
  [=[["main", "__original_main", "platform::Application::run*", "platform::Application::loop*", "*WebBackend::waitEvent*"]]=])
set_target_properties(piyopoko PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${program} LINK_DEPENDS ${asyncify_only})
# What the bench's floor (bench/web/floor) is linked with too, to be started as the page starts its program.
set(web_program_options
  -sENVIRONMENT=web -sFILESYSTEM=0 -sMALLOC=emmalloc -sALLOW_MEMORY_GROWTH
  -sMODULARIZE -sINVOKE_RUN=0 -sEXPORTED_RUNTIME_METHODS=callMain -sDYNAMIC_EXECUTION=0 -sTEXTDECODER=2)
target_link_options(piyopoko PRIVATE ${web_program_options} -sEXPORT_NAME=createPiyopoko
  -sASYNCIFY -sASYNCIFY_IMPORTS=webDeskSleep -sASYNCIFY_ONLY=@${asyncify_only})
add_custom_command(OUTPUT ${web}/piyopoko.wasm
  COMMAND ${CMAKE_COMMAND} -E copy ${program}/piyopoko.wasm ${web}/piyopoko.wasm
  DEPENDS piyopoko VERBATIM)
list(APPEND kept_files piyopoko.wasm)

# [SECTION] The page's own files

# The page with its style sheet and scripts, the program's among them, written in.
add_custom_command(OUTPUT ${web}/index.html
  COMMAND ${PIYOPOKO_PYTHON} ${PROJECT_SOURCE_DIR}/tools/web_page.py ${shell}/index.html ${web}/index.html
    ${shell}/style.css ${shell}/program_code.js ${shell}/page.js ${program}/piyopoko.js
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/web_page.py ${shell}/index.html ${shell}/style.css ${shell}/program_code.js
    ${shell}/page.js piyopoko
  COMMENT "The page, its style sheet and scripts written in" VERBATIM)
add_custom_command(OUTPUT ${web}/manifest.webmanifest
  COMMAND ${CMAKE_COMMAND} -E copy ${shell}/manifest.webmanifest ${web}/manifest.webmanifest
  DEPENDS ${shell}/manifest.webmanifest VERBATIM)
list(APPEND kept_files index.html manifest.webmanifest)

# [SECTION] Fonts

piyopoko_require_python("fontTools.subset, brotli" "fonttools and python3-brotli (tools/deps.sh web)")
piyopoko_carried_faces()
set(font_files)
foreach(name IN LISTS carried_face_names)
  list(APPEND font_files ${web}/fonts/${name}.woff2)
  list(APPEND kept_files fonts/${name}.woff2)
endforeach()
add_custom_command(OUTPUT ${font_files}
  COMMAND ${CMAKE_COMMAND} -E env PYTHONDONTWRITEBYTECODE=1
    ${PIYOPOKO_PYTHON} ${PROJECT_SOURCE_DIR}/tools/web_fonts.py
    ${shell}/page_text.txt ${shell}/index.html ${shell}/manifest.webmanifest ${web}/fonts ${carried_faces}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/web_fonts.py ${shell}/page_text.txt ${shell}/index.html
    ${shell}/manifest.webmanifest ${carried_face_sources}
  COMMENT "The page's fonts, cut down to the characters it shows" VERBATIM)

# [SECTION] Icons, from the apple's pixel art

set(icon_files)
foreach(icon IN ITEMS icon-192:192 icon-512:512 maskable-512:512:maskable)
  string(REPLACE ":" ";" icon ${icon})
  list(POP_FRONT icon name size)  # what is left: maskable, or nothing
  add_custom_command(OUTPUT ${web}/icons/${name}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${web}/icons
    COMMAND ${PIYOPOKO_APP_ICON} ${size} ${web}/icons/${name}.png ${icon}
    DEPENDS ${PIYOPOKO_APP_ICON} VERBATIM)
  list(APPEND icon_files ${web}/icons/${name}.png)
  list(APPEND kept_files icons/${name}.png)
endforeach()

# [SECTION] The fonts' licences, with the page but not kept offline

include(${PROJECT_SOURCE_DIR}/cmake/LicenceTexts.cmake)
piyopoko_licence_texts(${web}/licences ${shell}/licences/README.txt licence_files)

# [SECTION] The service worker

set(page_outputs)
foreach(file IN LISTS kept_files)
  if(NOT file STREQUAL "./")
    list(APPEND page_outputs ${web}/${file})
  endif()
endforeach()
string(REPLACE ";" "," kept_list "${kept_files}")
add_custom_command(OUTPUT ${web}/sw.js
  COMMAND ${CMAKE_COMMAND} -DWEB_DIR=${web} -DTEMPLATE=${shell}/sw.js -DOUTPUT=${web}/sw.js
    -DFILES=${kept_list} -P ${PROJECT_SOURCE_DIR}/cmake/WebWorker.cmake
  DEPENDS ${shell}/sw.js ${PROJECT_SOURCE_DIR}/cmake/WebWorker.cmake ${page_outputs}
  COMMENT "The service worker, versioned by what it keeps" VERBATIM)

add_custom_target(web ALL DEPENDS ${web}/sw.js ${licence_files})

# [SECTION] The bench's floor, with its own page, beside the page and not in it

add_subdirectory(${PROJECT_SOURCE_DIR}/bench/web/floor ${CMAKE_BINARY_DIR}/bench/web/floor)
