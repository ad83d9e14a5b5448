# Build conventions shared by every target of the project.
include_guard(GLOBAL)

option(VAXO_BUILD_APP "Build the Qt program" ON)
option(VAXO_BUILD_TESTS "Build the tests" ON)
option(VAXO_BUILD_BENCH "Build the benchmarks" OFF)
option(VAXO_BUILD_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
option(VAXO_SANITIZE "Build everything with AddressSanitizer and UBSan" OFF)
option(VAXO_WERROR "Treat compiler warnings as errors" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
endif()

# Everything the program loads lives in one folder, as in the installed program.
set(VAXO_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${VAXO_BIN_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${VAXO_BIN_DIR})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

# Both calculation libraries carry the same symbols and live in one process:
# nothing leaks out but the extern "C" entry points, every module binds its own
# symbols first, and no STB_GNU_UNIQUE object can be shared between them.
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
add_compile_options(-Wall -Wextra)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fno-gnu-unique>)
endif()
if(VAXO_WERROR)
  add_compile_options(-Werror)
endif()
add_link_options(-Wl,--as-needed)

if(VAXO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Link options of a module that other modules load with dlopen.
function(vaxo_module target)
  target_link_options(${target} PRIVATE -Wl,-Bsymbolic -Wl,-Bsymbolic-functions)
  set_target_properties(${target} PROPERTIES PREFIX "" BUILD_RPATH "$ORIGIN")
endfunction()

# Sources of a target from folders, so that new files join without CMake edits.
function(vaxo_glob_sources out_var)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(APPEND result ${found})
  endforeach()
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()

# Embeds every file of the given folders into target as named raw-data
# resources. The resource name is the file name upper-cased with "." -> "_".
function(vaxo_embed_resources target)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS LIST_DIRECTORIES false ${dir}/*)
    list(FILTER found EXCLUDE REGEX "/\\.[^/]*$")
    list(APPEND files ${found})
  endforeach()
  list(SORT files)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
  set(listfile ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.list)
  string(REPLACE ";" "\n" files_text "${files}")
  file(GENERATE OUTPUT ${listfile} CONTENT "${files_text}\n")
  add_custom_command(OUTPUT ${out}
    COMMAND vaxo_embed ${listfile} ${out}
    DEPENDS vaxo_embed ${listfile} ${files}
    COMMENT "Embedding resources of ${target}" VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
