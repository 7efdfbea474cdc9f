# Install rules and the Debian package: the programs in bin/, the side files in share/quorel/,
# the desktop entry, icons, AppStream metadata, manual pages and the package's documents.
# `cpack -G DEB` in a build folder makes the package (scripts/package.sh does it all).

set(CPACK_PACKAGE_NAME quorel)
set(QUOREL_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/desktop)
set(QUOREL_GENERATED_DIR ${PROJECT_BINARY_DIR}/desktop)

if(TARGET quorel)
  install(TARGETS quorel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS quorel-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The side files, as data/ holds them (the build tree has them beside the programs instead).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${QUOREL_INSTALL_DATADIR}
        PATTERN CMakeLists.txt EXCLUDE)

# The desktop entry and metadata carry the application ID and the document types.
set(QUOREL_METAINFO_MIME_TYPES "")
foreach(type ${QUOREL_MIME_TYPES})
  string(APPEND QUOREL_METAINFO_MIME_TYPES "    <mediatype>${type}</mediatype>\n")
endforeach()
configure_file(${QUOREL_DESKTOP_DIR}/quorel.desktop.in
               ${QUOREL_GENERATED_DIR}/${QUOREL_APP_ID}.desktop @ONLY)
configure_file(${QUOREL_DESKTOP_DIR}/quorel.metainfo.xml.in
               ${QUOREL_GENERATED_DIR}/${QUOREL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${QUOREL_GENERATED_DIR}/${QUOREL_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUOREL_GENERATED_DIR}/${QUOREL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons: the drawing and its renderings, named after the application ID.
install(FILES ${QUOREL_DESKTOP_DIR}/icons/quorel.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${QUOREL_APP_ID}.svg)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${QUOREL_DESKTOP_DIR}/icons/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${QUOREL_APP_ID}.png)
endforeach()

# Manual pages and the changelog, compressed as Debian wants them.
configure_file(${QUOREL_DESKTOP_DIR}/changelog.in ${QUOREL_GENERATED_DIR}/changelog @ONLY)
set(QUOREL_COMPRESSED)
foreach(source quorel.1 quorel-cli.1 changelog)
  if(source STREQUAL "changelog")
    set(input ${QUOREL_GENERATED_DIR}/changelog)
  else()
    set(input ${QUOREL_DESKTOP_DIR}/${source})
  endif()
  add_custom_command(OUTPUT ${QUOREL_GENERATED_DIR}/${source}.gz
                     COMMAND gzip -9 -n -c ${input} > ${QUOREL_GENERATED_DIR}/${source}.gz
                     DEPENDS ${input} VERBATIM)
  list(APPEND QUOREL_COMPRESSED ${QUOREL_GENERATED_DIR}/${source}.gz)
endforeach()
add_custom_target(quorel_compressed_docs ALL DEPENDS ${QUOREL_COMPRESSED})
install(FILES ${QUOREL_GENERATED_DIR}/quorel.1.gz ${QUOREL_GENERATED_DIR}/quorel-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${QUOREL_GENERATED_DIR}/changelog.gz ${QUOREL_DESKTOP_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Quorel developers <quorel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for hand-written HTML")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorel is a desktop editor for people who write HTML by hand. One window holds
one document in a fast syntax-highlighting view, surrounded by tools that put
ready text at the caret: an items palette, a colours palette, custom text,
image tags, tag completions and an image map creator. It previews pages in a
browser, exports and imports RTF and HTML, searches with regular expressions,
prints, and edits its syntax schemes. quorel-cli gives the same engine to
scripts.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries' packages come from the programs themselves (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# Liberation Mono stands in for the view's "Courier New"; the SVG icon needs no more than the
# desktop's own icon loaders.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "default-jdk, xterm")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY quorel)
include(CPack)
