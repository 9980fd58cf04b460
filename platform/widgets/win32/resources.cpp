// Resources of the program's own file: the form definition TFORM1 is RCDATA.

#include <windows.h>

#include <string>

#include "platform/widgets/backend.h"
#include "platform/win32/utf16.h"

// Looks up an RCDATA entry of the running executable by its UTF-8 name and copies its bytes out,
// giving nullopt when finding, loading or locking it fails.
std::optional<std::string> EmbeddedResourceText(std::string_view name) {
    const HMODULE program = GetModuleHandleW(nullptr);
    const std::wstring wideName = Utf16FromUtf8(name);
    HRSRC found = FindResourceW(program, wideName.c_str(), RT_RCDATA);
    HGLOBAL loaded = found ? LoadResource(program, found) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data) return std::nullopt;
    // The length comes from the resource itself, as its data need not end in a null character.
    return std::string(static_cast<const char*>(data), SizeofResource(program, found));
}
