# Libraries by folder, each publishing only its own headers.
#
# Sources are written with root-relative includes ("config/configmodel.h").
# No target gets the source root as an include path: each library publishes
# the headers of its folder through a tree of links in the build folder,
#   <build>/include/<library>/<folder>/x.h -> <source>/<folder>/x.h
# and that tree is the library's PUBLIC include directory. A target therefore
# sees its own headers and those of the libraries it links (directly or
# through a PUBLIC link), and an include of any other layer fails to compile.
# A folder's ui/ subfolder is a library of its own, so config/ui/x.h is
# visible to what links rdx_config_ui, not to what links rdx_config.
#
# The globs are CONFIGURE_DEPENDS: a header added later is linked into the
# tree by the automatic re-configure at the start of the next build, before
# anything compiles.

# Publishes the headers of ROOT/FOLDER (ROOT defaults to the source root) as
# FOLDER/x.h to TARGET and to what links it.
function(rdx_publish_headers target folder)
  cmake_parse_arguments(arg "" "ROOT" "" ${ARGN})
  if(NOT arg_ROOT)
    set(arg_ROOT ${PROJECT_SOURCE_DIR})
  endif()
  set(tree ${PROJECT_BINARY_DIR}/include/${target})
  file(GLOB headers CONFIGURE_DEPENDS ${arg_ROOT}/${folder}/*.h)
  file(MAKE_DIRECTORY ${tree}/${folder})
  # Links of headers that were removed or renamed go too (a generated file
  # placed in the tree, such as common/version.h, is no link and stays).
  file(GLOB present LIST_DIRECTORIES false ${tree}/${folder}/*)
  foreach(entry ${present})
    get_filename_component(name ${entry} NAME)
    if(IS_SYMLINK ${entry} AND NOT EXISTS ${arg_ROOT}/${folder}/${name})
      file(REMOVE ${entry})
    endif()
  endforeach()
  foreach(header ${headers})
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${tree}/${folder}/${name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${tree})
endfunction()

# A static library of the .cpp and .h files of FOLDER (not its subfolders; a
# main.cpp is a program's entry and stays out), publishing FOLDER's headers.
#   rdx_layer(rdx_config config PUBLIC rdx_curves PRIVATE rdx_common)
# PCH names its kind of precompiled header (cmake/pch.cmake); by default a
# ui/ folder, editor/ and shell/ are widgets, any other folder core.
function(rdx_layer name folder)
  cmake_parse_arguments(arg "" "ROOT;PCH" "PUBLIC;PRIVATE" ${ARGN})
  if(NOT arg_ROOT)
    set(arg_ROOT ${PROJECT_SOURCE_DIR})
  endif()
  if(NOT arg_PCH)
    if(folder MATCHES "(^|/)ui$" OR folder STREQUAL "editor" OR folder STREQUAL "shell")
      set(arg_PCH widgets)
    else()
      set(arg_PCH core)
    endif()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${arg_ROOT}/${folder}/*.cpp ${arg_ROOT}/${folder}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC rdx_options ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  rdx_publish_headers(${name} ${folder} ROOT ${arg_ROOT})
  rdx_use_pch(${name} ${arg_PCH})
endfunction()

# A program: SOURCE is a folder (all its .cpp and .h files) or one file (the
# main.cpp of a library's folder); LIBS are the libraries it uses; PCH its
# kind of precompiled header (default core).
function(rdx_program name source)
  cmake_parse_arguments(arg "" "PCH" "LIBS" ${ARGN})
  if(NOT arg_PCH)
    set(arg_PCH core)
  endif()
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${source})
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${source}/*.cpp ${PROJECT_SOURCE_DIR}/${source}/*.h)
    add_executable(${name} ${sources})
    rdx_publish_headers(${name} ${source})
  else()
    add_executable(${name} ${source})
  endif()
  target_link_libraries(${name} PRIVATE rdx_options ${arg_LIBS})
  rdx_use_pch(${name} ${arg_PCH})
endfunction()
