# The top entry of a Debian changelog, read by dpkg-parsechangelog where it
# is installed, as dpkg-buildpackage reads it, and else by this file itself,
# so that a source archive configures with CMake alone. Both give the same
# fields (tests/release/changelog_test.cmake).
#
# kalmur_read_changelog(FILE PREFIX [PARSER dpkg|cmake])
#   sets PREFIX_VERSION, PREFIX_TIMESTAMP (seconds since 1970, UTC) and
#   PREFIX_ITEMS (the entry's items, one a line); PARSER chooses the way.

find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog NO_CMAKE_FIND_ROOT_PATH)

set(KALMUR_MONTHS Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)

# The items of an entry's Changes, one a line: "  * item" starts one,
# deeper lines continue it; the heading and the "." lines are left out.
function(kalmur_changelog_items changes out)
  string(REGEX REPLACE "\n    +" " " changes "\n${changes}")
  string(REGEX REPLACE "\n[^ ][^\n]*" "" changes "${changes}")
  string(REGEX REPLACE "\n  \\* " "\n" changes "${changes}")
  string(STRIP "${changes}" changes)
  set(${out} "${changes}" PARENT_SCOPE)
endfunction()

function(kalmur_dpkg_changelog_field file field out)
  execute_process(COMMAND ${DPKG_PARSECHANGELOG} --file ${file} --show-field ${field}
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Days from 1970-01-01 to a day of the proleptic Gregorian calendar, with
# March as the year's first month so that a leap day comes last.
function(kalmur_days_since_epoch year month day out)
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era
       "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  set(${out} ${days} PARENT_SCOPE)
endfunction()

# The trailer's date, "Wed, 16 Dec 2026 00:00:00 +0000" (RFC 5322), as
# seconds since 1970 in UTC.
function(kalmur_changelog_timestamp date out)
  # The weekday is left out: a regular expression here holds nine groups.
  set(pattern "^([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  string(APPEND pattern "([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-])([0-9][0-9])([0-9][0-9])$")
  string(REGEX REPLACE "^[A-Z][a-z][a-z], " "" day_and_time "${date}")
  if(NOT day_and_time MATCHES "${pattern}")
    message(FATAL_ERROR "the changelog's date '${date}' is not like 'Wed, 16 Dec 2026 00:00:00 +0000'")
  endif()
  set(sign ${CMAKE_MATCH_7})
  list(FIND KALMUR_MONTHS ${CMAKE_MATCH_2} month)
  set(numbers day=${CMAKE_MATCH_1} year=${CMAKE_MATCH_3} hour=${CMAKE_MATCH_4}
      minute=${CMAKE_MATCH_5} second=${CMAKE_MATCH_6} zone_hours=${CMAKE_MATCH_8}
      zone_minutes=${CMAKE_MATCH_9})
  if(month EQUAL -1)
    message(FATAL_ERROR "the changelog's date '${date}' names no month")
  endif()
  math(EXPR month "${month} + 1")
  # Without leading zeros, which math() need not read as decimal.
  foreach(number IN LISTS numbers)
    string(REGEX MATCH "^([a-z_]+)=0*([0-9]+)$" number "${number}")
    set(${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  endforeach()
  kalmur_days_since_epoch(${year} ${month} ${day} days)
  math(EXPR zone "${zone_hours} * 3600 + ${zone_minutes} * 60")
  if(sign STREQUAL "-")
    math(EXPR zone "0 - ${zone}")
  endif()
  math(EXPR seconds "${days} * 86400 + ${hour} * 3600 + ${minute} * 60 + ${second} - ${zone}")
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()

# The top entry read here: the heading "NAME (VERSION) DISTRIBUTIONS;
# OPTIONS", its lines, and the trailer " -- MAINTAINER  DATE". The lines
# become Changes as dpkg-parsechangelog gives it: the heading, ".", then
# each line with the blank ones inside as ".".
function(kalmur_cmake_changelog file prefix)
  file(READ ${file} text)
  string(REGEX MATCH "^[a-z0-9][a-z0-9+.-]* \\(([^) ]+)\\)[^\n]*" heading "${text}")
  if(NOT heading)
    message(FATAL_ERROR "${file} does not start with an entry's heading")
  endif()
  set(version ${CMAKE_MATCH_1})
  string(LENGTH "${heading}" heading_length)
  string(SUBSTRING "${text}" ${heading_length} -1 rest)
  string(FIND "${rest}" "\n -- " trailer_start)
  if(trailer_start EQUAL -1)
    message(FATAL_ERROR "${file}'s top entry has no trailer line")
  endif()
  string(SUBSTRING "${rest}" 0 ${trailer_start} lines)
  math(EXPR trailer_start "${trailer_start} + 1")
  string(SUBSTRING "${rest}" ${trailer_start} -1 trailer)
  if(NOT trailer MATCHES "^ -- [^\n]*>  ([^\n]*)")
    message(FATAL_ERROR "${file}'s top entry's trailer has no date after '>  '")
  endif()
  string(STRIP "${CMAKE_MATCH_1}" date)
  kalmur_changelog_timestamp("${date}" timestamp)

  string(REGEX REPLACE "^[ \t\n]*\n" "" lines "${lines}")
  string(REGEX REPLACE "[ \t\n]+$" "" lines "${lines}")
  # Twice: two blank lines in a row share the line feed between them, so
  # one pass marks only every other one.
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" lines "${lines}")
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" lines "${lines}")
  set(${prefix}_VERSION "${version}" PARENT_SCOPE)
  set(${prefix}_TIMESTAMP "${timestamp}" PARENT_SCOPE)
  set(${prefix}_CHANGES "${heading}\n.\n${lines}" PARENT_SCOPE)
endfunction()

function(kalmur_dpkg_changelog file prefix)
  foreach(field Version Timestamp Changes)
    string(TOUPPER ${field} name)
    kalmur_dpkg_changelog_field(${file} ${field} value)
    set(${prefix}_${name} "${value}" PARENT_SCOPE)
  endforeach()
endfunction()

function(kalmur_read_changelog file prefix)
  cmake_parse_arguments(PARSE_ARGV 2 read "" "PARSER" "")
  if(NOT read_PARSER)
    set(read_PARSER cmake)
    if(DPKG_PARSECHANGELOG)
      set(read_PARSER dpkg)
    endif()
  endif()
  if(read_PARSER STREQUAL "dpkg")
    kalmur_dpkg_changelog(${file} entry)
  else()
    kalmur_cmake_changelog(${file} entry)
  endif()
  kalmur_changelog_items("${entry_CHANGES}" items)
  set(${prefix}_VERSION "${entry_VERSION}" PARENT_SCOPE)
  set(${prefix}_TIMESTAMP "${entry_TIMESTAMP}" PARENT_SCOPE)
  set(${prefix}_ITEMS "${items}" PARENT_SCOPE)
endfunction()
