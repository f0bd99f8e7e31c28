# The few verbs that the folders' own CMakeLists.txt files are written in.

# Adds those of the named sub-folders that have a CMakeLists.txt; with no names, all that have one.
function(kelbra_add_folders)
  set(folders ${ARGN})
  if(NOT folders)
    set(folders "*")
  endif()
  foreach(folder IN LISTS folders)
    file(GLOB lists CONFIGURE_DEPENDS "${folder}/CMakeLists.txt")
    foreach(list IN LISTS lists)
      get_filename_component(directory "${list}" DIRECTORY)
      add_subdirectory("${directory}")
    endforeach()
  endforeach()
endfunction()

# Makes a layer of the library from every source below this folder.
function(kelbra_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_library(${name} OBJECT ${sources})
  target_link_libraries(kelbra PRIVATE ${name})
endfunction()

# Lets a layer and its users include "<this folder>/..." without seeing the folder's siblings,
# so that an include that points upwards fails to build.
function(kelbra_export_folder name)
  get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  set(root "${CMAKE_BINARY_DIR}/include/${name}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
  target_include_directories(${name} PUBLIC "${root}")
  target_include_directories(kelbra INTERFACE "${root}")
endfunction()

# Makes one folder of the game's base from every source below this folder. It is compiled against the layers that it
# links and nothing else, so that an include of a folder above it fails to build.
function(kelbra_base_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK")
  get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  set(root "${CMAKE_BINARY_DIR}/include/${name}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
  add_library(${name} OBJECT ${sources})
  target_link_libraries(kelbra PRIVATE ${name})
  target_link_libraries(${name} PUBLIC ${arg_LINK})
  target_include_directories(${name} PUBLIC "${root}")
  target_include_directories(kelbra INTERFACE "${root}")
  target_precompile_headers(${name} REUSE_FROM game_headers)
endfunction()

# Makes one area of the game from every source below this folder. An area sees every folder of the game.
function(kelbra_game_area name)
  kelbra_layer(${name})
  target_link_libraries(${name} PRIVATE game_base)
  target_precompile_headers(${name} REUSE_FROM game_headers)
endfunction()

# Makes a test program from every *Test.cpp below this folder, under the given CTest label. Each test runs in a process of
# its own, labelled "apart" as well; and the whole program runs in one process, its tests in an order shuffled anew each
# time (the output names the seed, for --gtest_random_seed), labelled "whole" as well. With ONE_PER_PROCESS the tests
# only run apart.
function(kelbra_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "ONE_PER_PROCESS" "LABEL" "LINK")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *Test.cpp)
  file(CONFIGURE OUTPUT ${name}_label.cpp CONTENT "extern const char* const kTestLabel = \"${arg_LABEL}\";\n")
  set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${name}_label.cpp" PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  add_executable(${name} ${sources} "${CMAKE_CURRENT_BINARY_DIR}/${name}_label.cpp")
  target_link_libraries(${name} PRIVATE test_base ${arg_LINK} GTest::gmock_main)
  target_precompile_headers(${name} REUSE_FROM test_headers)
  if(arg_ONE_PER_PROCESS)
    set(apart ${arg_LABEL})
  else()
    # The discovery writes the properties to a file and reads them back more than once: a list among them is escaped
    # for each reading.
    string(REPEAT "\\" 7 escape)
    set(apart "${arg_LABEL}${escape};apart")
    add_test(NAME ${name}.whole COMMAND ${name} --gtest_shuffle)
    set_tests_properties(${name}.whole PROPERTIES LABELS "${arg_LABEL};whole" TIMEOUT 3600)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES LABELS "${apart}" TIMEOUT 900)
endfunction()

# Compiles Java sources into a jar. With AGAINST, they are compiled against that other target's jar.
# Strings are joined by a builder, not by code that the virtual machine generates at the first use of each join,
# which took the launch some 20 ms.
function(kelbra_jar name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "JAR;AGAINST" "SOURCES")
  set(classes "${CMAKE_CURRENT_BINARY_DIR}/${name}.classes")
  set(class_path "${classes}")
  if(arg_AGAINST)
    get_target_property(other_jar ${arg_AGAINST} JAR)
    set(class_path "${other_jar}")
  endif()
  add_custom_command(OUTPUT "${arg_JAR}"
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${classes}"
    COMMAND "${KELBRA_JDK}/bin/javac" -J-XX:TieredStopAtLevel=1 -encoding UTF-8 -Xlint:all,-path,-serial -Werror
            -XDstringConcat=inline -cp "${class_path}" -d "${classes}" ${arg_SOURCES}
    COMMAND "${KELBRA_JDK}/bin/jar" --create --file "${arg_JAR}" -C "${classes}" .
    DEPENDS ${arg_SOURCES} ${arg_AGAINST} ${other_jar} COMMENT "Compiling the Java sources of ${name}" VERBATIM)
  add_custom_target(${name} ALL DEPENDS "${arg_JAR}")
  set_target_properties(${name} PROPERTIES JAR "${arg_JAR}")
endfunction()

# Makes a library of an area's playthroughs from every *Play.cpp below this folder, so that other areas' tests can
# put whole days together from them.
function(kelbra_playthroughs name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *Play.cpp)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC driver ${ARGN})
  target_precompile_headers(${name} REUSE_FROM test_headers)
endfunction()
