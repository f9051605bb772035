# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build: icon and file properties, static programs, the portable zip and the NSIS
# installer, and the window's tests on Qt's offscreen platform. Included last by the top-level
# CMakeLists.txt when building for Windows.

# Icon, file properties and, for vakro-kod, the manifest.
function(vakro_windows_program target description)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "MANIFEST" "")
    set(VAKRO_RC_MANIFEST "")
    if(arg_MANIFEST)
        # 24 is RT_MANIFEST, 1 the manifest Windows reads when the program starts.
        set(VAKRO_RC_MANIFEST "1 24 \"${CMAKE_CURRENT_LIST_DIR}/${arg_MANIFEST}\"")
    endif()
    set(VAKRO_RC_NAME ${target})
    set(VAKRO_RC_DESCRIPTION "${description}")
    set(VAKRO_RC_ICON ${CMAKE_CURRENT_LIST_DIR}/vakro.ico)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/version.rc.in ${target}_version.rc @ONLY)
    target_sources(${target} PRIVATE ${PROJECT_BINARY_DIR}/${target}_version.rc)
endfunction()

vakro_windows_program(vakro-kod "Vakro renk ve işaret kodları (komut satırı)"
    MANIFEST utf8.manifest)
if(TARGET vakro)
    vakro_windows_program(vakro "Vakro renk kodu hesaplayıcı")
    vakro_windows_program(vakro-araclar "Vakro Araçları")
    # Window programs: no console opens beside them.
    set_target_properties(vakro vakro-araclar PROPERTIES WIN32_EXECUTABLE ON)
endif()

# The window's tests run on Qt's offscreen platform; a static Qt links only the plugins asked for.
if(BUILD_TESTING AND TARGET Qt6::QOffscreenIntegrationPlugin)
    get_property(test_targets DIRECTORY tests PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS test_targets ITEMS screenshots)
        if(TARGET ${target})
            get_target_property(libraries ${target} LINK_LIBRARIES)
            if("vakro_ui" IN_LIST libraries OR "vakro_toolbox" IN_LIST libraries)
                qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
            endif()
        endif()
    endforeach()
endif()

# What goes into the packages, written with Windows line ends for Notepad; the read-me with a
# byte order mark so that older Notepad reads it as UTF-8.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REPLACE "\n" "\r\n" licence "${licence}")
file(WRITE ${PROJECT_BINARY_DIR}/windows/LICENSE.txt "${licence}")
file(READ ${CMAKE_CURRENT_LIST_DIR}/BENIOKU.txt readme)
string(REPLACE "\n" "\r\n" readme "${readme}")
string(ASCII 239 187 191 bom)
file(WRITE ${PROJECT_BINARY_DIR}/windows/BENIOKU.txt "${bom}${readme}")
set(VAKRO_WINDOWS_DOCS ${PROJECT_BINARY_DIR}/windows/LICENSE.txt
    ${PROJECT_BINARY_DIR}/windows/BENIOKU.txt)

# Two layouts of the same files: the installer keeps the programs in bin\ (the folder it can put
# on the PATH), the portable zip has everything side by side.
set(VAKRO_WINDOWS_PROGRAMS vakro-kod)
if(TARGET vakro)
    list(PREPEND VAKRO_WINDOWS_PROGRAMS vakro vakro-araclar)
endif()
install(TARGETS ${VAKRO_WINDOWS_PROGRAMS} RUNTIME DESTINATION bin COMPONENT installer
    EXCLUDE_FROM_ALL)
install(FILES ${VAKRO_WINDOWS_DOCS} DESTINATION . COMPONENT installer EXCLUDE_FROM_ALL)
install(TARGETS ${VAKRO_WINDOWS_PROGRAMS} RUNTIME DESTINATION . COMPONENT portable
    EXCLUDE_FROM_ALL)
install(FILES ${VAKRO_WINDOWS_DOCS} DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME vakro)
set(CPACK_PACKAGE_VENDOR Vakro)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Vakro renk kodu hesaplayıcı")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Vakro)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Vakro)
set(CPACK_PACKAGE_FILE_NAME vakro-${PROJECT_VERSION}-windows-x64)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_BINARY_DIR}/windows/LICENSE.txt)
set(CPACK_STRIP_FILES ON)
# The Start-menu entries "Vakro" and "Vakro Araçları"; the uninstaller is CPack's own.
set(CPACK_PACKAGE_EXECUTABLES vakro Vakro vakro-araclar "Vakro Araçları")
set(CPACK_NSIS_DISPLAY_NAME Vakro)
set(CPACK_NSIS_PACKAGE_NAME Vakro)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_LIST_DIR}/vakro.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_LIST_DIR}/vakro.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\vakro.exe")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A 64-bit installer for 64-bit programs (Debian's NSIS ships the stubs): it writes the 64-bit
# registry and runs where only 64-bit Windows programs can.
set(CPACK_NSIS_DEFINES "Unicode true\nTarget amd64-unicode")
# Offers to put bin\ (and so vakro-kod) on the PATH, for all users or the current one.
set(CPACK_NSIS_MODIFY_PATH ON)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN vakro.exe)
# CMake's installer always asks for an administrator. Ours runs as whoever starts it: an
# administrator installs for every user into Program Files, anyone else for themselves into their
# own programs folder (not CMake's choice, Documents), with no administrator's password. Its
# Start-menu entry for uninstalling speaks Turkish as the others do, and uninstalling leaves no
# empty vendor key in the registry.
set(template ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
file(READ ${template} nsis)
foreach(change IN ITEMS
        "RequestExecutionLevel admin|RequestExecutionLevel highest"
        "$DOCUMENTS\\@CPACK_PACKAGE_INSTALL_DIRECTORY@|$LOCALAPPDATA\\Programs\\@CPACK_PACKAGE_INSTALL_DIRECTORY@"
        "\\Uninstall.lnk|\\Vakro'yu kaldır.lnk"
        "DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"|DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"\n  DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\"")
    string(REPLACE "|" ";" change "${change}")
    list(GET change 0 from)
    list(GET change 1 to)
    string(FIND "${nsis}" "${from}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${template} has no \"${from}\" to change: check the per-user install")
    endif()
    string(REPLACE "${from}" "${to}" nsis "${nsis}")
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/windows/nsis/NSIS.template.in "${nsis}")
set(CPACK_MODULE_PATH ${PROJECT_BINARY_DIR}/windows/nsis)
# Each generator takes its own layout and name.
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack_generators.cmake.in
    ${PROJECT_BINARY_DIR}/windows/cpack_generators.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/windows/cpack_generators.cmake)
include(CPack)
