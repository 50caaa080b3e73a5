# Shared build helpers: every area library, test binary and tool is declared through these.

set(TEMBREL_WARNINGS -Wall -Wextra)
if(TEMBREL_WERROR)
  list(APPEND TEMBREL_WARNINGS -Werror)
endif()
if(TEMBREL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

set(TEMBREL_PACKAGE_SOURCE_ROOT ${CMAKE_SOURCE_DIR}/assets)

# The shared recordings the tests measure: the folder named by TEMBREL_DATA_DIR when it is set at
# configuration, else ../shared/data beside the project when it is there.
if(DEFINED ENV{TEMBREL_DATA_DIR})
  set(TEMBREL_TEST_DATA_DIR $ENV{TEMBREL_DATA_DIR})
elseif(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/../shared/data)
  set(TEMBREL_TEST_DATA_DIR ${CMAKE_SOURCE_DIR}/../shared/data)
endif()
set(TEMBREL_TEST_ENVIRONMENT "TEMBREL_PACKAGE_ROOT=${TEMBREL_PACKAGE_SOURCE_ROOT}")
if(TEMBREL_TEST_DATA_DIR)
  list(APPEND TEMBREL_TEST_ENVIRONMENT "TEMBREL_DATA_DIR=${TEMBREL_TEST_DATA_DIR}")
endif()
list(APPEND TEMBREL_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
     "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan.supp")

# tembrel_library(<name> DIRS <dir>... [LINKS <target>...])
# A static library made of every .cpp directly inside the given folders (relative to src/).
function(tembrel_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LINKS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${TEMBREL_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# tembrel_test(<name> [LINKS <target>...])
# One GoogleTest binary made of every .cpp below the calling folder, registered with CTest.
function(tembrel_test name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${TEMBREL_WARNINGS})
  target_link_libraries(${name} PRIVATE tembrel_test_support ${ARG_LINKS} GTest::gtest GTest::gmock GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  # A test that waits for ever (a FIFO opened without O_NONBLOCK, say) fails instead of stalling the run.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${TEMBREL_TEST_ENVIRONMENT}" TIMEOUT 600)
endfunction()

# tembrel_executable(<name> SOURCES <file>... [LINKS <target>...])
function(tembrel_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${TEMBREL_WARNINGS})
  target_compile_definitions(${name} PRIVATE TEMBREL_PACKAGE_SOURCE_ROOT="${TEMBREL_PACKAGE_SOURCE_ROOT}")
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
endfunction()

# Adds every direct subfolder of <dir> that has a CMakeLists.txt.
function(tembrel_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt AND NOT child MATCHES "/tests/support$")
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# tembrel_benchmark(<name> SOURCES <file>... [LINKS <target>...]): a Google Benchmark binary in bench-bin/.
function(tembrel_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${TEMBREL_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench-bin)
endfunction()

# tembrel_fuzzer(<name> SOURCES <file>... [LINKS <target>...]): a libFuzzer binary in fuzz-bin/, built
# by the "fuzzers" target of a clang build configured with TEMBREL_BUILD_FUZZ.
if(TEMBREL_BUILD_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined)
  add_link_options(-fsanitize=address,undefined)
  add_custom_target(fuzzers)
endif()
function(tembrel_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz-bin)
  add_dependencies(fuzzers ${name})
endfunction()
