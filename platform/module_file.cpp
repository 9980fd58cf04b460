/*
 * Finds the running program's file through the operating-system layer and cuts directories off
 * paths.
 */
#include "platform/module_file.h"

#include "platform/operating_system.h"

std::string GetModuleFileNameA() { return operating_system::ExecutablePath(); }

std::string_view FileNameWithoutDirectory(std::string_view path) {
    // The first separator present decides, even if a later one stands further right.
    for (const char separator : operating_system::DirectorySeparators()) {
        const std::size_t last = path.rfind(separator);
        if (last != std::string_view::npos) return path.substr(last + 1);
    }
    return path;
}
