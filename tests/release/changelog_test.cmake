# The top entry of a changelog read both ways KalmurChangelog knows,
# dpkg-parsechangelog's and its own, against what each case expects: the
# release's changelog, then entries with a time zone east and west of UTC,
# a leap day, a one-digit day, items over several lines with a blank line
# between them, and an older entry below that must not be read.
# Usage: cmake -DMODULE=KalmurChangelog.cmake -DCHANGELOG=debian/changelog
#              -DWORK=FOLDER -P changelog_test.cmake
include(${MODULE})

set(older [=[

kalmur (0.9.0) unstable; urgency=low

  * An older entry.

 -- Someone Else <else@example.org>  Fri, 02 Jan 2026 10:00:00 +0000
]=])

set(east [=[kalmur (1.1.0) unstable; urgency=medium

  * One item.

 -- A Maintainer <a@example.org>  Thu, 01 Jan 2026 03:00:00 +0900
]=])
set(east_expected 1.1.0 1767204000 "One item.")

set(west [=[kalmur (2.0.10) unstable experimental; urgency=high

  * The first item, which goes on
    over a second line.

  * The second item & <more>.
  * The third.

 -- A Maintainer <a@example.org>  Sun, 29 Feb 2032 23:59:59 -0530
]=])
set(west_expected 2.0.10 1961731799
    "The first item, which goes on over a second line.\nThe second item & <more>.\nThe third.")

set(short_day [=[kalmur (3.0.0) unstable; urgency=medium
  * No blank line around it.
 -- A Maintainer <a@example.org>  Mon, 1 Mar 2100 08:05:09 +0000
]=])
set(short_day_expected 3.0.0 4107571509 "No blank line around it.")

set(parsers cmake)
if(DPKG_PARSECHANGELOG)
  list(APPEND parsers dpkg)
else()
  message(STATUS "dpkg-parsechangelog is not installed: the CMake way alone is checked")
endif()

function(expect what actual expected)
  if(NOT actual STREQUAL expected)
    message(SEND_ERROR "${what}: '${actual}', not '${expected}'")
  endif()
endfunction()

function(check_changelog name file expected_version expected_timestamp expected_items)
  foreach(parser IN LISTS parsers)
    kalmur_read_changelog(${file} entry PARSER ${parser})
    expect("${name}, ${parser}: version" "${entry_VERSION}" "${expected_version}")
    expect("${name}, ${parser}: timestamp" "${entry_TIMESTAMP}" "${expected_timestamp}")
    string(REPLACE "\\n" "\n" expected_items "${expected_items}")
    expect("${name}, ${parser}: items" "${entry_ITEMS}" "${expected_items}")
  endforeach()
endfunction()

# The release's own changelog: both ways give the same fields.
kalmur_read_changelog(${CHANGELOG} release PARSER cmake)
if(DPKG_PARSECHANGELOG)
  check_changelog("debian/changelog" ${CHANGELOG}
                  "${release_VERSION}" "${release_TIMESTAMP}" "${release_ITEMS}")
endif()

file(MAKE_DIRECTORY ${WORK})
foreach(name IN ITEMS east west short_day)
  file(WRITE ${WORK}/${name}.changelog "${${name}}${older}")
  check_changelog(${name} ${WORK}/${name}.changelog ${${name}_expected})
endforeach()
