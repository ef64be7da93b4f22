# `cmake --install` puts the program in bin/, its pictures, clips and the prepared data (the hint's
# and the Statistics window's) in share/tanvaro/ (where the installed program looks for them), and
# what desktops and software centres read where they read it: the desktop entry, the AppStream
# metainfo, the icons in the hicolor theme and the manual page. `cpack -G DEB` in the build folder packs the same files as a
# Debian package.
include(GNUInstallDirs)

# The application's id: the name of its desktop entry, metainfo and icons.
set(TANVARO_APP_ID io.github.tanvaro.tanvaro)
target_compile_definitions(tanvaro PRIVATE TANVARO_APP_ID="${TANVARO_APP_ID}")
set(desktop ${CMAKE_CURRENT_LIST_DIR}/desktop)

install(TARGETS tanvaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The balance chart's module, where the program looks for it beside its bin/ (or games/).
install(TARGETS tanvaro_chart LIBRARY DESTINATION ${TANVARO_MODULE_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/Cards ${PROJECT_SOURCE_DIR}/assets/Sounds
    DESTINATION ${CMAKE_INSTALL_DATADIR}/tanvaro
    FILES_MATCHING PATTERN "*.gif" PATTERN "*.wav" REGEX "/Sounds/[a-z][a-z]$" EXCLUDE)
# The other languages' voices, as the build recorded them.
if(TANVARO_VOICES)
    foreach(language IN LISTS TANVARO_VOICE_LANGUAGES)
        install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/Sounds/${language}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/tanvaro/Sounds FILES_MATCHING PATTERN "*.wav")
    endforeach()
endif()
install(FILES ${TANVARO_HINT_DATA} ${TANVARO_BET_FIGURES} ${TANVARO_STRATEGY_DATA} DESTINATION ${CMAKE_INSTALL_DATADIR}/tanvaro)
install(FILES ${desktop}/${TANVARO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop}/${TANVARO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${desktop}/icons/${size}x${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${TANVARO_APP_ID}.png)
endforeach()
install(FILES ${desktop}/icons/scalable.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${TANVARO_APP_ID}.svg)

# The manual page and the changelog go in compressed, as Debian has them (gzip -n: no name or
# time stamp inside, so the same text gives the same bytes).
set(compressed ${CMAKE_CURRENT_BINARY_DIR}/compressed)
foreach(doc IN ITEMS tanvaro.6 changelog)
    add_custom_command(OUTPUT ${compressed}/${doc}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${compressed}
        COMMAND sh -c "gzip -9n -c '${desktop}/${doc}' > '${compressed}/${doc}.gz'"
        DEPENDS ${desktop}/${doc} VERBATIM)
endforeach()
add_custom_target(tanvaro_docs ALL DEPENDS ${compressed}/tanvaro.6.gz ${compressed}/changelog.gz)
install(FILES ${compressed}/tanvaro.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${compressed}/changelog.gz ${desktop}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tanvaro)

# The Debian package: tanvaro_<version>_amd64.deb, its library dependencies worked out from the
# program by dpkg-shlibdeps. On top come the fonts the window is set in, the sound library (SDL2),
# which the program opens only when the first sound plays, and Qt's SQLite driver, a plugin the
# record loads by name: all out of dpkg-shlibdeps' sight.
set(CPACK_PACKAGE_NAME tanvaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tanvaro developers")
set(CPACK_PACKAGE_CONTACT "The Tanvaro developers <tanvaro@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "twenty-one against the dealer, with bonus hands")
set(CPACK_PACKAGE_DESCRIPTION
"Tanvaro is a casino card game of twenty-one for one player against a computer
dealer, dealt from a six-deck shoe that holds no tens. Stake 5 to 100 credits
a hand; hit, stand, double down on any number of cards, split pairs, buy
insurance or surrender. Hands of 21 made in special ways are paid from a bonus
pay table. The table speaks as you play, and the balance is kept between games.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/tanvaro/tanvaro)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libsdl2-2.0-0 (>= 2.0.12), libqt6sql6-sqlite")
# Qt's own dialog buttons in the player's language, where the system has them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_GENERATOR DEB)
include(CPack)
