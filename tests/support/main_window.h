#pragma once
// A fixture with the real main window, made from TFORM1 as the shell makes
// it, shown and active; every box it would show is recorded.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "platform/widgets/application.h"
#include "platform/widgets/native_window.h"
#include "support/recording_presenter.h"
#include "ui/Unit1.h"

// The Qt widget behind a control.
inline QWidget* Widget(const TControl& control) { return control.Native().widget; }

inline QLineEdit* Box(const TEdit& edit) { return static_cast<QLineEdit*>(Widget(edit)); }

class MainWindow : public testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm(Form1);
        form = Form1;
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Widget(*form)));
    }

    void TearDown() override {
        delete form;
        Form1 = nullptr;
        QApplication::processEvents();
    }

    // The name of the control with the focus, or "" when none has it.
    std::string Focused() const {
        TWinControl* control = form->ActiveControl();
        return control && control->Focused() ? control->Name() : "";
    }

    // Types `text` into an entry box, replacing what it held.
    static void Type(TEdit& edit, const char* text) {
        Box(edit)->clear();
        QTest::keyClicks(Box(edit), QString::fromUtf8(text));
    }

    // A click of the left mouse button in the middle of a control.
    static void Click(const TControl& control) { QTest::mouseClick(Widget(control), Qt::LeftButton); }

    RecordingPresenter boxes;
    TForm1* form = nullptr;
};
