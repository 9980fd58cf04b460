#pragma once
// The page's elements in memory, as page_calls.cpp builds them for the web
// backend, and their HTML: what the site's page arrives with.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct PageElement {
    explicit PageElement(std::string tagName) : tag(std::move(tagName)) {}

    // The attribute's value; empty when it has none.
    std::string Attribute(std::string_view name) const;
    void SetAttribute(std::string_view name, std::string value);
    void RemoveAttribute(std::string_view name);
    // A property set again moves to the end, as in the page's own style,
    // where a shorthand (font) set later resets its longhands (line-height).
    void SetStyle(std::string_view property, std::string value);
    void RemoveStyle(std::string_view property);
    // Puts `child` last among this element's children, taking it from where
    // it was.
    void Append(PageElement& child);
    void Remove();

    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;  // in the order set
    std::vector<std::pair<std::string, std::string>> style;
    std::string text;
    std::vector<PageElement*> children;
    PageElement* parent = nullptr;
};

struct PageDocument {
    PageElement body{"body"};
    // By number, as the web backend knows them; 0 is none.
    std::vector<std::unique_ptr<PageElement>> elements;
    // Those the backend never names: a form's caption and live region.
    std::vector<std::unique_ptr<PageElement>> unnumbered;
    int focused = 0;
};

// The HTML of what the body holds, one element of its own a line.
std::string BodyHtml(const PageDocument& document);
