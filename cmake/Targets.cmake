# How this project's targets are put together. Sources are found by folder, so a new file needs no entry anywhere.

# Only library headers are precompiled: they never change, so the result stays in the cache.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
function(arpg_add_precompiled_header name)
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_link_libraries(${name} PRIVATE PkgConfig::jsoncpp)
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <chrono> <cmath> <cstdint> <cstring> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <json/json.h>
    ${ARGN})
  get_target_property(headers ${name} PRECOMPILE_HEADERS)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum
       CONTENT "${headers} ${fmt_VERSION} ${jsoncpp_VERSION} ${GTest_VERSION}")
endfunction()
arpg_add_precompiled_header(precompiled)
arpg_add_precompiled_header(precompiled_tests <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(precompiled_tests PRIVATE GTest::gmock)

# Gives `target` the sources below `folder`, except a main.cpp, which belongs to a program of its own.
function(arpg_add_sources target folder precompiled_header)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources})
  arpg_use_precompiled_header(${target} ${precompiled_header})
endfunction()

function(arpg_use_precompiled_header target precompiled_header)
  target_precompile_headers(${target} REUSE_FROM ${precompiled_header})
  target_link_libraries(${target} PRIVATE PkgConfig::jsoncpp)
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
endfunction()

# A folder with a main.cpp: a library that tests can link, and a program around it.
function(arpg_add_tool library program folder)
  add_library(${library} STATIC)
  arpg_add_sources(${library} ${folder} precompiled)
  target_link_libraries(${library} PUBLIC ${ARGN})
  add_executable(${program} ${folder}/main.cpp)
  target_link_libraries(${program} PRIVATE ${library})
endfunction()
