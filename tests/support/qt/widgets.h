#pragma once
// For the tests that look at the Qt widgets behind the controls.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "platform/widgets/edit.h"
#include "platform/widgets/qt/native_window.h"

// The Qt widget behind a control.
inline QWidget* Widget(const TControl& control) { return control.Native().widget; }

inline QLineEdit* Box(const TEdit& edit) { return static_cast<QLineEdit*>(Widget(edit)); }
