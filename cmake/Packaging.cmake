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

# The two documents that Debian asks of every package, in /usr/share/doc/orvane: the copyright
# file in the machine-readable format, with the notice and the licence text read from LICENSE,
# and the changelog, whose entry takes the project's version and release date. They belong to
# the package only, so they sit in a component of their own that a plain install leaves out and
# that CPack installs after everything else.
include(GNUInstallDirs)
set(debian_dir ${CMAKE_CURRENT_BINARY_DIR}/debian)

file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
if(NOT licence MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.+)\n$")
  message(FATAL_ERROR "LICENSE: expected the MIT licence under a single copyright line")
endif()
set(ORVANE_COPYRIGHT "${CMAKE_MATCH_1}")
# Continuation lines start with a space, and an empty line is written as a lone dot.
string(REPLACE "\n\n" "\n.\n" licence_text "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " ORVANE_LICENCE_TEXT " ${licence_text}")
configure_file(packaging/debian/copyright.in ${debian_dir}/copyright @ONLY)

# A changelog entry is dated as in e-mail, weekday first ("Tue, 15 Dec 2026 00:00:00 +0000");
# the weekday comes from Sakamoto's method.
if(NOT ORVANE_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
  message(FATAL_ERROR "ORVANE_RELEASE_DATE must read YYYY-MM-DD, not ${ORVANE_RELEASE_DATE}")
endif()
set(release_year ${CMAKE_MATCH_1})
math(EXPR month "${CMAKE_MATCH_2}")
set(day ${CMAKE_MATCH_3})
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
set(weekday_names Sun Mon Tue Wed Thu Fri Sat)
math(EXPR month_index "${month} - 1")
list(GET month_names ${month_index} month_name)
list(GET month_offsets ${month_index} offset)
set(year ${release_year})
if(month LESS 3)
  math(EXPR year "${year} - 1")
endif()
math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
list(GET weekday_names ${weekday} weekday_name)
set(ORVANE_RELEASE_DATE_RFC5322 "${weekday_name}, ${day} ${month_name} ${release_year} 00:00:00 +0000")
# Only the newest entry is filled in: when a release follows, give this one its literal version
# and date and add the new entry above it. The version carries no Debian revision, which makes
# this a native package: its changelog is named changelog.gz.
configure_file(packaging/debian/changelog.in ${debian_dir}/changelog @ONLY)
add_custom_command(
  OUTPUT ${debian_dir}/changelog.gz
  COMMAND gzip -9 -n -c ${debian_dir}/changelog > ${debian_dir}/changelog.gz
  DEPENDS ${debian_dir}/changelog
  VERBATIM)
add_custom_target(orvane_debian_docs ALL DEPENDS ${debian_dir}/changelog.gz)

install(FILES ${debian_dir}/copyright ${debian_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME}
        COMPONENT debian EXCLUDE_FROM_ALL)
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/"
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/")
include(CPack)
