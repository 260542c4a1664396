# cpack -G DEB: a package whose dependencies are complete on a fresh Debian.
# The shared libraries come from dpkg-shlibdeps; what the program loads at
# run time without linking to it is named here: Mesa's drivers (libGL only
# dispatches to them), the Liberation fonts that stand in for Arial, and Qt's
# own German catalogue (shortcut names, dialog buttons); and giflib and Qt
# SVG, which dpkg-shlibdeps finds as well, named so the animation and the
# vector figures keep their libraries whatever the linker decides.
set(CPACK_PACKAGE_NAME kalverotinen)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "KALVEROTINEN")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tiefentest, Tiefenpuffer und Culling in OpenGL anschaulich")
set(CPACK_PACKAGE_DESCRIPTION
    "Fünf beleuchtete 3D-Beispiele zeigen, wie OpenGL entscheidet, was sichtbar ist: Tiefentest, Löschwert des Tiefenpuffers und Culling.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri, fonts-liberation2, qt6-translations-l10n, libgif7, libqt6svg6")
include(CPack)
