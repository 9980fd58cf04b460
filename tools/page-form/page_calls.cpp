#include "tools/page-form/page_calls.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/widgets/web/page.h"

namespace {

// What each kind of element is made as, as page_elements.js makes it.
struct ElementKind {
    std::string_view tag;
    std::string_view className;
    std::vector<std::pair<std::string_view, std::string_view>> attributes;
};

const ElementKind kKinds[] = {
    {"main", "kalmur-form", {}},
    {"div", "kalmur-label", {}},
    {"input",
     "kalmur-edit",
     {{"type", "text"},
      {"inputmode", "decimal"},
      {"autocomplete", "off"},
      {"spellcheck", "false"},
      {"autocapitalize", "off"}}},
    {"button", "kalmur-button", {{"type", "button"}}},
};

// The system colours a TColor names, in its order: clBtnFace (the window's
// face, page.css's), clWindow, clWindowText.
const char* const kColors[] = {"var(--kalmur-face)", "Field", "FieldText"};

FaceMetrics& Face() {
    static FaceMetrics face;
    return face;
}

PageElement* Element(int number) {
    PageDocument& page = Page();
    if (number <= 0 || number >= static_cast<int>(page.elements.size())) return nullptr;
    return page.elements[number].get();
}

// A form: hidden until shown, with its caption for screen readers, and
// the live region that tells its news after it.
void MakeForm(PageElement& form) {
    PageDocument& page = Page();
    form.SetAttribute("hidden", "");
    auto& caption = *page.unnumbered.emplace_back(std::make_unique<PageElement>("h1"));
    caption.SetAttribute("class", "kalmur-caption");
    form.Append(caption);
    page.body.Append(form);
    auto& region = *page.unnumbered.emplace_back(std::make_unique<PageElement>("div"));
    region.SetAttribute("class", "kalmur-news");
    region.SetAttribute("role", "status");
    region.SetAttribute("aria-live", "polite");
    page.body.Append(region);
}

std::string CssFont(const char* face, int pixels, int bold, int italic) {
    std::string font = std::string(italic ? "italic " : "") + (bold ? "bold " : "") +
                       std::to_string(pixels) + "px ";
    if (*face) font += "\"" + std::string(face) + "\", ";
    return font + "sans-serif";
}

std::string Pixels(int value) { return std::to_string(value) + "px"; }

}  // namespace

PageDocument& Page() {
    static PageDocument page;
    return page;
}

void UseFace(const FaceMetrics& face) { Face() = face; }

extern "C" {

// Numbered from 1 in the order made, as the page numbers them.
int kalmur_page_create(int kind) {
    PageDocument& page = Page();
    if (page.elements.empty()) page.elements.emplace_back();  // 0, none
    const int number = static_cast<int>(page.elements.size());
    const ElementKind& made = kKinds[kind];
    auto& element =
        *page.elements.emplace_back(std::make_unique<PageElement>(std::string(made.tag)));
    element.SetAttribute("id", "kalmur-" + std::to_string(number));
    element.SetAttribute("class", std::string(made.className));
    for (const auto& [name, value] : made.attributes)
        element.SetAttribute(name, std::string(value));
    if (kind == kFormElement) MakeForm(element);
    return number;
}

void kalmur_page_remove(int number) {
    if (PageElement* element = Element(number)) element->Remove();
}

void kalmur_page_place(int number, int parent) {
    PageElement* container = Element(parent);
    if (container) {
        container->Append(*Element(number));
    } else {
        Element(number)->Remove();
    }
}

void kalmur_page_set_shown(int number, int shown) {
    if (shown) {
        Element(number)->RemoveAttribute("hidden");
    } else {
        Element(number)->SetAttribute("hidden", "");
    }
}

// A label's width is its text's, which only the browser measures: the
// page lays the label out at the width of its text until the program sets it.
void kalmur_page_set_bounds(int number, int left, int top, int width, int height) {
    PageElement& element = *Element(number);
    if (element.tag == "main") {
        element.SetStyle("min-width", Pixels(width));
        element.SetStyle("min-height", Pixels(height));
        return;
    }
    element.SetStyle("left", Pixels(left));
    element.SetStyle("top", Pixels(top));
    if (element.tag != "div") element.SetStyle("width", Pixels(width));
    element.SetStyle("height", Pixels(height));
}

// The page's title is the template's.
void kalmur_page_set_text(int number, const char* text) {
    PageElement& element = *Element(number);
    if (element.tag == "input") {
        element.SetAttribute("value", text);
    } else if (element.tag == "main") {
        element.children.front()->text = text;
    } else {
        element.text = text;
    }
}

char* kalmur_page_text(int number) {
    const PageElement& element = *Element(number);
    return strdup(element.tag == "input" ? element.Attribute("value").c_str()
                                         : element.text.c_str());
}

void kalmur_page_set_font(int number, const char* face, int pixels, int bold, int italic,
                          int color) {
    PageElement& element = *Element(number);
    element.SetStyle("font", CssFont(face, pixels, bold, italic));
    element.SetStyle("line-height", Pixels(LineHeight(Face(), pixels)));
    element.SetStyle("color", kColors[color]);
}

void kalmur_page_inherit_font(int number) {
    PageElement& element = *Element(number);
    for (const char* property : {"font", "line-height", "color"}) element.RemoveStyle(property);
}

void kalmur_page_set_background(int number, int color) {
    Element(number)->SetStyle("background-color", kColors[color]);
}

void kalmur_page_set_right_aligned(int number, int right) {
    Element(number)->SetStyle("text-align", right ? "right" : "left");
}

void kalmur_page_set_stack_level(int number, int level) {
    if (level) {
        Element(number)->SetStyle("z-index", std::to_string(level));
    } else {
        Element(number)->RemoveStyle("z-index");
    }
}

int kalmur_page_line_height(const char*, int pixels, int, int) {
    return LineHeight(Face(), pixels);
}

int kalmur_page_text_width(const char*, int, int, int, const char*) { return 0; }

void kalmur_page_focus(int number) { Page().focused = number; }

int kalmur_page_focused() { return Page().focused; }

void kalmur_page_name_by(int number, int label) {
    Element(number)->SetAttribute("aria-labelledby", Element(label)->Attribute("id"));
}

void kalmur_page_copy_on_right_click(int number) {
    Element(number)->SetAttribute("data-copies", "");
}

// Nothing is news before the program runs.
void kalmur_page_announce(const char*) {}

// The loop never runs here, and nothing waits its turn.
int kalmur_page_next_click() { return 0; }

void kalmur_page_take_turn() {}

// A box while the window is made means it could not be made: said on
// stderr, as a program without a display says it.
int kalmur_page_message_box(const char* caption, const char* text, unsigned) {
    std::fprintf(stderr, "%s: %s\n", caption, text);
    return 1;
}

void kalmur_page_application_ended(int) {}

}  // extern "C"
