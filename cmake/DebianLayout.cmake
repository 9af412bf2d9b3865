# Run by CPack on the staged files before it builds the Debian package (CPACK_PRE_BUILD_SCRIPTS):
# what Debian wants of a game and a plain install does not. The game's binary goes to /usr/games
# (it still finds its content one folder up, in share/kestrava/content, as from bin/) and the menu
# entry starts it from there, whether or not /usr/games is on the session's PATH. The binary is
# stripped as dh_strip strips, and lintian's overrides for the package go beside it.
set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr)
if(NOT EXISTS ${usr}/bin/kestrava)
  message(FATAL_ERROR "no usr/bin/kestrava in ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
file(MAKE_DIRECTORY ${usr}/games)
file(RENAME ${usr}/bin/kestrava ${usr}/games/kestrava)
file(GLOB left ${usr}/bin/*)
if(NOT left)
  file(REMOVE_RECURSE ${usr}/bin)
endif()
execute_process(COMMAND ${CPACK_KESTRAVA_STRIP} --remove-section=.comment --remove-section=.note
                        ${usr}/games/kestrava COMMAND_ERROR_IS_FATAL ANY)

set(entry ${usr}/share/applications/${CPACK_KESTRAVA_APP_ID}.desktop)
file(READ ${entry} text)
string(REPLACE "\nExec=kestrava\n" "\nExec=/usr/games/kestrava\n" moved "${text}")
if(moved STREQUAL text)
  message(FATAL_ERROR "${entry} has no line Exec=kestrava")
endif()
file(WRITE ${entry} "${moved}")

file(MAKE_DIRECTORY ${usr}/share/lintian/overrides)
file(COPY_FILE ${CPACK_KESTRAVA_LINTIAN_OVERRIDES} ${usr}/share/lintian/overrides/kestrava)
