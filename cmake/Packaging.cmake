# The Debian package of the installed game (app/CMakeLists.txt's install rules), built from the
# release build by `cpack --config build/release/CPackConfig.cmake` (scripts/package does it all):
# kestrava_<version>_<arch>.deb, installed below /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrava)
set(CPACK_PACKAGE_VENDOR "The Kestrava team")
set(CPACK_PACKAGE_CONTACT "The Kestrava team <team@kestrava.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tank battles on a turn clock")
# Lines under 80 columns; no semicolons (CMake would take them for list separators).
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Keep a garage of up to 24 tanks of three nations and send teams of three"
       "into battles against the computer. Every tank reloads on one clock. When"
       "one of yours is ready, pick its target and its shot. Contracts, siege and"
       "conquest stand around the battles, and what you earn buys new tanks,"
       "upgrades and crew perks.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the binary links against come from dpkg-shlibdeps; the UI font is opened as a file.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)

# The binary to /usr/games, stripped; lintian's overrides (cmake/DebianLayout.cmake).
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianLayout.cmake)
set(CPACK_KESTRAVA_STRIP ${CMAKE_STRIP})
set(CPACK_KESTRAVA_APP_ID ${KESTRAVA_APP_ID})
set(CPACK_KESTRAVA_LINTIAN_OVERRIDES ${PROJECT_SOURCE_DIR}/app/debian/lintian-overrides)
include(CPack)
