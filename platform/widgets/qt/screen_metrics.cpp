// The screen's density and text heights as Qt measures them.

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

#include "platform/widgets/backend.h"
#include "platform/widgets/qt/native_window.h"

int ScreenPixelsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
}

int TextHeight(const TFont& font) { return QFontMetrics(ToQFont(font)).height(); }
