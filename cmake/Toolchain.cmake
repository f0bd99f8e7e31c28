# Compiler, linker and sanitizer settings shared by every target.
set(KELBRA_SANITIZE "" CACHE STRING "Sanitizers to build with: address,undefined or thread")
set(KELBRA_GAME_OPTIMIZATION "-O1" CACHE STRING "Optimization of the game, the SDK and the tests; -O0 builds fastest")
set(KELBRA_ASSETS "${CMAKE_BINARY_DIR}/assets" CACHE PATH "Where the baked content lies")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -g1 -fno-semantic-interposition
                    ${KELBRA_GAME_OPTIMIZATION})
add_link_options(-fuse-ld=mold)

if(KELBRA_SANITIZE)
  add_compile_options(-fsanitize=${KELBRA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${KELBRA_SANITIZE})
endif()

# With paths relative to the checkout, every copy of the project shares one cache.
find_program(CCACHE ccache REQUIRED)
set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
