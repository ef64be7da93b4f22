# `cmake --install` puts the program in bin/, its pictures and clips in share/tanvaro/ (where the
# installed program looks for them), and the desktop entry and icon where desktops find them.
include(GNUInstallDirs)

install(TARGETS tanvaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/Cards ${PROJECT_SOURCE_DIR}/assets/Sounds
    DESTINATION ${CMAKE_INSTALL_DATADIR}/tanvaro
    FILES_MATCHING PATTERN "*.gif" PATTERN "*.wav")
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tanvaro.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/ui/resources/icon.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps
    RENAME tanvaro.png)
