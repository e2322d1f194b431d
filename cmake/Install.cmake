# What `cmake --install` puts where, and the .deb that CPack makes of it:
#   bin/fashion-studio, share/fashion-studio/ (the built assets, found relative to the binary),
#   share/applications, share/metainfo, share/icons/hicolor (48-512 px and the scalable SVG,
#   drawn from assets/art/app/icon.svg), share/man/man6, share/doc/fashion-studio.
set(FS_APP_ID com.pexwold.fashionstudio)
set(FS_INSTALL_ASSETS ${CMAKE_INSTALL_DATADIR}/fashion-studio)
set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(FS_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)

# The desktop's icons: the game's own icon drawn at each size the icon theme holds, and the SVG
# itself with its palette filled in.
set(icon_source ${CMAKE_SOURCE_DIR}/assets/art/app/icon.svg)
set(icon_outputs "")
foreach(size 48 64 128 256 512)
  set(output ${FS_PACKAGING_DIR}/icons/${size}x${size}/${FS_APP_ID}.png)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${icon_source} -DPALETTE=${palette} -DWORK=${FS_ASSET_WORK}/icon/${size}.svg
            -DOUTPUT=${output} -DRSVG=${FS_RSVG_CONVERT} -DSIZE=${size} -P ${render_svg}
    DEPENDS ${icon_source} ${palette} ${render_svg}
    COMMENT "Drawing the ${size} px icon" VERBATIM)
  list(APPEND icon_outputs ${output})
  install(FILES ${output} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
# Any size's work file is the filled SVG.
set(scalable_icon ${FS_ASSET_WORK}/icon/512.svg)
add_custom_target(fs_icons ALL DEPENDS ${icon_outputs})
install(FILES ${scalable_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${FS_APP_ID}.svg)

configure_file(${packaging}/${FS_APP_ID}.metainfo.xml.in ${FS_PACKAGING_DIR}/${FS_APP_ID}.metainfo.xml @ONLY)
configure_file(${packaging}/fashion-studio.6.in ${FS_PACKAGING_DIR}/fashion-studio.6 @ONLY)

install(TARGETS fashion-studio RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${FS_ASSET_DIR}/ DESTINATION ${FS_INSTALL_ASSETS})
install(FILES ${packaging}/${FS_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${FS_PACKAGING_DIR}/${FS_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${FS_PACKAGING_DIR}/fashion-studio.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/fashion-studio RENAME copyright)

set(CPACK_PACKAGE_NAME fashion-studio)
set(CPACK_PACKAGE_VENDOR Pexwold)
set(CPACK_PACKAGE_CONTACT "Pexwold <games@fashionstudio.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "Style a model with clothes, jewellery, hair and make-up painted with brushes, in a free mode rated with comments and coins and in timed competitions against an opponent.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON) # the libraries the binary links, as Debian names them
set(CPACK_STRIP_FILES ON)
include(CPack)
