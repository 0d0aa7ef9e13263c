# Signing what goes out of the Windows build, when `make windows SIGN_P12=… SIGN_PASS=…`
# names a certificate: tools/windows_sign.sh reads both from the environment, so that the
# password is never written into the build. Which certificate signs (none, or the file
# and its checksum) is kept in a stamp that changes only when that does, so a new
# certificate re-signs without a new link, and the same one signs once.
set(signing_stamp ${CMAKE_BINARY_DIR}/signing/identity)
add_custom_target(signing_identity
  COMMAND ${PROJECT_SOURCE_DIR}/tools/windows_sign.sh --identity ${signing_stamp}
  BYPRODUCTS ${signing_stamp} VERBATIM)

# Makes `output` from `input`, signed when a certificate is given, else a plain copy;
# `target` names the step, and `depends` what input comes from.
function(piyopoko_signed_copy target input output depends)
  add_custom_command(OUTPUT ${output}
    COMMAND ${PROJECT_SOURCE_DIR}/tools/windows_sign.sh ${input} ${output}
    DEPENDS ${depends} ${input} ${signing_stamp} ${PROJECT_SOURCE_DIR}/tools/windows_sign.sh VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output})
  add_dependencies(${target} signing_identity)
endfunction()
