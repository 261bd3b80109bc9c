# Checks of the Windows program file and its packages, run by
# `ctest --preset win64` (inside scripts/with-wine-display.sh).
set(TK_SCRIPTS ${CMAKE_SOURCE_DIR}/scripts)

# The program asks Windows for nothing but system DLLs.
add_test(NAME windows.imports
         COMMAND bash ${TK_SCRIPTS}/check-windows-imports.sh $<TARGET_FILE:Ticketeer>)
# ... and the check itself refuses a program that needs the MinGW runtime.
add_test(NAME windows.imports_refuses_mingw_runtime
         COMMAND bash ${TK_SCRIPTS}/check-windows-imports.sh --self-test ${CMAKE_CXX_COMPILER})

# Every resource the code loads by number, the icons' sizes, the version
# and the manifest.
add_test(NAME windows.resources
         COMMAND bash ${TK_SCRIPTS}/check-windows-resources.sh $<TARGET_FILE:Ticketeer> ${PROJECT_VERSION})

# The default settings file the packages carry is what the program would
# use with none, key for key.
add_test(NAME windows.default_settings
         COMMAND bash ${TK_SCRIPTS}/check-default-settings.sh
                 ${CMAKE_SOURCE_DIR}/res/windows/Norvane.ini ${TK_SCRIPTS}/wine-run $<TARGET_FILE:ticketeer-tool>)

# The installer and the zip, made by the `package` target, then installed,
# installed again over a changed settings file and uninstalled under Wine.
add_test(NAME windows.installer
         COMMAND bash ${TK_SCRIPTS}/check-windows-installer.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})

set_tests_properties(windows.imports windows.imports_refuses_mingw_runtime windows.resources
                     windows.default_settings windows.installer PROPERTIES TIMEOUT 120)
