#pragma once
// Controls: components with a place in a window, a font and a widget of the
// toolkit behind them. Places are in pixels from the top-left corner of
// the parent's client area (for a form: of the screen, frame included).

#include <memory>
#include <vector>

#include "platform/widgets/component.h"
#include "platform/widgets/font.h"
#include "platform/window_handle.h"

// The toolkit's widget behind a control; only the layer itself sees inside.
struct NativeWindow;

class TWinControl;

class TControl : public TComponent {
public:
    ~TControl() override;

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    virtual void SetBounds(int left, int top, int width, int height);

    TWinControl* Parent() const { return parent_; }
    // Places the control in `parent`'s client area; it shows with its parent
    // (once loaded, when a form definition is being read into it).
    void SetParent(TWinControl* parent);

    // The font the control draws with: its own, or its parent's while
    // ParentFont holds.
    const TFont& Font() const { return font_; }
    // Gives the control a font of its own (ParentFont becomes false).
    void SetFont(const TFont& font);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);

    NativeWindow& Native() const { return *native_; }

    // Reading a form definition. From BeginLoading the control takes its
    // properties one by one without sizing itself to each (every font on
    // the way would be loaded and measured) and stays unseen in its parent.
    // Loaded, once the whole definition is read and fitted to the screen,
    // shows it and lets it size itself once, to its final text and font.
    void BeginLoading() { loading_ = true; }
    void Loaded();
    bool Loading() const { return loading_; }

protected:
    TControl(TComponent* owner, std::unique_ptr<NativeWindow> native);
    virtual void FontChanged() {}
    // Controls that size themselves to their text or font do it here.
    virtual void AutoSize() {}

private:
    friend class TWinControl;
    // Each backend's part of the steps above, on the toolkit's widget.
    // Puts the widget in the parent's (or out of any), shown with it unless
    // loading.
    void PlaceNative();
    // Shows the widget in its parent once loaded.
    void ShowNative();
    // Hands the font to the widget.
    void ApplyFont();
    // Leaves the parent's list of controls (when going, or moving).
    void LeaveParent();

    std::unique_ptr<NativeWindow> native_;
    TWinControl* parent_ = nullptr;
    TFont font_;
    bool parentFont_ = true;
    bool loading_ = false;
};

// A control that is a window of its own: it can take the focus and has a
// window handle.
class TWinControl : public TControl {
public:
    ~TWinControl() override;

    // The controls placed in this one, in the order they were placed.
    const std::vector<TControl*>& Controls() const { return controls_; }
    // Those of them that are windows, in tab order (placing order on a tie).
    std::vector<TWinControl*> WindowedControlsInTabOrder() const;

    // The control's window handle. Asking for it makes the windows that do
    // not exist yet: first the parent form's (hidden), then this one's; a
    // control without a parent gets its window hidden, and keeps the handle
    // when it is placed. Raises EOSError when the windowing system cannot
    // make them.
    virtual HWND Handle();

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder) { tabOrder_ = tabOrder; }

    bool Focused() const;
    void SetFocus();

protected:
    using TControl::TControl;
    // Controls on the parent's font take the new one.
    void FontChanged() override;

private:
    friend class TControl;

    std::vector<TControl*> controls_;
    int tabOrder_ = -1;
};
