# Writes the service worker from its template (web/sw.js): the files it keeps, and a
# version made from their contents, so that a change to any of them makes a new worker.
# Run with cmake -P, given WEB_DIR, TEMPLATE, OUTPUT and FILES (comma-separated, relative
# to WEB_DIR; "./" is the page itself, kept as index.html is).
string(REPLACE "," ";" files "${FILES}")
set(contents "")
set(quoted "")
foreach(file IN LISTS files)
  if(file STREQUAL "./")
    set(path ${WEB_DIR}/index.html)
  else()
    set(path ${WEB_DIR}/${file})
  endif()
  file(SHA256 ${path} hash)
  string(APPEND contents "${hash} ${file}\n")
  list(APPEND quoted "\"${file}\"")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 PIYOPOKO_WEB_VERSION)
list(JOIN quoted ", " PIYOPOKO_WEB_FILES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
