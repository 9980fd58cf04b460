#pragma once
// Inside the layer only: the text of a form definition read into objects
// and their properties, before anything is made of them. The format:
//
//   # a comment line
//   [Form1: TForm1]            an object, by name and class; the first one
//                              is the window, the others its controls
//     Left: 470                a whole number
//     Caption: "KALMUR"        a text in double quotes, UTF-8; \" \\ \n
//     Color: clBtnFace         a name
//     Font.Style: {fsBold}     a set of names, {} when empty
//   [end]                      the last line; without it the text is cut short
//
// Objects and their properties keep the order in which they stand.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct Identifier {
    std::string name;
};

struct IdentifierSet {
    std::vector<std::string> names;
};

using PropertyValue = std::variant<int, std::string, Identifier, IdentifierSet>;

struct PropertyDefinition {
    std::string name;
    PropertyValue value;
    int line;
};

struct ObjectDefinition {
    std::string name;
    std::string className;
    int line;
    std::vector<PropertyDefinition> properties;
};

// The objects of the definition, the window first. Raises EReadError naming
// `source` and the line for anything that does not follow the format.
std::vector<ObjectDefinition> ParseFormDefinition(std::string_view source, std::string_view text);

// "<source>, line <line>: " for messages about a definition.
std::string DefinitionLocation(std::string_view source, int line);
