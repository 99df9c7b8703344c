# Compile flags every target uses. Warnings become errors through
# -DCMAKE_COMPILE_WARNING_AS_ERROR=ON (scripts/test), never by a hard-coded -Werror.
add_library(zumvo_warnings INTERFACE)
target_compile_options(zumvo_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    -Wimplicit-fallthrough
    # g++ 12 reports std::string concatenation at -O3 as overlapping (GCC bug 105329).
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# Stricter set for the Qt-free engine.
add_library(zumvo_strict_warnings INTERFACE)
target_link_libraries(zumvo_strict_warnings INTERFACE zumvo_warnings)
target_compile_options(zumvo_strict_warnings INTERFACE
    -Wconversion -Wsign-conversion -Wold-style-cast)

option(ZUMVO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(ZUMVO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

option(ZUMVO_TSAN "Build with ThreadSanitizer" OFF)
if(ZUMVO_TSAN)
    if(ZUMVO_SANITIZE)
        message(FATAL_ERROR "ZUMVO_TSAN and ZUMVO_SANITIZE cannot be combined")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

option(ZUMVO_LIBFUZZER "Build the fuzz targets with libFuzzer (clang only)" OFF)
# The module fuzz target alone links Qt Core, to hold the check against Qt's own loader.
option(ZUMVO_ENGINE_ONLY "Build only the engine, its tests, fuzzers and benchmarks" OFF)
option(ZUMVO_BENCH "Build the benchmark programs" ON)

# Qt-facing targets name every bytes-to-text conversion.
add_library(zumvo_qt_defs INTERFACE)
target_compile_definitions(zumvo_qt_defs INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_FOREACH)

if(ZUMVO_LIBFUZZER)
    # Coverage for everything the fuzz targets link; the targets add the fuzzer main.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
