# What `cmake --install` puts where, and the .deb CPack makes of it: the program, the stand-in
# server with the sample world it serves, the shipped resources, a launcher that plays against the
# sample world, a desktop entry and an icon. The program finds its resources beside it
# (<prefix>/share/pitchside/resources); its data stays under the XDG folders.
set(PITCH_INSTALL_SHARE share/pitchside)
set(PITCH_INSTALL_PRIVATE lib/pitchside)

install(TARGETS pitchside RUNTIME DESTINATION bin)
set_target_properties(pitchside PROPERTIES INSTALL_RPATH "$ORIGIN/../${PITCH_INSTALL_PRIVATE}")
install(TARGETS pitch_devserver RUNTIME DESTINATION ${PITCH_INSTALL_PRIVATE})
set_target_properties(pitch_devserver PROPERTIES INSTALL_RPATH "$ORIGIN")
# A build of shared subsystem libraries (the test build) installs the ones the programs link.
if(PITCH_SHARED_LIBS)
  pitch_reached(pitch_installed pitchside pitch_devserver)
  set(pitch_shared)
  foreach(t IN LISTS pitch_installed)
    get_target_property(type ${t} TYPE)
    get_target_property(imported ${t} IMPORTED)
    if(type STREQUAL "SHARED_LIBRARY" AND NOT imported)
      list(APPEND pitch_shared ${t})
    endif()
  endforeach()
  install(TARGETS ${pitch_shared} LIBRARY DESTINATION ${PITCH_INSTALL_PRIVATE})
  set_target_properties(${pitch_shared} PROPERTIES INSTALL_RPATH "$ORIGIN")
endif()

install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/ DESTINATION ${PITCH_INSTALL_SHARE}/resources)
install(DIRECTORY ${PITCH_SAMPLE_WORLD}/ DESTINATION ${PITCH_INSTALL_SHARE}/sample-world)
configure_file(${CMAKE_SOURCE_DIR}/app/desktop/pitchside-sample.in
               ${CMAKE_BINARY_DIR}/pitchside-sample @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/pitchside-sample DESTINATION bin)
install(FILES ${CMAKE_SOURCE_DIR}/app/desktop/pitchside.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/app/desktop/pitchside.svg
        DESTINATION share/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME pitchside)
set(CPACK_PACKAGE_VERSION 0.1.0)
set(CPACK_PACKAGE_VENDOR "the pitchside developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Soccer team-management game client with a sample world")
set(CPACK_PACKAGE_CONTACT "pitchside developers <pitchside@localhost>")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries' packages come from what the programs link; the fonts the texts need
# are read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk")
include(CPack)
