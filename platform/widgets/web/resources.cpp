#include <string>

#include "platform/widgets/backend.h"
#include "platform/widgets/web/embedded_resource.h"
#include "platform/widgets/web/page.h"

namespace {

// The resources made known so far; static objects of the program add
// themselves before main runs.
const EmbeddedResource*& FirstResource() {
    static const EmbeddedResource* first = nullptr;
    return first;
}

}  // namespace

EmbeddedResource::EmbeddedResource(std::string_view resourceName, std::string_view resourceText)
    : name(resourceName), text(resourceText), next(FirstResource()) {
    FirstResource() = this;
}

// A form's definition is read next, a step of the window's start of its
// own: the page may answer first.
std::optional<std::string> EmbeddedResourceText(std::string_view name) {
    kalmur_page_take_turn();
    for (const EmbeddedResource* resource = FirstResource(); resource; resource = resource->next) {
        if (resource->name == name) return std::string(resource->text);
    }
    return std::nullopt;
}
