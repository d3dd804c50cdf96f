# The Windows packages of one architecture, from a Windows build's folder:
# `cpack -G NSIS` an installer (tl494-VERSION-win64.exe or -win32.exe) and
# `cpack -G ZIP` a portable zip of the same files (tl494.exe, tl494-calc.exe
# and copyright.txt).
#
# The installer is CPack's NSIS one, with its template made here from the
# one that comes with CMake (NSIS.template.in), changed in three places:
#   * Unicode, so that its Russian and English texts show on any system;
#   * English and Russian alone of its sixty languages (the user's language
#     chooses; English for any other);
#   * on 64-bit Windows the 64-bit registry view (SetRegView 64), where a
#     64-bit program's "Apps and features" entry and settings belong.
# The entry has the program's name, version, publisher, icon and size; it is
# one key for every version, so that a newer one installs over an older in
# place, running the older one's uninstaller first.
install(FILES ${PROJECT_SOURCE_DIR}/res/copyright DESTINATION . RENAME copyright.txt)

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(tl494_windows_architecture win64)
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
    set(tl494_register_view "SetRegView 64")
else()
    set(tl494_windows_architecture win32)
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES")
    set(tl494_register_view "")
endif()

set(CPACK_PACKAGE_NAME "TL494")
set(CPACK_PACKAGE_VENDOR "${TL494_PUBLISHER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_FILE_NAME "tl494-${PROJECT_VERSION}-${tl494_windows_architecture}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "TL494")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "TL494")
set(CPACK_GENERATOR "NSIS;ZIP")
set(CPACK_STRIP_FILES ON)
# The Start-menu shortcut "TL494" to the program, beside its uninstaller.
set(CPACK_PACKAGE_EXECUTABLES "tl494;TL494")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ".")
set(CPACK_NSIS_PACKAGE_NAME "TL494")
set(CPACK_NSIS_DISPLAY_NAME "TL494")
set(CPACK_NSIS_INSTALLED_ICON_NAME "tl494.exe")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/res/tl494.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/res/tl494.ico)
set(CPACK_NSIS_CONTACT "${TL494_AUTHOR_EMAIL}")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# The entry's size, in KiB, of what was installed.
set(CPACK_NSIS_DEFINES "!include FileFunc.nsh")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS
    "  \${GetSize} \"$INSTDIR\" \"/S=0K\" $0 $1 $2\n"
    "  IntFmt $0 \"0x%08X\" $0\n"
    "  WriteRegDWORD SHCTX \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"
    "${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}\" \"EstimatedSize\" \"$0\"")
string(REPLACE ";" "" CPACK_NSIS_EXTRA_INSTALL_COMMANDS "${CPACK_NSIS_EXTRA_INSTALL_COMMANDS}")
set(CPACK_ZIP_COMPONENT_INSTALL OFF)
# The values reach CPack as they are written here, quotes and all.
set(CPACK_VERBATIM_VARIABLES ON)

# The template, changed as above.
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in tl494_template)
function(tl494_change_template old new)
    string(FIND "${tl494_template}" "${old}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "CMake's NSIS template has no \"${old}\" to change")
    endif()
    string(REPLACE "${old}" "${new}" changed "${tl494_template}")
    set(tl494_template "${changed}" PARENT_SCOPE)
endfunction()
tl494_change_template("; CPack install script designed for a nmake build"
                      "Unicode true\n; CPack install script designed for a nmake build")
tl494_change_template("Function .onInit\n" "Function .onInit\n  ${tl494_register_view}\n")
tl494_change_template("Function un.onInit\n" "Function un.onInit\n  ${tl494_register_view}\n")
string(REGEX MATCH "\n  !insertmacro MUI_LANGUAGE \"English\"[^\n]*" tl494_english "${tl494_template}")
tl494_change_template("${tl494_english}" "@TL494_LANGUAGES@")
string(REGEX REPLACE "\n  !insertmacro MUI_LANGUAGE \"[A-Za-z]+\"" "" tl494_template "${tl494_template}")
string(REPLACE "@TL494_LANGUAGES@"
       "\n  !insertmacro MUI_LANGUAGE \"English\" ;first language is the default language\n  !insertmacro MUI_LANGUAGE \"Russian\""
       tl494_template "${tl494_template}")
file(WRITE ${PROJECT_BINARY_DIR}/packaging/NSIS.template.in "${tl494_template}")
set(CPACK_MODULE_PATH ${PROJECT_BINARY_DIR}/packaging)

include(CPack)
