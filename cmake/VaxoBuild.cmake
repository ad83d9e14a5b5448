# Build conventions shared by every target of the project.
include_guard(GLOBAL)

option(VAXO_BUILD_APP "Build the Qt program" ON)
option(VAXO_BUILD_TESTS "Build the tests" ON)
option(VAXO_BUILD_BENCH "Build the benchmarks" OFF)
option(VAXO_BUILD_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
option(VAXO_SANITIZE "Build everything with AddressSanitizer and UBSan" OFF)
option(VAXO_WERROR "Treat compiler warnings as errors" OFF)
option(VAXO_UNITY "Compile the sources of a target in batches (unity build)" ON)
# Every batch compiles again the inline code of the headers its sources
# share: two batches of 16 tests took a quarter more than one of 32.
set(VAXO_UNITY_BATCH 32 CACHE STRING "Source files per unity batch")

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
# Stand-ins that only the tests may find, away from the program's folder.
set(VAXO_STANDIN_DIR ${CMAKE_BINARY_DIR}/test-standins)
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

# The sanitized test programs are large: LLVM's linker links them several
# times faster than the default one, and the links stand at the end of the
# build where nothing else runs beside them.
option(VAXO_LLD "Link with LLVM's linker where the compiler can use it" ON)
if(VAXO_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld VAXO_HAVE_LLD)
  if(VAXO_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# GCC's checks of every member access (null pointer, alignment, dynamic
# type) took a third of the sanitized build's compile time, which decides
# whether a fresh build and its tests fit CI on two cores. They find little
# the rest does not: a null access still stops under the address sanitizer,
# a misaligned one is harmless on the machines the program runs on, and the
# clang fuzz build (fuzz/) keeps every check, the dynamic type's among them.
# The check of pointer arithmetic that wraps was a tenth of the code of a
# test batch and about 7 % of the build's compile time; the access such
# arithmetic leads to stops under the address sanitizer all the same.
if(VAXO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined
                      -fno-sanitize=vptr,alignment,null,pointer-overflow)
  add_link_options(-fsanitize=address,undefined)
endif()

# Link options of a module that other modules load with dlopen. Hidden
# visibility alone still exports the instantiations of the standard library's
# templates (its namespace is declared visible); the version script keeps
# only the extern "C" entry points, whose names all begin with a capital
# letter, while C++ names begin with "_Z".
set(VAXO_EXPORTS_SCRIPT ${CMAKE_BINARY_DIR}/vaxo_exports.map)
file(WRITE ${VAXO_EXPORTS_SCRIPT} "{\n  global: [A-Z]*;\n  local: *;\n};\n")
function(vaxo_module target)
  target_link_options(${target} PRIVATE -Wl,-Bsymbolic -Wl,-Bsymbolic-functions
                      -Wl,--version-script=${VAXO_EXPORTS_SCRIPT})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${VAXO_EXPORTS_SCRIPT})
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
# EXCLUDE names sub-folders left out; LISTS adds list files written at build
# time (one file a line), with the outputs they depend on in DEPENDS.
function(vaxo_embed_resources target)
  cmake_parse_arguments(E "" "" "EXCLUDE;LISTS;DEPENDS" ${ARGN})
  set(files)
  foreach(dir IN LISTS E_UNPARSED_ARGUMENTS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS LIST_DIRECTORIES false ${dir}/*)
    list(FILTER found EXCLUDE REGEX "/\\.[^/]*$")
    foreach(ex IN LISTS E_EXCLUDE)
      list(FILTER found EXCLUDE REGEX "^${dir}/${ex}/")
    endforeach()
    list(APPEND files ${found})
  endforeach()
  list(SORT files)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
  set(listfile ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.list)
  string(REPLACE ";" "\n" files_text "${files}")
  file(GENERATE OUTPUT ${listfile} CONTENT "${files_text}\n")
  add_custom_command(OUTPUT ${out}
    COMMAND vaxo_embed ${listfile} ${E_LISTS} ${out}
    DEPENDS vaxo_embed ${listfile} ${files} ${E_LISTS} ${E_DEPENDS}
    COMMENT "Embedding resources of ${target}" VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()

# Layers see only the headers of the layers below them: each folder of
# sources gets an include root of its own that holds just that folder, at the
# path the code spells it with ("calc/engine", "shared", "app"). A target
# links the layers it may use and so gets their roots and no others.
set(VAXO_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include)
function(vaxo_include_root name source_dir spelled out_var)
  set(root ${VAXO_INCLUDE_ROOT}/${name})
  get_filename_component(parent ${root}/${spelled} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT IS_SYMLINK ${root}/${spelled})
    file(CREATE_LINK ${source_dir} ${root}/${spelled} SYMBOLIC)
  endif()
  set(${out_var} ${root} PARENT_SCOPE)
endfunction()

# One layer of sources: the files below dir as an object library over the
# given lower layers (an interface target while the folder holds no sources
# yet, so the chain of layers stays whole), with an include root that holds
# just that folder at the path the code spells it with. Whoever links the
# layer gets its root and the roots below it, and no others.
function(vaxo_layer target dir spelled)
  cmake_parse_arguments(L "" "" "LIBS" ${ARGN})
  file(MAKE_DIRECTORY ${dir})
  vaxo_glob_sources(srcs ${dir})
  string(REPLACE "/" "_" root_name ${spelled})
  vaxo_include_root(${root_name} ${dir} ${spelled} root)
  set(cpp ${srcs})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(cpp)
    add_library(${target} OBJECT ${srcs})
    vaxo_unity(${target})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${L_LIBS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${L_LIBS})
  endif()
endfunction()

# The objects of every layer of a chain as one interface target, for the
# module file, the tests and the benchmarks. The last layer named is the top
# one: its usage requirements carry those of the layers below it.
function(vaxo_layers_core target)
  add_library(${target} INTERFACE)
  foreach(layer IN LISTS ARGN)
    get_target_property(type ${layer} TYPE)
    if(type STREQUAL "OBJECT_LIBRARY")
      target_sources(${target} INTERFACE $<TARGET_OBJECTS:${layer}>)
    endif()
  endforeach()
  list(GET ARGN -1 top)
  target_link_libraries(${target} INTERFACE ${top})
endfunction()

# One layer of the calculation libraries, calc/<folder>.
function(vaxo_calc_layer target folder)
  vaxo_layer(${target} ${CMAKE_CURRENT_SOURCE_DIR}/${folder} calc/${folder} ${ARGN})
endfunction()

# Unity batches cut the cost of parsing the same headers in every source of
# a target; the sources of one folder are kept together so that a batch
# holds related code.
function(vaxo_unity target)
  if(VAXO_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                          UNITY_BUILD_BATCH_SIZE ${VAXO_UNITY_BATCH})
  endif()
endfunction()
