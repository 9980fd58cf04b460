#pragma once
// Forms: top-level windows whose contents come from a form definition.
// A form is made hidden; its place and size are outer ones, frame included.

#include <string>
#include <string_view>

#include "platform/widgets/control.h"
#include "platform/widgets/published.h"

enum class TWindowState { wsNormal, wsMinimized, wsMaximized };

class TCustomForm : public TWinControl {
public:
    // Makes the window with the form's defaults: hidden, a sizeable frame
    // with title bar, system menu, minimise and maximise boxes, normal
    // state, placed exactly where its bounds say.
    explicit TCustomForm(TComponent* owner);
    ~TCustomForm() override;

    HWND Handle() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // Values the layout was made for: the screen density and the height of
    // "0" in the form's font. They decide how the layout is fitted.
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }
    int TextHeight() const { return textHeight_; }
    void SetTextHeight(int textHeight) { textHeight_ = textHeight; }

    // Outer bounds, frame included.
    void SetBounds(int left, int top, int width, int height) override;

    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);
    bool Visible() const;
    // Shows the window in its window state; a normal or maximised window
    // becomes the active one.
    void Show();
    // The close operation, as the title bar's close button makes it: the
    // window hides, and closing the main window ends the application.
    void Close();

    // The control with the focus, or null.
    TWinControl* ActiveControl() const;

    // Puts the windowed controls above every label, the one earlier in tab
    // order on top where two overlap, and chains the tab order; done once
    // the definition has been read.
    void ArrangeControls();

protected:
    // Reads the form definition held in the resource `resourceName`.
    template <class Form>
    void LoadFormDefinition(std::string_view resourceName, const PublishedTable<Form>& table) {
        ReadFormDefinition(*this, resourceName, ResourceText(resourceName),
                           table.Bind(static_cast<Form&>(*this)));
    }

private:
    bool CloseRequested();

    std::string caption_;
    TColor color_ = TColor::clBtnFace;
    int pixelsPerInch_ = 96;
    int textHeight_ = 0;
    TWindowState windowState_ = TWindowState::wsNormal;
};

class TForm : public TCustomForm {
public:
    using TCustomForm::TCustomForm;
};
