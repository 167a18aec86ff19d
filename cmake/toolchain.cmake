if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Lexora needs clang 19 or newer: g++ 12 miscompiles its coroutines. "
                      "Use ./run.sh or `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# A precompiled header without its build time, so that ccache can reuse what includes it.
add_compile_options(-Xclang -fno-pch-timestamp)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# libstdc++ 12 trips this warning inside its own stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=lld-19)

if(LEXORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
else()
  add_compile_options(-ffunction-sections -fdata-sections)
  # All of the code a journey runs stays resident, and so do the relocations the loader reads at start:
  # identical functions are kept once, and relocations packed (a megabyte less of each).
  add_link_options(LINKER:--gc-sections LINKER:--as-needed LINKER:--icf=safe LINKER:-z,pack-relative-relocs)
  option(LEXORA_CODE_PROFILE "Record the order in which functions first run, for the code's layout" OFF)
  if(LEXORA_CODE_PROFILE)
    add_compile_options(-fsanitize-coverage=func,trace-pc-guard)
  endif()
endif()

# The functions a journey runs, laid out together in the order they first ran, so that a scene faults in
# the pages of its own code and not those of the code it does not run (scripts/order_code.sh).
function(lexora_order_code target)
  if(NOT LEXORA_SANITIZE AND NOT LEXORA_CODE_PROFILE)
    set(order ${PROJECT_SOURCE_DIR}/cmake/code_order.txt)
    target_link_options(${target} PRIVATE LINKER:--symbol-ordering-file=${order} LINKER:--no-warn-symbol-ordering)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${order})
  endif()
endfunction()


# The standard headers nearly every file includes, compiled once per library.
set(LEXORA_PCH <algorithm> <chrono> <coroutine> <cstdint> <functional> <map> <memory> <optional>
    <string> <string_view> <unordered_map> <utility> <variant> <vector>)

# Gives a target an include path on which only the named folders of src/ can be found.
function(lexora_limit_includes target)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  foreach(folder IN LISTS ARGN)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PRIVATE ${root})
endfunction()

# The shared layers, bottom first: each sees only those before it.
set(LEXORA_LAYERS engine sdk utility framework kit)

# A shared layer: a library that sees the layers below it and itself.
function(lexora_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES")
  add_library(lexora_${name} STATIC ${arg_SOURCES})
  list(FIND LEXORA_LAYERS ${name} index)
  list(SUBLIST LEXORA_LAYERS 0 ${index} below)
  lexora_limit_includes(lexora_${name} ${below} ${name})
  target_precompile_headers(lexora_${name} PRIVATE ${LEXORA_PCH})
  list(TRANSFORM below PREPEND lexora_)
  target_link_libraries(lexora_${name} PUBLIC ${below})
endfunction()

# A feature: sees every shared layer, itself, and of every other feature only its api/ folder.
# LEXORA_FEATURES must list them all before the first is declared. A feature made of sub-folders
# declares itself with no SOURCES and lets each sub-folder add its own with target_sources.
function(lexora_feature name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES")
  add_library(lexora_${name} STATIC ${arg_SOURCES})
  lexora_limit_includes(lexora_${name} ${LEXORA_LAYERS} ${name})
  target_precompile_headers(lexora_${name} PRIVATE ${LEXORA_PCH})
  set(root ${PROJECT_BINARY_DIR}/include/lexora_${name})
  foreach(other IN LISTS LEXORA_FEATURES)
    if(NOT other STREQUAL name)
      file(MAKE_DIRECTORY ${root}/${other})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${other}/api ${root}/${other}/api SYMBOLIC)
    endif()
  endforeach()
  target_link_libraries(lexora_${name} PUBLIC lexora_kit)
endfunction()
