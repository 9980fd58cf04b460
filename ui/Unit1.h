#pragma once
// Unit1: the calculator's main window. Its controls and their bindings come
// from the form definition TFORM1; this class adds the right alignment of
// the two entry boxes and the two commands.

#include "platform/widgets/button.h"
#include "platform/widgets/edit.h"
#include "platform/widgets/form.h"
#include "platform/widgets/label.h"
#include "platform/widgets/published.h"

class TForm1 : public TForm {
public:
    // Published: bound by name to the form definition.
    TLabel* Label1 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TButton* Button2 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TButton* Button1 = nullptr;
    TLabel* Label4 = nullptr;

    // "EXCUTE": shows P(x<X) for the λ and X typed, in Label5.
    void Button2Click(TObject* Sender);
    // "EXIT": closes the window, as its title bar does.
    void Button1Click(TObject* Sender);

    // Makes the window, still hidden, from the form definition TFORM1,
    // right-aligns both entry boxes and lets the result line be copied
    // from Label5's context menu. Raises EReadError if the definition
    // cannot be read.
    explicit TForm1(TComponent* Owner);

    static const PublishedTable<TForm1> Published;
};

// The main window, once the shell has made it.
extern TForm1* Form1;
