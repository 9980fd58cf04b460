/*
 * Turns window handles back into live widgets and system colours into palette roles.
 */
#include "platform/widgets/qt/native_window.h"

#include <QApplication>
#include <array>

#include "platform/table_lookup.h"

namespace {

// The system colours as the toolkit's style names them.
constexpr std::array<kalmur::Mapping<TColor, QPalette::ColorRole>, 3> kColorRoles{{
    {TColor::clBtnFace, QPalette::Button},
    {TColor::clWindow, QPalette::Base},
    {TColor::clWindowText, QPalette::WindowText},
}};

}  // namespace

QWidget* WidgetFromHandle(void* handle) {
    if (!handle) return nullptr;
    // The handle is only compared with the live widgets, never dereferenced, so one whose widget
    // is gone may be passed in.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget == handle) return widget;
    }
    return nullptr;
}

QPalette::ColorRole ColorRole(TColor color) {
    return kalmur::LookUp(kColorRoles, color, QPalette::Window);
}
