// The contract's probes in the page: its elements, as the browser lays them
// out and styles them; the system's scheme is the browser's to give.

#include <emscripten.h>

#include <string>

#include "contract/backend_probes.h"
#include "platform/widgets/web/native_window.h"
#include "support/window_driver.h"

namespace {

// The page's side, in JavaScript: not C++ to lay out.
// clang-format off
EM_JS(int, contract_element_at, (int form, int x, int y), {
    var client = document.getElementById('kalmur-' + form).getBoundingClientRect();
    var found = document.elementFromPoint(client.left + x, client.top + y);
    var id = found ? found.id : '';
    return id.indexOf('kalmur-') == 0 ? Number(id.slice(7)) : 0;
});

EM_JS(int, contract_right_aligned, (int element), {
    return getComputedStyle(document.getElementById('kalmur-' + element)).textAlign == 'right';
});

// Typing ends as the box's new value and its input event.
EM_JS(void, contract_type_into, (int element, const char* text), {
    var box = document.getElementById('kalmur-' + element);
    box.value = UTF8ToString(text);
    box.dispatchEvent(new Event('input', {bubbles: true}));
});

EM_JS(int, contract_prefers_dark, (), {
    return matchMedia('(prefers-color-scheme: dark)').matches;
});

// The form's background as the browser computes it, red, green and blue summed.
EM_JS(int, contract_background_sum, (int form), {
    var rgb = getComputedStyle(document.getElementById('kalmur-' + form)).backgroundColor.match(/[0-9]+/g);
    return Number(rgb[0]) + Number(rgb[1]) + Number(rgb[2]);
});

// The page arrives with an element under the number the program makes next.
EM_JS(void, contract_arrive_with, (int number, const char* tag, const char* className), {
    var element = document.createElement(UTF8ToString(tag));
    element.id = 'kalmur-' + number;
    element.className = UTF8ToString(className);
    if (element.tagName == 'INPUT') element.value = 'typed';
    document.body.append(element);
});

EM_JS(int, contract_elements_of_id, (int number), {
    return document.querySelectorAll('[id="kalmur-' + number + '"]').length;
});
// clang-format on

std::string PrerenderedElements() {
    TForm form(nullptr);
    const int next = form.Native().element + 1;
    contract_arrive_with(next, "input", "kalmur-edit");
    TEdit same(nullptr);
    same.SetParent(&form);
    const bool taken = same.Native().element == next && same.Text() == "typed";
    contract_arrive_with(next + 1, "div", "kalmur-label");
    TEdit other(nullptr);
    other.SetParent(&form);
    const int elements = contract_elements_of_id(other.Native().element);
    return std::string(taken ? "same kind taken over" : "same kind not taken over") +
           (elements == 1 ? ", another kind replaced" : ", another kind beside the program's");
}

}  // namespace

bool NamesWindow(HWND handle) { return NativeWindowFromHandle(handle) != nullptr; }

TControl* ControlOnTopAt(const TCustomForm& form, int x, int y) {
    const int element = contract_element_at(form.Native().element, x, y);
    for (TControl* control : form.Controls()) {
        if (element && control->Native().element == element) return control;
    }
    return nullptr;
}

bool ShowsTextOnTheRight(const TEdit& edit) {
    return contract_right_aligned(edit.Native().element);
}

// The runner's browser was given a dark scheme before the page opened.
bool EnterDarkScheme() { return contract_prefers_dark(); }
void LeaveDarkScheme() {}

bool LooksDark(TCustomForm& form) {
    return contract_background_sum(form.Native().element) < 3 * 128;
}

void TypeInto(TEdit& edit, std::string_view text) {
    contract_type_into(edit.Native().element, std::string(text).c_str());
}

// The page has no queue of its own: what the program does is done.
void ProcessPendingEvents() {}

void AddBackendObservations(Observations& observations) {
    observations.emplace("pre-rendered elements", PrerenderedElements);
}
