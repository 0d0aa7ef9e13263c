# The Windows program (make windows): piyopoko.exe for 64-bit Windows 10 and 11, linked
# statically into one file, its resources and the faces it carries inside, signed when a
# certificate is given; a zip of it with the licence texts, and an MSI that installs both,
# all in PIYOPOKO_WINDOWS_DIR.
enable_language(RC)
set(PIYOPOKO_WINDOWS_DIR ${CMAKE_BINARY_DIR}/windows CACHE PATH "Where the program, its zip and its MSI are put")
set(PIYOPOKO_APP_ICON "" CACHE FILEPATH "The desktop build's tools/app_icon, which draws the icon")
if(NOT EXISTS "${PIYOPOKO_APP_ICON}")
  message(FATAL_ERROR "PIYOPOKO_APP_ICON must name the desktop build's tools/app_icon: build it first (make windows does)")
endif()
set(out ${PIYOPOKO_WINDOWS_DIR})
include(${PROJECT_SOURCE_DIR}/cmake/CarriedFaces.cmake)

# No DLL beside the program: the C and C++ runtimes and winpthreads go inside it. Sections
# nothing calls are dropped, and the symbols stay out of the shipped file.
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-static -static-libgcc -static-libstdc++ -Wl,--gc-sections)
if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_link_options(-s)
endif()

# [SECTION] The faces the program carries: the web page's, as TrueType

set(faces_dir ${CMAKE_BINARY_DIR}/carried_faces)
piyopoko_require_python("fontTools.subset" "fonttools (tools/deps.sh windows)")
piyopoko_carried_faces()
set(face_files)
set(PLATFORM_WIN32_FACES)
foreach(name family stand_in IN ZIP_LISTS carried_face_names carried_face_families carried_face_stand_ins)
  list(APPEND face_files ${faces_dir}/${name}.ttf)
  list(APPEND PLATFORM_WIN32_FACES "${stand_in}|${family}|${faces_dir}/${name}.ttf")
endforeach()
add_custom_command(OUTPUT ${face_files}
  COMMAND ${CMAKE_COMMAND} -E env PYTHONDONTWRITEBYTECODE=1
    ${PIYOPOKO_PYTHON} ${PROJECT_SOURCE_DIR}/tools/windows_fonts.py ${PROJECT_SOURCE_DIR}/web/page_text.txt ${faces_dir} ${carried_faces}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/windows_fonts.py ${PROJECT_SOURCE_DIR}/tools/web_fonts.py
    ${PROJECT_SOURCE_DIR}/web/page_text.txt ${carried_face_sources}
  COMMENT "The carried faces, cut down to the characters the windows show" VERBATIM)
add_custom_target(carried_faces DEPENDS ${face_files})
set(PLATFORM_WIN32_FACES_TARGET carried_faces)

add_subdirectory(game)
add_subdirectory(pictures)
add_subdirectory(platform)
add_subdirectory(ui)

# [SECTION] The program, its icon, manifest and version

set(icon_dir ${CMAKE_BINARY_DIR}/icon)
set(icon_pictures)
# 20 and 40 are what 125 % asks for, of the small icon and of the large one.
set(icon_sizes 16 20 24 32 40 48 64 256)
foreach(size IN LISTS icon_sizes)
  add_custom_command(OUTPUT ${icon_dir}/apple-${size}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    COMMAND ${PIYOPOKO_APP_ICON} ${size} ${icon_dir}/apple-${size}.png
    DEPENDS ${PIYOPOKO_APP_ICON} VERBATIM)
  list(APPEND icon_pictures ${icon_dir}/apple-${size}.png)
endforeach()
# icoutils' icotool packs the small sizes as bitmaps, which every reader of icons takes,
# with as few bits as the picture's colours need (its edges are wholly opaque or clear,
# so nothing is lost), and 256 as PNG, as Windows keeps it.
find_program(PIYOPOKO_ICOTOOL icotool REQUIRED)
list(POP_BACK icon_pictures icon_256)
add_custom_command(OUTPUT ${icon_dir}/piyopoko.ico
  COMMAND ${PIYOPOKO_ICOTOOL} --create --output=${icon_dir}/piyopoko.ico ${icon_pictures} --raw=${icon_256}
  DEPENDS ${icon_pictures} ${icon_256} VERBATIM)
add_custom_target(program_icon DEPENDS ${icon_dir}/piyopoko.ico)

set(PROGRAM_ID piyopoko)
set(PROGRAM_TITLE "ぴよぽこ")
# What Task Manager and the file's properties list it as.
set(PROGRAM_DESCRIPTION "${PROGRAM_TITLE}")
set(PROGRAM_VERSION ${PROJECT_VERSION})
set(PROGRAM_VERSION4 ${PROJECT_VERSION}.0)
string(REPLACE "." "," PROGRAM_VERSION_COMMAS ${PROGRAM_VERSION4})
set(PROGRAM_ICON ${icon_dir}/piyopoko.ico)
platform_win32_resources(piyopoko)
add_dependencies(piyopoko program_icon)
# A GUI program: no console window comes up with it. Linked beside the build; what goes
# out is the copy in PIYOPOKO_WINDOWS_DIR, signed there when a certificate is given.
set_target_properties(piyopoko PROPERTIES WIN32_EXECUTABLE ON RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/program)
include(${PROJECT_SOURCE_DIR}/cmake/WindowsSigning.cmake)
piyopoko_signed_copy(program_signed $<TARGET_FILE:piyopoko> ${out}/piyopoko.exe piyopoko)

# [SECTION] The zip: the program and the licence texts

include(${PROJECT_SOURCE_DIR}/cmake/LicenceTexts.cmake)
piyopoko_licence_texts(${CMAKE_BINARY_DIR}/licences ${PROJECT_SOURCE_DIR}/windows/README.txt licence_files
  "LICENSE.txt|${PROJECT_SOURCE_DIR}|LICENSE")
set(zip ${out}/piyopoko-${PROJECT_VERSION}-windows-x64.zip)
set(staged ${CMAKE_BINARY_DIR}/zip/piyopoko)
add_custom_command(OUTPUT ${zip}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CMAKE_BINARY_DIR}/zip
  COMMAND ${CMAKE_COMMAND} -E make_directory ${staged}/licences
  COMMAND ${CMAKE_COMMAND} -E copy ${out}/piyopoko.exe ${staged}/piyopoko.exe
  COMMAND ${CMAKE_COMMAND} -E copy ${licence_files} ${staged}/licences/
  COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}/zip ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip piyopoko
  DEPENDS program_signed ${out}/piyopoko.exe ${licence_files} VERBATIM)
add_custom_target(windows_zip ALL DEPENDS ${zip})

# [SECTION] The MSI: the same program and texts, for many machines at once

include(${PROJECT_SOURCE_DIR}/cmake/WindowsInstaller.cmake)

# [SECTION] The bench's floor under Wine: a bare Win32 program showing the board

add_subdirectory(bench/win32_floor)

# [SECTION] Tests, as Windows programs for Wine

add_subdirectory(tests/windows)
