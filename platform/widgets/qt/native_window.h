#pragma once
// Inside the layer only: how a control reaches its Qt widget, and the
// conversions between our UTF-8 texts and Qt's.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/widgets/font.h"

struct NativeWindow {
    // Tracks the widget, so a control whose widget went with its parent's
    // never deletes it twice.
    QPointer<QWidget> widget;
};

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStdString(const QString& text) { return text.toUtf8().toStdString(); }

// The characters of a Qt text, seen in place, and back: for the rules
// written once for every toolkit's characters.
inline std::u16string_view Utf16View(const QString& text) {
    return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

inline QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Makes the window system's window of `window`, a top-level widget;
// false when the window system refuses. Alone in its file,
// top_level_window.cpp, for a test program to replace (README.md).
bool MakeTopLevelWindow(QWidget& window);

// The widget behind a window handle, or null if the handle names no widget
// that is still alive.
QWidget* WidgetFromHandle(void* handle);

// The toolkit font for `font` (pixel heights; the face by name, substituted
// where missing).
QFont ToQFont(const TFont& font);

// The palette role that stands for one of the system colours.
QPalette::ColorRole ColorRole(TColor color);
