#include <string>

#include "platform/widgets/backend.h"
#include "platform/widgets/web/embedded_resource.h"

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

std::optional<std::string> EmbeddedResourceText(std::string_view name) {
    for (const EmbeddedResource* resource = FirstResource(); resource; resource = resource->next) {
        if (resource->name == name) return std::string(resource->text);
    }
    return std::nullopt;
}
