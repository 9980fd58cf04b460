#pragma once
// Inside the layer only: resources compiled into the program (a page has no
// files of its own to read them from). Each program that needs one compiles
// a source made by kalmur_embed_resource (CMakeLists.txt here), which
// defines one of these at namespace scope.

#include <string_view>

struct EmbeddedResource {
    // Makes the resource `name`, holding `text`, known to ResourceText.
    EmbeddedResource(std::string_view name, std::string_view text);

    std::string_view name;
    std::string_view text;
    const EmbeddedResource* next;
};
