// The shared cases: each makes a small hidden form of its own, does what
// the program would, and names what it sees in the table's words.

#include "contract/observations.h"

#include <climits>
#include <memory>

#include "platform/widgets/backend.h"
#include "platform/widgets/label.h"
#include "platform/widgets/window_long.h"
#include "support/window_driver.h"

namespace {

// A form without owner that destroys its controls with it.
struct Scene {
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);

    Scene() { form->SetBounds(0, 0, 320, 200); }

    // The form given to the constructor owns the box, so the reference holds only as long as the
    // Scene. The tab order is set before the parent, so the box already has it when it is placed.
    TEdit& Box(int left, int top, int tabOrder) {
        auto* box = new TEdit(form.get());
        box->SetBounds(left, top, 40, 20);
        box->SetTabOrder(tabOrder);
        box->SetParent(form.get());
        return *box;
    }

    // Shown with its controls stacked, as a form is once its definition is read.
    void Show() {
        form->ArrangeControls();
        form->Show();
        ProcessPendingEvents();
    }
};

std::string HandleWithAParent() {
    Scene scene;
    const HWND handle = scene.Box(10, 10, 0).Handle();
    return NamesWindow(handle) && NamesWindow(scene.form->Handle()) ? "made" : "not made";
}

// The box has an owner but no parent when its handle is first asked for. Asking again after
// SetParent tells whether placing it kept that handle.
std::string HandleWithoutAParent() {
    Scene scene;
    auto* box = new TEdit(scene.form.get());
    const HWND handle = box->Handle();
    if (!NamesWindow(handle)) return "not made";
    box->SetParent(scene.form.get());
    return box->Handle() == handle ? "made, kept when placed" : "made, another when placed";
}

std::string StyleOfANewEntryBox() {
    Scene scene;
    const LONG style = GetWindowLongA(scene.Box(10, 10, 0).Handle(), GWL_STYLE);
    const std::string side = (style & ES_RIGHT) ? "right" : "left";
    // ES_RIGHT is masked out because the side already reports it: a style of ES_RIGHT alone reads
    // "right, nothing else", and one more bit makes it "right, with the system's bits".
    return side + ((style & ~ES_RIGHT) ? ", with the system's bits" : ", nothing else");
}

std::string StyleSetAndReadBack() {
    Scene scene;
    const HWND handle = scene.Box(10, 10, 0).Handle();
    const LONG before = GetWindowLongA(handle, GWL_STYLE);
    // SetWindowLongA answers with the value it replaced, which is compared with the one read
    // before. The read-back is judged first, so a style that did not take hides a wrong return
    // value.
    const LONG previous = SetWindowLongA(handle, GWL_STYLE, before | ES_RIGHT);
    const LONG after = GetWindowLongA(handle, GWL_STYLE);
    if (after != (before | ES_RIGHT)) return "read back " + std::to_string(after);
    return previous == before ? "as set, the previous one returned"
                              : "returned " + std::to_string(previous);
}

std::string StyleOfAHandleNamingNoWindow() {
    return std::to_string(GetWindowLongA(nullptr, GWL_STYLE));
}

// Two boxes overlapping around (40, 15); the first placed is first in tab
// order or last. Which lies on top there: the first or last in tab order.
std::string OnTopOfTwo(bool placedInTabOrder) {
    Scene scene;
    // The boxes span 10 to 50 and 30 to 70 across, so x = 40 lies in both. Placed against the tab
    // order, the first box gets 1 and the second 0.
    TEdit& first = scene.Box(10, 10, placedInTabOrder ? 0 : 1);
    TEdit& second = scene.Box(30, 10, placedInTabOrder ? 1 : 0);
    scene.Show();
    const TControl* top = ControlOnTopAt(*scene.form, 40, 15);
    const TControl* firstInTabOrder = placedInTabOrder ? &first : &second;
    if (top != &first && top != &second) return "neither";
    return top == firstInTabOrder ? "first in tab order" : "last in tab order";
}

// Stacking by tab order gives the same answer in both runs. If the last placed box lies on top
// instead, the runs answer "last in tab order" and then "first in tab order", and the difference
// shows that placing decides.
std::string StackingOfOverlappingWindowedControls() {
    const std::string inTabOrder = OnTopOfTwo(true);
    const std::string againstTabOrder = OnTopOfTwo(false);
    if (inTabOrder != againstTabOrder) return "the last placed on top";
    return inTabOrder + " on top";
}

