# Shared compile settings: every target of the project links clockmark_common.
add_library(clockmark_common INTERFACE)
target_compile_options(clockmark_common INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual)
target_compile_definitions(clockmark_common INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
  QT_NO_CAST_FROM_BYTEARRAY QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_CONTEXTLESS_CONNECT QT_USE_QSTRINGBUILDER
  CLOCKMARK_VERSION="${PROJECT_VERSION}")

if(CLOCKMARK_SANITIZE)
  # Applied globally so that every object, test and module agrees on the runtime.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Most of a source's compile time goes into the Qt and standard headers it
# reads and the inline code they bring: compiled in batches of several
# sources at once, each batch reads and emits them once. A source still
# includes everything it uses. Sources whose file-local names clash with
# another's of the same target are compiled on their own
# (SKIP_UNITY_BUILD_INCLUSION where the target is made).
option(CLOCKMARK_UNITY "Compile the sources of a target in batches" ON)
if(CLOCKMARK_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
  # Included into a batch, a source counts as a header to GCC, which then
  # warns about every class of it that uses a file-local type.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-subobject-linkage)
  endif()
endif()
