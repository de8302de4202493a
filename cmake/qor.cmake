# The standard headers most sources include, parsed once per build into a
# precompiled header instead of once per source (QOR_PCH, on by default).
set(QOR_PCH_STANDARD <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem>
    <fstream> <functional> <limits> <map> <memory> <optional> <span> <sstream> <string> <string_view>
    <utility> <vector>)

# qor_pch(<target> <model>): <target> takes the precompiled header of <model>
# (both built with the same flags and definitions).
function(qor_pch target model)
  if(QOR_PCH)
    target_precompile_headers(${target} REUSE_FROM ${model})
  endif()
endfunction()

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
  qor_pch(qor_${folder} qor_pch_sources)
  set_property(GLOBAL APPEND PROPERTY QOR_LIBRARIES qor_${folder})
endfunction()

# qor_test(<folder> [PARTS <n>] [LIBS <target> ...])
# One test program per folder of tests/, built from every .cpp in it and run by
# CTest; with PARTS, CTest runs it as n tests of its own, each a share of its
# cases (GoogleTest's shards), so that a long program runs side by side.
function(qor_test folder)
  cmake_parse_arguments(ARG "" "PARTS" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${folder} ${sources})
  target_link_libraries(test_${folder} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(test_${folder} PRIVATE
    QOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QOR_RUNTIME_DIR="${QOR_RUNTIME_DIR}")
  qor_pch(test_${folder} qor_pch_essais)
  # Under the address sanitizer an allocation beyond 1 GiB stops the test: a
  # reader that sizes a table from a damaged count fails loudly.
  set(environnement
    "QOR_RUNTIME_DIR=${QOR_RUNTIME_DIR};ASAN_OPTIONS=max_allocation_size_mb=1024:allocator_may_return_null=0")
  if(NOT ARG_PARTS)
    add_test(NAME ${folder} COMMAND test_${folder} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${folder} PROPERTIES ENVIRONMENT "${environnement}")
    return()
  endif()
  foreach(i RANGE 1 ${ARG_PARTS})
    math(EXPR indice "${i} - 1")
    add_test(NAME ${folder}_${i} COMMAND test_${folder} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    # The long parts first: CTest starts the tests of highest cost first.
    set_tests_properties(${folder}_${i} PROPERTIES COST 1000 ENVIRONMENT
      "${environnement};GTEST_TOTAL_SHARDS=${ARG_PARTS};GTEST_SHARD_INDEX=${indice}")
  endforeach()
endfunction()

# qor_pch_modele(<name> [GTEST]): the target whose precompiled header the
# libraries (qor_pch_sources) or the test programs (qor_pch_essais, with
# GoogleTest and the tests' definitions) reuse.
function(qor_pch_modele name)
  if(NOT QOR_PCH)
    return()
  endif()
  cmake_parse_arguments(ARG "GTEST" "" "" ${ARGN})
  set(vide ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  file(WRITE ${vide} "")
  add_library(${name} OBJECT ${vide})
  if(ARG_GTEST)
    target_link_libraries(${name} PRIVATE GTest::gtest)
    target_compile_definitions(${name} PRIVATE
      QOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QOR_RUNTIME_DIR="${QOR_RUNTIME_DIR}")
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> ${QOR_PCH_STANDARD})
  else()
    target_precompile_headers(${name} PRIVATE ${QOR_PCH_STANDARD})
  endif()
endfunction()
