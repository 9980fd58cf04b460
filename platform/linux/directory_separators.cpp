/*
 * Linux paths have one separator, so the order of search is trivial.
 */
#include "platform/operating_system.h"

std::string_view operating_system::DirectorySeparators() { return "/"; }
