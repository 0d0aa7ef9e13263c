# The MSI (make windows): piyopoko-VERSION-x64.msi in PIYOPOKO_WINDOWS_DIR, built with
# Debian's wixl from windows/piyopoko.wxs around the program as it goes out (signed, when
# it is) and the licence texts, then signed itself. Included by cmake/Windows.cmake.
find_program(PIYOPOKO_WIXL wixl)
if(NOT PIYOPOKO_WIXL)
  message(FATAL_ERROR "no wixl, which builds the MSI: tools/deps.sh windows installs it")
endif()

set(msi_dir ${CMAKE_BINARY_DIR}/msi)
set(msi_licences ${msi_dir}/licences)
set(msi_unsigned ${msi_dir}/piyopoko.msi)
set(msi ${out}/piyopoko-${PROJECT_VERSION}-x64.msi)
add_custom_command(OUTPUT ${msi_unsigned}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${msi_licences}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${msi_licences}
  COMMAND ${CMAKE_COMMAND} -E copy ${licence_files} ${msi_licences}/
  COMMAND ${PROJECT_SOURCE_DIR}/tools/windows_msi.sh ${msi_unsigned} ${PROJECT_VERSION} ${out}/piyopoko.exe
    ${PROGRAM_ICON} ${msi_licences} ${PIYOPOKO_PUBLISHER}
  DEPENDS program_signed ${out}/piyopoko.exe ${PROGRAM_ICON} ${licence_files}
    ${PROJECT_SOURCE_DIR}/tools/windows_msi.sh ${PROJECT_SOURCE_DIR}/windows/piyopoko.wxs VERBATIM)
piyopoko_signed_copy(windows_msi ${msi_unsigned} ${msi} ${msi_unsigned})
