# The release this tree is, read from the top entry of debian/changelog: the
# one place where the version and the release's date are written (read as
# dpkg-buildpackage reads it where dpkg is installed; see KalmurChangelog).
#   KALMUR_VERSION            the version, MAJOR.MINOR.PATCH
#   KALMUR_SOURCE_DATE_EPOCH  the entry's time, for every date a build writes
#   KALMUR_RELEASE_DATE       that day, YYYY-MM-DD in UTC
#   KALMUR_RELEASE_CHANGES    the entry's items, one a line
# Included before project(), which takes its version from here.
include(${CMAKE_CURRENT_LIST_DIR}/KalmurChangelog.cmake)
set(KALMUR_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KALMUR_CHANGELOG})

kalmur_read_changelog(${KALMUR_CHANGELOG} entry)
set(KALMUR_VERSION "${entry_VERSION}")
if(NOT KALMUR_VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "debian/changelog's version '${KALMUR_VERSION}' is not MAJOR.MINOR.PATCH, "
                      "which the Windows version resource and the installer need")
endif()
set(KALMUR_SOURCE_DATE_EPOCH "${entry_TIMESTAMP}")
set(KALMUR_RELEASE_CHANGES "${entry_ITEMS}")

# string(TIMESTAMP) tells the time SOURCE_DATE_EPOCH says, when it is set.
set(outer_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${KALMUR_SOURCE_DATE_EPOCH})
string(TIMESTAMP KALMUR_RELEASE_DATE "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${outer_epoch}")
