/*
 * Turns a missing embedded resource into an EReadError, while one that is merely empty comes back
 * as empty text.
 */
#include <string>

#include "platform/exceptions.h"
#include "platform/widgets/backend.h"
#include "platform/widgets/published.h"

std::string ResourceText(std::string_view name) {
    std::optional<std::string> text = EmbeddedResourceText(name);
    if (!text) throw EReadError("the resource " + std::string(name) + " is missing");
    return std::move(*text);
}
