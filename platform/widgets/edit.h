#pragma once
// An entry box: one line of text that the user edits, in a sunken border,
// as high as its font needs.

#include <string>

#include "platform/widgets/control.h"

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);

    // The whole current text.
    std::string Text() const;

    // Takes the height the font gives: one line of text and its border.
    void AdjustHeight();

protected:
    void FontChanged() override {
        if (!Loading()) AdjustHeight();
    }
    void AutoSize() override { AdjustHeight(); }

private:
    // Each backend's: the height of a line of text in the box's font, and
    // of one of its borders.
    int TextLineHeight() const;
    static int BorderHeight();
};