std::string ALabelUnderAWindowedControl() {
    Scene scene;
    TEdit& box = scene.Box(10, 10, 0);
    auto* label = new TLabel(scene.form.get());
    label->SetBounds(10, 10, 60, 20);
    label->SetCaption("WWWWWWWW");
    // The label is placed after the box and covers it whole, so it would be on top if the order of
    // placing alone decided.
    label->SetParent(scene.form.get());
    scene.Show();
    const TControl* top = ControlOnTopAt(*scene.form, 20, 15);
    if (top == &box) return "the windowed control on top";
    return top == label ? "the label on top" : "neither";
}

// Looks twice, before and after pending events are handled, since a backend may apply the new
// style at once or later. The handle is asked for again each time because the change may give the
// box a new window.
std::string AlignmentChange() {
    Scene scene;
    TEdit& box = scene.Box(10, 10, 0);
    scene.Show();
    TypeInto(box, "12");
    const HWND before = box.Handle();
    SetWindowLongA(before, GWL_STYLE, GetWindowLongA(before, GWL_STYLE) | ES_RIGHT);
    const std::string handle = box.Handle() == before ? "same handle" : "with a new handle";
    if (ShowsTextOnTheRight(box)) return "right at once, " + handle;
    ProcessPendingEvents();
    const std::string later = box.Handle() == before ? "same handle" : "with a new handle";
    return ShowsTextOnTheRight(box) ? "right once events are handled, " + later : "left, " + later;
}

int LineHeight(int fontHeight) {
    TFont font;
    font.Height = fontHeight;
    return TextHeight(font);
}

// A font's height is held to 32767 pixels either way, its sign kept; a
// box given the most negative one still takes a height of its own.
std::string FontHeightsAtTheExtremes() {
    // The two equalities show that the extremes measure like the limits. The last comparison shows
    // that heights still grow up to 32767, which a lower cap, say at 32000, would fail.
    const bool held = LineHeight(INT_MIN) == LineHeight(-32767) &&
                      LineHeight(INT_MAX) == LineHeight(32767) &&
                      LineHeight(32767) > LineHeight(32000);
    const bool smallest = LineHeight(1) > 0 && LineHeight(-1) > 0;
    Scene scene;
    TEdit& box = scene.Box(10, 10, 0);
    TFont font;
    font.Height = INT_MIN;
    box.SetFont(font);
    // The box starts 20 high, so passing the line height of a 32000 pixel font shows that it grew
    // with its font.
    const bool boxed = box.Height() > LineHeight(-32000);
    return std::string(held && boxed ? "held" : "not held") +
           (smallest ? ", 1 and -1 a line" : ", 1 or -1 no line");
}

std::string ColoursInADarkSystemScheme() {
    Scene scene;
    // The box stands well away from the form's top left corner, which leaves bare client area
    // there for LooksDark.
    scene.Box(100, 100, 0);
    scene.Show();
    // Leaves before LeaveDarkScheme, as nothing was switched that would need putting back.
    if (!EnterDarkScheme()) return "no dark scheme to enter";
    ProcessPendingEvents();
    // Kept in a variable so that the system's scheme is put back before the answer is returned.
    const bool dark = LooksDark(*scene.form);
    LeaveDarkScheme();
    return dark ? "dark" : "light";
}

}  // namespace

// The keys are the case names of the table, and a name must match its row exactly to be found. The
// backend adds its own cases last, to a map that already holds the shared ones.
Observations AllObservations() {
    Observations observations{
        {"handle with a parent", HandleWithAParent},
        {"handle without a parent", HandleWithoutAParent},
        {"style of a new entry box", StyleOfANewEntryBox},
        {"style set and read back", StyleSetAndReadBack},
        {"style of a handle naming no window", StyleOfAHandleNamingNoWindow},
        {"stacking of overlapping windowed controls", StackingOfOverlappingWindowedControls},
        {"a label under a windowed control", ALabelUnderAWindowedControl},
        {"alignment change", AlignmentChange},
        {"font heights at the extremes", FontHeightsAtTheExtremes},
        {"colours in a dark system scheme", ColoursInADarkSystemScheme},
    };
    AddBackendObservations(observations);
    return observations;
}

// An exception derived from std::exception becomes the text seen, so it is compared with the table
// like any other answer and the cases after it still run.
std::string Observe(const Observations& observations, const std::string& name) {
    const auto found = observations.find(name);
    if (found == observations.end()) return "no observation of this case";
    try {
        return found->second();
    } catch (const std::exception& failure) {
        return std::string("raised: ") + failure.what();
    }
}
