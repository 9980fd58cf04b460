#pragma once
// What the contract's cases look at through each backend's own toolkit
// (tests/support/<backend>/contract_probes.cpp): the few things the public
// headers cannot tell.

#include <functional>
#include <map>
#include <string>

#include "platform/widgets/edit.h"
#include "platform/widgets/form.h"

// Whether `handle` names a window of the backend that is alive.
bool NamesWindow(HWND handle);

// The control drawn on top at (x, y) of `form`'s client area, in logical
// pixels, or null where none is.
TControl* ControlOnTopAt(const TCustomForm& form, int x, int y);

// Whether the box shows its text flush with its right edge.
bool ShowsTextOnTheRight(const TEdit& edit);

// Switches the system to a dark scheme, as a person would in its settings;
// false where the backend cannot (the page's runner is given one by its
// browser instead). LeaveDarkScheme puts back what was there.
bool EnterDarkScheme();
void LeaveDarkScheme();

// Whether the form's client area is drawn dark where no control stands.
bool LooksDark(TCustomForm& form);

// A case of the table: what it shows on this backend.
using Observation = std::function<std::string()>;
using Observations = std::map<std::string, Observation, std::less<>>;

// The cases only this backend has a part in.
void AddBackendObservations(Observations& observations);
