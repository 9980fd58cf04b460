#include "platform/widgets/qt/native_window.h"

#include <QApplication>
#include <array>

namespace {

struct ColorMapping {
    TColor color;
    QPalette::ColorRole role;
};

// The system colours as the toolkit's style names them.
constexpr std::array<ColorMapping, 3> kColorRoles{{
    {TColor::clBtnFace, QPalette::Button},
    {TColor::clWindow, QPalette::Base},
    {TColor::clWindowText, QPalette::WindowText},
}};

}  // namespace

QWidget* WidgetFromHandle(void* handle) {
    if (!handle) return nullptr;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget == handle) return widget;
    }
    return nullptr;
}

QPalette::ColorRole ColorRole(TColor color) {
    for (const ColorMapping& mapping : kColorRoles) {
        if (mapping.color == color) return mapping.role;
    }
    return QPalette::Window;
}
