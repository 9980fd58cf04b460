#pragma once
// A fixture with the real main window, made from TFORM1 as the shell makes
// it, shown and active; every box it would show is recorded.

#include <gtest/gtest.h>

#include <string>

#include "platform/widgets/application.h"
#include "support/recording_presenter.h"
#include "support/window_driver.h"
#include "ui/Unit1.h"

class MainWindow : public testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm(Form1);
        form = Form1;
        form->Show();
        ASSERT_TRUE(WaitForActiveWindow(*form));
    }

    void TearDown() override {
        delete form;
        Form1 = nullptr;
        ProcessPendingEvents();
    }

    // The name of the control with the focus, or "" when none has it.
    std::string Focused() const {
        TWinControl* control = form->ActiveControl();
        return control && control->Focused() ? control->Name() : "";
    }

    // Types `text` into an entry box, replacing what it held.
    static void Type(TEdit& edit, const char* text) { TypeInto(edit, text); }

    // A click of the left mouse button in the middle of a control.
    static void Click(const TControl& control) { ClickWithMouse(control); }

    RecordingPresenter boxes;
    TForm1* form = nullptr;
};
