# The licence texts that go out with the page and with the Windows program, each copied
# from where Debian keeps it into `folder`, beside `readme`, which says what they cover:
# the fonts' own, the Apache licence they name, and any further "name|folder|file"
# entries given after `out_var` (the Windows program's own licence). Sets `out_var` to
# the copied files, the readme first.
function(piyopoko_licence_texts folder readme out_var)
  set(copied ${folder}/README.txt)
  add_custom_command(OUTPUT ${folder}/README.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${readme} ${folder}/README.txt
    DEPENDS ${readme} VERBATIM)
  foreach(text IN ITEMS ${ARGN}
      "fonts-ipafont-gothic.copyright.txt|/usr/share/doc/fonts-ipafont-gothic|copyright"
      "fonts-motoya-l-maruberi.copyright.txt|/usr/share/doc/fonts-motoya-l-maruberi|copyright"
      "Apache-2.0.txt|/usr/share/common-licenses|Apache-2.0")
    string(REPLACE "|" ";" text "${text}")
    list(GET text 0 name)
    list(GET text 1 from)
    list(GET text 2 file)
    string(MAKE_C_IDENTIFIER ${name} variable)
    find_file(PIYOPOKO_LICENCE_${variable} ${file} PATHS ${from} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    add_custom_command(OUTPUT ${folder}/${name}
      COMMAND ${CMAKE_COMMAND} -E copy ${PIYOPOKO_LICENCE_${variable}} ${folder}/${name}
      DEPENDS ${PIYOPOKO_LICENCE_${variable}} VERBATIM)
    list(APPEND copied ${folder}/${name})
  endforeach()
  set(${out_var} ${copied} PARENT_SCOPE)
endfunction()
