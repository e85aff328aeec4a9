# add_layer(<target> <folder> [WITH_SUBFOLDERS] [USES <target>...])
#
# Makes a library of the sources in a folder. The project's root is not on its include path: it
# sees a link to its own folder and those of the layers it USES, so an include that points upward
# or sideways does not compile.
function(add_layer target folder)
  cmake_parse_arguments(PARSE_ARGV 2 layer WITH_SUBFOLDERS "" USES)
  get_filename_component(folder ${folder} ABSOLUTE)

  if(layer_WITH_SUBFOLDERS)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  endif()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  file(RELATIVE_PATH include_prefix ${PROJECT_SOURCE_DIR} ${folder})
  set(view ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(link_parent ${view}/${include_prefix} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  file(CREATE_LINK ${folder} ${view}/${include_prefix} SYMBOLIC)

  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${view})
  target_link_libraries(${target} PUBLIC ${layer_USES})
endfunction()

# add_lesson_program(<name>)
#
# Makes the library <name>_lessons of the current folder, and the program that shows it in a window.
function(add_lesson_program name)
  add_layer(${name}_lessons . WITH_SUBFOLDERS USES lesson)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_lessons platform_qt)
  install(TARGETS ${name})
endfunction()
