# Installing as a desktop program (binary, menu entry, icons, AppStream metadata,
# manual page, copyright) and a Debian package of the same files, made by CPack.
include(GNUInstallDirs)

# The desktop id. The menu entry and metainfo are named after it, the icons carry it
# as their name, and the program sets it as its window class (ui/main.cpp), which is
# how docks match a window to its menu entry.
set(PIYOPOKO_APP_ID io.github.piyopoko.piyopoko)
set(PIYOPOKO_ICON_SIZES 16 22 24 32 48 64 128 256)
set(PIYOPOKO_DATA ${PROJECT_SOURCE_DIR}/data)
set(PIYOPOKO_GENERATED ${PROJECT_BINARY_DIR}/packaging)

# Whatever the umask of the one who installs or packages, directories get 0755.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# [SECTION] Files made by the build

set(generated_files)
foreach(size IN LISTS PIYOPOKO_ICON_SIZES)
  set(icon_dir ${PIYOPOKO_GENERATED}/icons/hicolor/${size}x${size}/apps)
  add_custom_command(OUTPUT ${icon_dir}/${PIYOPOKO_APP_ID}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    COMMAND app_icon ${size} ${icon_dir}/${PIYOPOKO_APP_ID}.png
    DEPENDS app_icon
    COMMENT "Icon ${size}x${size} from the apple's pixel art" VERBATIM)
  list(APPEND generated_files ${icon_dir}/${PIYOPOKO_APP_ID}.png)
endforeach()

# Manual pages and changelogs ship compressed to the maximum, without a timestamp,
# so that the same sources make the same package.
find_program(GZIP_PROGRAM gzip REQUIRED)
foreach(name piyopoko.1 changelog)
  add_custom_command(OUTPUT ${PIYOPOKO_GENERATED}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PIYOPOKO_DATA}/${name} ${PIYOPOKO_GENERATED}/${name}
    COMMAND ${GZIP_PROGRAM} -9nf ${PIYOPOKO_GENERATED}/${name}
    DEPENDS ${PIYOPOKO_DATA}/${name} VERBATIM)
  list(APPEND generated_files ${PIYOPOKO_GENERATED}/${name}.gz)
endforeach()
add_custom_target(desktop_files ALL DEPENDS ${generated_files})

# [SECTION] Install rules

# Debian's hardening for what gets installed: a read-only relocation table after start.
target_link_options(piyopoko PRIVATE LINKER:-z,relro LINKER:-z,now)
install(TARGETS piyopoko RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PIYOPOKO_DATA}/${PIYOPOKO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PIYOPOKO_DATA}/${PIYOPOKO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PIYOPOKO_GENERATED}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PIYOPOKO_GENERATED}/piyopoko.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PIYOPOKO_DATA}/copyright ${PIYOPOKO_GENERATED}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# [SECTION] The Debian package

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME piyopoko)
set(CPACK_PACKAGE_VENDOR "${PIYOPOKO_PUBLISHER}")
# To be replaced by a real address and home page once the project has a public home.
set(CPACK_PACKAGE_CONTACT "The piyopoko developers <maintainers@piyopoko.invalid>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/piyopoko/piyopoko)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "addition drill with apples for young children")
# CPack puts the summary first and indents these lines as the control file wants.
set(CPACK_PACKAGE_DESCRIPTION "An addition drill for children of four to seven. A green board shows a
problem as red and green apples, and the child drags number tiles with the
mouse into five boxes to write the sum. A smiling cat greets each finished
sum. All on-screen text is Japanese; the game uses no files, no settings and
no network.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries; the fonts are looked up by name at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-motoya-l-maruberi")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
