# The installer and the portable zip of the Windows program:
#
#   cmake --build --preset win64 --target package
#
# makes build/win64/Ticketeer-<version>-setup.exe (NSIS, per user, no
# administrator rights) and build/win64/Ticketeer-<version>-win64.zip from
# the Ticketeer target's program file, the start-up sound, the default
# settings and the instructions page. Not part of `all`: it runs only when
# asked for (the installer check asks for it), and then always.
add_custom_target(package
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/make-windows-package.sh
          $<TARGET_FILE:Ticketeer> ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR} ${PROJECT_VERSION}
  DEPENDS Ticketeer
  COMMENT "Making the installer and the zip of Ticketeer ${PROJECT_VERSION}"
  VERBATIM)
