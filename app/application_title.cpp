/*
 * Derives the caption from the module path by plain byte operations, independent of the locale.
 */
#include "app/application_title.h"

#include "platform/module_file.h"

namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string ApplicationTitle(std::string_view modulePath) {
    const std::string_view name = FileNameWithoutDirectory(modulePath);
    // Without a dot, find returns npos and substr takes the whole name.
    std::string title(name.substr(0, name.find('.')));
    for (std::size_t i = 1; i < title.size(); ++i) title[i] = AsciiLower(title[i]);
    return title;
}
