/*
 * Has Qt create the widget's native window, which winId() does on demand.
 */
#include "platform/widgets/qt/native_window.h"

bool MakeTopLevelWindow(QWidget& window) { return window.winId() != 0; }
