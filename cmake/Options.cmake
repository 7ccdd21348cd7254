# How everything is compiled and linked.

option(ZUMBALO_TESTS "Build the tests" ON)
option(ZUMBALO_WERROR "Treat warnings as errors" OFF)
option(ZUMBALO_SANITIZE "Build with ASan and UBSan" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Designated initialisers leave fields to their defaults on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Woverloaded-virtual -Wno-missing-field-initializers)
# A seed must give the same game in every build, so floating-point operations are never fused.
add_compile_options(-ffp-contract=off)
if(ZUMBALO_WERROR)
  add_compile_options(-Werror)
endif()

# Applies the sanitizers to the calling directory. The bake goes without: it runs in every build and must be quick.
macro(zumbalo_sanitize)
  if(ZUMBALO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
  endif()
endmacro()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
