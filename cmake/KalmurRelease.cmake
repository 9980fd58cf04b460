# The release this tree is, read from the top entry of debian/changelog: the
# one place where the version and the release's date are written. Debian's
# own parser reads it, as dpkg-buildpackage does.
#   KALMUR_VERSION            the version, MAJOR.MINOR.PATCH
#   KALMUR_SOURCE_DATE_EPOCH  the entry's time, for every date a build writes
#   KALMUR_RELEASE_DATE       that day, YYYY-MM-DD in UTC
#   KALMUR_RELEASE_CHANGES    the entry's items, one a line
# Included before project(), which takes its version from here.
set(KALMUR_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KALMUR_CHANGELOG})
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog NO_CMAKE_FIND_ROOT_PATH REQUIRED)

function(kalmur_changelog_field field out)
  execute_process(COMMAND ${DPKG_PARSECHANGELOG} --file ${KALMUR_CHANGELOG} --show-field ${field}
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The items of the entry's Changes, one a line: "  * item" starts one,
# deeper lines continue it; the heading and the "." lines are left out.
function(kalmur_changelog_items changes out)
  string(REGEX REPLACE "\n    +" " " changes "\n${changes}")
  string(REGEX REPLACE "\n[^ ][^\n]*" "" changes "${changes}")
  string(REGEX REPLACE "\n  \\* " "\n" changes "${changes}")
  string(STRIP "${changes}" changes)
  set(${out} "${changes}" PARENT_SCOPE)
endfunction()

kalmur_changelog_field(Version KALMUR_VERSION)
if(NOT KALMUR_VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "debian/changelog's version '${KALMUR_VERSION}' is not MAJOR.MINOR.PATCH, "
                      "which the Windows version resource and the installer need")
endif()
kalmur_changelog_field(Timestamp KALMUR_SOURCE_DATE_EPOCH)
kalmur_changelog_field(Changes changes)
kalmur_changelog_items("${changes}" KALMUR_RELEASE_CHANGES)

# string(TIMESTAMP) tells the time SOURCE_DATE_EPOCH says, when it is set.
set(outer_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${KALMUR_SOURCE_DATE_EPOCH})
string(TIMESTAMP KALMUR_RELEASE_DATE "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${outer_epoch}")
