# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiles for 64-bit Windows with Debian's MinGW-w64. The posix flavour is the one with
# std::thread and std::mutex, which Qt needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VAKRO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VAKRO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VAKRO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${VAKRO_MINGW_TRIPLET}-windres)
# Static C and C++ runtimes and winpthread in every program (the tests too): nothing to copy
# beside them, and Wine finds no MinGW DLL anyway.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_FIND_ROOT_PATH /usr/${VAKRO_MINGW_TRIPLET})
# CLI11 and nlohmann/json are header-only, the same for every target, and Debian installs them
# once under /usr, where a cross build does not look: a folder of links shows it these two alone.
set(VAKRO_HEADER_ONLY ${CMAKE_BINARY_DIR}/header-only)
foreach(path share/cmake/CLI11 share/cmake/nlohmann_json include/CLI include/nlohmann)
    if(EXISTS /usr/${path} AND NOT EXISTS ${VAKRO_HEADER_ONLY}/usr/${path})
        get_filename_component(parent ${VAKRO_HEADER_ONLY}/usr/${path} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK /usr/${path} ${VAKRO_HEADER_ONLY}/usr/${path} SYMBOLIC)
    endif()
endforeach()
list(APPEND CMAKE_FIND_ROOT_PATH ${VAKRO_HEADER_ONLY})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Tests run through Wine when CTest runs them on Linux.
find_program(VAKRO_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(VAKRO_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${VAKRO_WINE})
endif()
