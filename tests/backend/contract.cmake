# backend_contract_program(NAME TARGET): the seam's contract as one program over the
# backend NAME, by its factory's name (platform_backend_factory). For the desktop's
# tests and the Windows build's alike.
function(backend_contract_program backend target)
  platform_backend_factory(${backend} factory)
  set(dir ${PROJECT_SOURCE_DIR}/tests/backend)
  add_executable(${target} ${dir}/backend_contract_test.cpp ${dir}/contract_instance.cpp)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${target} PRIVATE BACKEND_FACTORY=${factory} BACKEND_NAME="${backend}")
  target_link_libraries(${target} PRIVATE platform_backend_${backend})
endfunction()
