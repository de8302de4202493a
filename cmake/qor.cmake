# qor_library(<folder> [DEPENDS <folder> ...])
# One static library per source folder, built from every .cpp in it.
# The library is named qor_<folder>; its headers are included as "<folder>/X.hpp".
function(qor_library folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS;SYSTEM" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A folder whose first source is still to come.
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/vide.cpp)
    file(WRITE ${sources} "")
  endif()
  add_library(qor_${folder} STATIC ${sources})
  target_include_directories(qor_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  foreach(dep IN LISTS ARG_DEPENDS)
    target_link_libraries(qor_${folder} PUBLIC qor_${dep})
  endforeach()
  if(ARG_SYSTEM)
    target_link_libraries(qor_${folder} PUBLIC ${ARG_SYSTEM})
  endif()
  set_property(GLOBAL APPEND PROPERTY QOR_LIBRARIES qor_${folder})
endfunction()

# qor_test(<folder> [LIBS <target> ...])
# One test program per folder of tests/, built from every .cpp in it and run by CTest.
function(qor_test folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${folder} ${sources})
  target_link_libraries(test_${folder} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(test_${folder} PRIVATE
    QOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QOR_RUNTIME_DIR="${QOR_RUNTIME_DIR}")
  add_test(NAME ${folder} COMMAND test_${folder} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  # Under the address sanitizer an allocation beyond 1 GiB stops the test: a
  # reader that sizes a table from a damaged count fails loudly.
  set_tests_properties(${folder} PROPERTIES ENVIRONMENT
    "QOR_RUNTIME_DIR=${QOR_RUNTIME_DIR};ASAN_OPTIONS=max_allocation_size_mb=1024:allocator_may_return_null=0")
endfunction()
