/*
 * Loads a shortcut file through COM and returns its fields as one JSON object. DescribeShortcut
 * opens an apartment, creates the link object, loads the file through that object's second
 * interface and then reads the fields through the first. A failure up to and including the load
 * throws, and the destructors of the two helper classes undo whatever had been set up.
 */
#include "shortcut_reading.h"

#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <stdexcept>

#include "json_writer.h"
#include "utf.h"

namespace driver {
namespace {

// Owns one interface pointer and releases it at the end of the scope. It cannot be copied, since
// two owners would release the same reference twice.
template <class Interface>
class ComReference {
public:
    ComReference() = default;
    ComReference(const ComReference&) = delete;
    ComReference& operator=(const ComReference&) = delete;
    ~ComReference() {
        if (pointer_) pointer_->Release();
    }
    Interface* operator->() const { return pointer_; }
    // For calls that hand back an interface through a void**. Call it only while the pointer is
    // still null: a second result would overwrite the first without releasing it.
    void** Out() { return reinterpret_cast<void**>(&pointer_); }

private:
    Interface* pointer_ = nullptr;
};

// Pairs each successful CoInitializeEx with one CoUninitialize. S_FALSE, for a thread already
// initialised, counts as success and needs the pairing too; after a failure the constructor
// throws, so the destructor does not run.
class ComApartment {
public:
    ComApartment() {
        if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
            throw std::runtime_error("COM could not be initialised");
        }
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment() { CoUninitialize(); }
};

void Check(HRESULT result, const char* what) {
    if (FAILED(result)) throw std::runtime_error(what);
}

}  // namespace

std::string DescribeShortcut(const std::wstring& path) {
    // Declared first so that it is destroyed last: both interfaces must be released before COM is
    // closed, also when a Check throws.
    ComApartment apartment;
    ComReference<IShellLinkW> link;
    Check(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                           link.Out()),
          "no shell link object");
    ComReference<IPersistFile> file;
    Check(link->QueryInterface(IID_IPersistFile, file.Out()), "no IPersistFile");
    Check(file->Load(path.c_str(), STGM_READ), "the shortcut could not be read");

    wchar_t target[MAX_PATH] = L"", arguments[MAX_PATH] = L"", directory[MAX_PATH] = L"",
            icon[MAX_PATH] = L"", description[MAX_PATH] = L"";
    int iconIndex = 0;
    // SLGP_RAWPATH gives the path as stored, with environment variables such as %windir% left
    // unexpanded.
    link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH);
    link->GetArguments(arguments, MAX_PATH);
    link->GetWorkingDirectory(directory, MAX_PATH);
    link->GetIconLocation(icon, MAX_PATH, &iconIndex);
    link->GetDescription(description, MAX_PATH);
    JsonObject json;
    json.AddText("target", ToUtf8(target))
        .AddText("arguments", ToUtf8(arguments))
        .AddText("directory", ToUtf8(directory))
        .AddText("icon", ToUtf8(icon))
        .AddNumber("icon_index", iconIndex)
        .AddText("description", ToUtf8(description));
    return json.Close();
}

}  // namespace driver
