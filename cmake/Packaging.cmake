# The Debian package, built by `make package` (cpack -G DEB).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR "The Orvane developers")
set(CPACK_PACKAGE_CONTACT "The Orvane developers <developers@orvane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "see the numerology of a name or a birthdate as you type")
# The long description; CPack puts the summary above it and indents it as Debian wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Orvane is a small numerology tool. Type a name and see at once the digit
that each letter stands for, every name reduced to at most two digits and to
one digit, and the whole name reduced to at most two digits and then to one,
under the Chaldean or the Pythagorean system. A second page reduces a
birthdate, typed as eight numerals, to its primary, secondary and final
numbers.

The package also holds orvane-cli, a command-line companion with the same
results, for scripts and batches, in plain text or JSON.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.orvane.example/")
# The run-time libraries (Qt 6 among them) as the binaries need them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's fonts: loaded at run time, so no library dependency names them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, fonts-liberation2")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
