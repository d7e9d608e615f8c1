# One INTERFACE target carries the compiler settings every Kordat target shares.
add_library(kordat_flags INTERFACE)
target_compile_options(kordat_flags INTERFACE
    -Wall -Wextra -Wpedantic -Wold-style-cast -Woverloaded-virtual
    -Wno-unused-parameter)
target_compile_definitions(kordat_flags INTERFACE
    $<$<BOOL:${KORDAT_WITH_QT}>:QT_NO_KEYWORDS QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII>)
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(kordat_flags INTERFACE -Werror)
endif()

if(KORDAT_SANITIZE)
    target_compile_options(kordat_flags INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(kordat_flags INTERFACE -fsanitize=address,undefined)
endif()

if(KORDAT_FUZZ)
    target_compile_options(kordat_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
    target_link_options(kordat_flags INTERFACE -fsanitize=address,undefined)
endif()

# Leaks of the libraries, not ours, that LeakSanitizer is told to pass over.
if(KORDAT_SANITIZE OR KORDAT_FUZZ)
    target_sources(kordat_flags INTERFACE ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)
endif()
