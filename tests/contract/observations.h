#pragma once
// The contract's cases as each backend shows them: observations.cpp works
// them through the public headers, alike on every backend, and the
// backend's probes add what only they can see.

#include <string>

#include "contract/backend_probes.h"

// Every case this backend can show: the shared ones and its own.
Observations AllObservations();

// What the case `name` shows; a failure raised on the way is what it shows
// ("raised: ..."), and a case with no observation says so.
std::string Observe(const Observations& observations, const std::string& name);
