#include "platform/widgets/win32/accessibility.h"

#include <objbase.h>
#include <oleacc.h>

namespace {

// Written out here: not every import library of the system's headers has them.
constexpr CLSID kAccPropServices{
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kIAccPropServices{
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr GUID kNameProperty{
    0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};
// UI Automation's LiveSetting, and its value Polite.
constexpr GUID kLiveSettingProperty{
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;
constexpr DWORD kLiveRegionChanged = 0x8019;  // EVENT_OBJECT_LIVEREGIONCHANGED

IAccPropServices* services = nullptr;
bool comStarted = false;

// The annotation service, or null where the system has none: the window
// then works as before, only less is said about it.
IAccPropServices* Services() {
    if (!services && comStarted) {
        CoCreateInstance(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER, kIAccPropServices,
                         reinterpret_cast<void**>(&services));
    }
    return services;
}

}  // namespace

void StartAccessibility() {
    comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

void StopAccessibility() {
    if (services) services->Release();
    services = nullptr;
    if (comStarted) CoUninitialize();
    comStarted = false;
}

void NameForAssistiveTechnology(HWND window, const std::wstring& name) {
    if (IAccPropServices* annotations = Services(); annotations && window) {
        annotations->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                    kNameProperty, name.c_str());
    }
}

void AnnounceLiveRegionChange(NativeWindow& label) {
    if (!label.window) return;
    if (!label.liveRegion) {
        if (IAccPropServices* annotations = Services()) {
            VARIANT polite;
            VariantInit(&polite);
            polite.vt = VT_I4;
            polite.lVal = kPolite;
            label.liveRegion =
                SUCCEEDED(annotations->SetHwndProp(label.window, static_cast<DWORD>(OBJID_CLIENT),
                                                   CHILDID_SELF, kLiveSettingProperty, polite));
        }
    }
    NotifyWinEvent(kLiveRegionChanged, label.window, OBJID_CLIENT, CHILDID_SELF);
}
