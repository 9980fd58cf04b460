#include "ui/Unit1.h"

#include <string_view>

#include "calc/calculation.h"
#include "platform/widgets/window_long.h"

TForm1* Form1 = nullptr;

const PublishedTable<TForm1> TForm1::Published{
    "TForm1",
    {
        {"Label1", SetPublishedField<&TForm1::Label1>},
        {"Edit1", SetPublishedField<&TForm1::Edit1>},
        {"Edit2", SetPublishedField<&TForm1::Edit2>},
        {"Label2", SetPublishedField<&TForm1::Label2>},
        {"Label3", SetPublishedField<&TForm1::Label3>},
        {"Button2", SetPublishedField<&TForm1::Button2>},
        {"Label5", SetPublishedField<&TForm1::Label5>},
        {"Label6", SetPublishedField<&TForm1::Label6>},
        {"Button1", SetPublishedField<&TForm1::Button1>},
        {"Label4", SetPublishedField<&TForm1::Label4>},
    },
    {
        {"Button2Click", &TForm1::Button2Click},
        {"Button1Click", &TForm1::Button1Click},
    },
};

namespace {

// The entry of the result label's context menu.
constexpr std::string_view kCopyEntry = "コピー";

// The box shows its text flush with its right edge from now on.
void AlignRight(TEdit& box) {
    const HWND handle = box.Handle();
    SetWindowLongA(handle, GWL_STYLE, GetWindowLongA(handle, GWL_STYLE) | ES_RIGHT);
}

}  // namespace

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
    LoadFormDefinition("TFORM1", Published);
    AlignRight(*Edit1);
    AlignRight(*Edit2);
    // The result line is what people copy elsewhere; a right-click on it
    // offers that. Not stored in the definition, which holds the window
    // as designed, and no other label is given a menu.
    Label5->SetCopyMenu(kCopyEntry);
    // Each result line is news to someone who cannot see it appear.
    Label5->SetAnnouncesCaption(true);
}

void TForm1::Button2Click(TObject*) {
    // λ is read and converted whole before X is read; a fault in any step
    // leaves Label5 as it was.
    const double lambda = ParseReal(Edit1->Text());
    const double x = ParseReal(Edit2->Text());
    const double probability = ExponentialCdf(lambda, x);
    Label5->SetCaption(FormatResultLine(probability));
}

void TForm1::Button1Click(TObject*) { Close(); }
