# brevan_library(<name> [DEPS <targets>...])
#   A static library of every .cpp/.h under the calling folder (subfolders included).
#   Sources include each other from src/: #include "platform/model/Record.h".
function(brevan_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources MATCHES "\\.cpp")
    # A folder that holds no code yet still links, so its dependents need not know.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src ${BREVAN_GENERATED_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${BREVAN_GENERATED_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_compile_definitions(${name} PUBLIC QT_NO_KEYWORDS)
endfunction()

# brevan_test(<name> [WEBENGINE] [DEPS <targets>...])
#   One test program of every *.cpp in the calling folder, each GoogleTest case a CTest test.
#   Tests that need Qt WebEngine carry the CTest label "webengine" (the sanitized run leaves them
#   out): the whole program with WEBENGINE; otherwise the files whose name holds "Web" and ends in
#   "Test.cpp", which are built as a second program test_<name>_web.
function(brevan_test name)
  cmake_parse_arguments(ARG "WEBENGINE" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(ARG_WEBENGINE)
    _brevan_test_program(${name} ${name} webengine "${sources}" "${ARG_DEPS}")
    return()
  endif()
  set(web_pattern "/[^/]*Web[^/]*Test\\.cpp$")
  set(web_sources ${sources})
  list(FILTER web_sources INCLUDE REGEX "${web_pattern}")
  list(FILTER sources EXCLUDE REGEX "${web_pattern}")
  _brevan_test_program(${name} ${name} "" "${sources}" "${ARG_DEPS}")
  if(web_sources)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    _brevan_test_program(${name}_web ${name} webengine "${web_sources};${headers}" "${ARG_DEPS}")
  endif()
endfunction()

function(_brevan_test_program target prefix label sources deps)
  if(NOT sources MATCHES "\\.cpp")
    return()
  endif()
  add_executable(test_${target} ${sources})
  target_link_libraries(test_${target} PRIVATE brevan_test_support ${deps})
  target_compile_options(test_${target} PRIVATE -Wall -Wextra -Werror=unused-result)
  set(timeout 120)
  if(BREVAN_SANITIZE)
    set(timeout 300) # instrumented code runs a few times slower
  endif()
  set(labels "")
  if(label)
    set(labels LABELS ${label})
  endif()
  gtest_discover_tests(test_${target}
    DISCOVERY_MODE PRE_TEST
    TEST_PREFIX "${prefix}."
    PROPERTIES
      TIMEOUT ${timeout}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      ${labels})
endfunction()

# brevan_bench(<name> [DEPS <targets>...]): built with the tests, run by hand. The sources are
# the *.cpp of the calling folder (bench/<name>/CMakeLists.txt), or of its subfolder <name>.
function(brevan_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(bench_${name} ${sources})
  target_link_libraries(bench_${name} PRIVATE benchmark::benchmark ${ARG_DEPS})
endfunction()
