#pragma once
// Inside the layer only: the calls into the page that the web backend makes,
// implemented in JavaScript (page_*.js beside this file, linked in as
// emscripten libraries). Elements are numbered; 0 is none. Places and sizes
// are CSS pixels, which are the layer's logical pixels (96 to the inch): the
// browser scales them for the screen's density, as Windows scales a window
// for its monitor. Texts are UTF-8.

extern "C" {

// What an element is made as.
enum PageElementKind : int {
    kFormElement = 0,    // a form's client area: a <main> filling the page
    kLabelElement = 1,   // an opaque text box
    kEditElement = 2,    // an <input>
    kButtonElement = 3,  // a <button type="button">
};

// Makes an element, not yet in the page (a form goes into it, hidden), and
// returns its number. The page may arrive with the window's elements in it
// (tools/page-form writes them, numbered as the program makes them): the
// one of the same number and kind is taken over as it stands instead,
// shown, with what a person has typed into it and the focus; one of
// another kind leaves the page, so that no two elements share an id.
// Returns 0 when the page cannot make it.
int kalmur_page_create(int kind);
// Takes the element out of the page for good.
void kalmur_page_remove(int element);
// Puts the element into `parent` (a form's client area), on top of what is
// there already and last in the keyboard's order; 0 takes it out. An
// element there already with nothing placed after it stays, keeping the
// focus.
void kalmur_page_place(int element, int parent);
// An element the page arrived with is not hidden before it is first shown.
void kalmur_page_set_shown(int element, int shown);
void kalmur_page_set_bounds(int element, int left, int top, int width, int height);

// A label's or button's caption, an input's value, a form's caption (the
// page's title).
void kalmur_page_set_text(int element, const char* text);
// The element's current text, allocated with malloc.
char* kalmur_page_text(int element);

// The element's own font and text colour (a TColor); a control on its
// parent's font inherits it instead.
void kalmur_page_set_font(int element, const char* face, int pixels, int bold, int italic,
                          int color);
void kalmur_page_inherit_font(int element);
// A form's background (a TColor).
void kalmur_page_set_background(int element, int color);
// An input's text flush with its right edge, or its left.
void kalmur_page_set_right_aligned(int element, int right);
// Where the element lies among those it overlaps in its container: one of
// a higher level covers it, one of the same level covers it if it comes
// later; 0 is the level of everything not given one.
void kalmur_page_set_stack_level(int element, int level);

// The height of a line of text in the font (ascent plus descent, each
// rounded up to a whole pixel, as the desktop's font engines round them),
// and the width of `text` in it, tabs expanded, rounded up.
int kalmur_page_line_height(const char* face, int pixels, int bold, int italic);
int kalmur_page_text_width(const char* face, int pixels, int bold, int italic, const char* text);

void kalmur_page_focus(int element);
// The element with the keyboard focus, or 0.
int kalmur_page_focused();

// Assistive technology names `element` by the text of `label`.
void kalmur_page_name_by(int element, int label);
// A right-click on the element copies its text, without a closing line
// feed, instead of opening the browser's menu.
void kalmur_page_copy_on_right_click(int element);
// A polite live region says `text` once, also when it said the same before.
void kalmur_page_announce(const char* text);

// Waits for a button to be clicked (by mouse or keyboard) and returns its
// number; clicks made earlier, also before the program ran, come first, in
// their order. Asynchronous: the program's stack waits through Asyncify.
int kalmur_page_next_click();
// Shows a modal dialog and waits until it is dismissed; returns IDOK.
// Asynchronous, like kalmur_page_next_click.
int kalmur_page_message_box(const char* caption, const char* text, unsigned flags);
// Called before each step of making the window: once the program has held
// the page for a slice of time, waits for the page's next task, so that
// the page answers what a person does in between. Asynchronous, like
// kalmur_page_next_click.
void kalmur_page_take_turn();

// The application has ended. Once its main window has closed
// (`mainWindowClosed`), an installed app window closes; a tab, which a page
// may not close, says so in one line with a link that starts the
// calculator again. Else the start failed, and one line says that the
// calculator could not start, as when its program cannot be loaded.
void kalmur_page_application_ended(int mainWindowClosed);
}
