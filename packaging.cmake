# The Debian package: cpack -G DEB in a build folder.
set(CPACK_PACKAGE_NAME "tl494")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${TL494_PUBLISHER} <${TL494_AUTHOR_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "oscillator frequency calculator for the TL494 PWM controller")
set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop calculator for electronics work: it gives the frequency of the\n"
    "pulses at the outputs of a TL494 pulse-width-modulation controller from its\n"
    "timing resistor and capacitor, F = 1.1 / (R x C). The interface is Russian.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_GENERATOR "DEB")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "electronics")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TL494_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TL494_DEB_ARCH)  # cross-built; otherwise the build machine's architecture
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE "${TL494_DEB_ARCH}")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Fonts with Cyrillic glyphs close to the layout's metrics.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation | fonts-dejavu-core")
include(CPack)
