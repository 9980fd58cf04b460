/*
 * Keeps a tree of page elements and writes it out as HTML. Append and Remove change the parent's
 * child list and the child's parent pointer together, so the two agree. Attributes and styles are
 * lists searched by name, and their order is the order of the output. BodyHtml starts from the
 * body's children and recurses through WriteElement into one string.
 */
#include "tools/page-form/page_document.h"

#include <algorithm>

namespace {

// The elements that have no content and no end tag.
bool IsVoid(std::string_view tag) { return tag == "input"; }

// Text and attribute values, with what HTML would read otherwise escaped.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// A template, so that the const Attribute and the methods that change the list share it; gives
// end() when the name is absent.
template <class Pairs>
auto Find(Pairs& pairs, std::string_view name) {
    return std::find_if(pairs.begin(), pairs.end(),
                        [&](const auto& pair) { return pair.first == name; });
}

std::string StyleText(const PageElement& element) {
    std::string text;
    for (const auto& [property, value] : element.style) {
        if (!text.empty()) text += "; ";
        text += property + ": " + value;
    }
    return text;
}

void WriteElement(const PageElement& element, std::string& html) {
    html += "<" + element.tag;
    for (const auto& [name, value] : element.attributes) {
        html += " " + name;
        // An empty value leaves the bare name, as in "hidden", which HTML reads as an attribute
        // with an empty value.
        if (!value.empty()) html += "=\"" + Escaped(value) + "\"";
    }
    // Font names stand in double quotes inside the style, and would end the attribute if not
    // escaped.
    if (!element.style.empty()) html += " style=\"" + Escaped(StyleText(element)) + "\"";
    html += ">";
    if (IsVoid(element.tag)) return;
    html += Escaped(element.text);
    for (const PageElement* child : element.children) WriteElement(*child, html);
    html += "</" + element.tag + ">";
}

}  // namespace

std::string PageElement::Attribute(std::string_view name) const {
    const auto found = Find(attributes, name);
    return found != attributes.end() ? found->second : std::string();
}

void PageElement::SetAttribute(std::string_view name, std::string value) {
    const auto found = Find(attributes, name);
    if (found != attributes.end()) {
        // Replaced where it stands, so an attribute set again keeps its place, unlike a style
        // property.
        found->second = std::move(value);
    } else {
        attributes.emplace_back(name, std::move(value));
    }
}

void PageElement::RemoveAttribute(std::string_view name) {
    const auto found = Find(attributes, name);
    if (found != attributes.end()) attributes.erase(found);
}

void PageElement::SetStyle(std::string_view property, std::string value) {
    RemoveStyle(property);
    style.emplace_back(property, std::move(value));
}

void PageElement::RemoveStyle(std::string_view property) {
    const auto found = Find(style, property);
    if (found != style.end()) style.erase(found);
}

void PageElement::Append(PageElement& child) {
    // Without this the old parent would still list the child, and it would be written twice.
    child.Remove();
    children.push_back(&child);
    child.parent = this;
}

// Detaches only: the element lives on with its own children, and can be appended again.
void PageElement::Remove() {
    if (!parent) return;
    std::erase(parent->children, this);
    parent = nullptr;
}

std::string BodyHtml(const PageDocument& document) {
    std::string html;
    for (const PageElement* element : document.body.children) {
        WriteElement(*element, html);
        html += "\n";
    }
    return html;
}
