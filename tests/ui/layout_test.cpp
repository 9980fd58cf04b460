// The main window as it opens: every control's place, size, font and text,
// the window's own place and caption, painting order, and what resizing
// leaves alone.
//
// The layout is made for a face whose "0" is 12 pixels high in the
// window's font. Where the face in use measures otherwise (IPAPGothic bold
// 12 px measures 13), every control edge and every label's own font is
// scaled by measured/12; the expected values below are derived the same
// way from the measured height, not copied from the code under test.

#include <QFontInfo>
#include <QLabel>
#include <QFontMetrics>
#include <QPalette>
#include <QPushButton>
#include <cmath>

#include "platform/widgets/window_long.h"
#include "support/main_window.h"
#include "support/qt/widgets.h"

namespace {

constexpr int kDesignTextHeight = 12;
constexpr double kDesignDensity = 96;
const char* const kFace = "ＭＳ Ｐゴシック";

QFont Face(int pixels, bool bold, bool italic) {
    QFont font(QString::fromUtf8(kFace));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The height of "0" in the window's font (bold, 12 px) on this system.
int MeasuredTextHeight() { return QFontMetrics(Face(12, true, false)).height(); }

int Scaled(int design) {
    return static_cast<int>(std::lround(design * double(MeasuredTextHeight()) / kDesignTextHeight));
}

// A label's own font: its height in points (at 96 px/in) scaled and
// rounded, back in pixels.
int ScaledFontPixels(int designPixels) {
    const double points = designPixels * 72.0 / kDesignDensity;
    const long scaledPoints = std::lround(points * MeasuredTextHeight() / kDesignTextHeight);
    return static_cast<int>(std::lround(scaledPoints * kDesignDensity / 72.0));
}

enum class Kind { kLabel, kEdit, kButton };

struct Row {
    const char* name;
    Kind kind;
    int left, top, width, height;  // as designed; labels and boxes size themselves
    const char* text;              // shown when the window opens
    int fontPixels;                // as designed
    bool bold, italic;
    bool ownFont;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

constexpr Row kRows[] = {
    {"Label1", Kind::kLabel, 24, 32, 263, 24, "指数分布：f(x)=(1/λ)・e ", 24, true, true, true},
    {"Label2", Kind::kLabel, 64, 104, 34, 21, "λ=", 21, true, false, true},
    {"Label3", Kind::kLabel, 184, 104, 26, 21, "X=", 21, true, false, true},
    {"Label5", Kind::kLabel, 72, 136, 7, 21, "", 21, true, false, true},
    {"Label6", Kind::kLabel, 72, 168, 6, 21, "", 21, false, false, true},
    {"Label4", Kind::kLabel, 272, 24, 42, 15, "-x/λ", 15, true, true, true},
    {"Edit1", Kind::kEdit, 96, 104, 81, 20, "", 12, true, false, false},
    {"Edit2", Kind::kEdit, 208, 104, 81, 20, "", 12, true, false, false},
    {"Button2", Kind::kButton, 144, 64, 57, 25, "EXCUTE", 12, true, false, false},
    {"Button1", Kind::kButton, 72, 64, 57, 25, "EXIT", 12, true, false, false},
};

QFont ExpectedFont(const Row& row) {
    const int pixels = row.ownFont ? ScaledFontPixels(row.fontPixels) : row.fontPixels;
    return Face(pixels, row.bold, row.italic);
}

// A label's box: its caption in its font, an empty one as one blank.
QSize ExpectedLabelSize(const Row& row) {
    const QString caption = QString::fromUtf8(*row.text ? row.text : " ");
    const QFontMetrics metrics(ExpectedFont(row));
    return {metrics.size(Qt::TextSingleLine, caption).width(), metrics.height()};
}

QRect ExpectedPlace(const Row& row) {
    const int left = Scaled(row.left);
    const int top = Scaled(row.top);
    switch (row.kind) {
        case Kind::kLabel: return QRect(QPoint(left, top), ExpectedLabelSize(row));
        case Kind::kEdit: {
            // As high as a line of its font and eight one-pixel borders.
            const int height = QFontMetrics(ExpectedFont(row)).height() + 8;
            return QRect(left, top, Scaled(row.left + row.width) - left, height);
        }
        case Kind::kButton:
            return QRect(left, top, Scaled(row.left + row.width) - left,
                         Scaled(row.top + row.height) - top);
    }
    return {};
}

QString ShownText(const QWidget& widget) {
    if (auto* box = qobject_cast<const QLineEdit*>(&widget)) return box->text();
    if (auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
    if (auto* button = qobject_cast<const QPushButton*>(&widget)) return button->text();
    return "?";
}

class Layout : public MainWindow, public testing::WithParamInterface<Row> {};

TEST_P(Layout, ControlStandsAtItsPlaceInItsFontWithItsText) {
    const Row& row = GetParam();
    auto* control = dynamic_cast<TControl*>(form->FindComponent(row.name));
    ASSERT_NE(control, nullptr);
    const QWidget& widget = *Widget(*control);
    EXPECT_EQ(widget.geometry(), ExpectedPlace(row));
    EXPECT_EQ(ShownText(widget), QString::fromUtf8(row.text));

    const QFont expected = ExpectedFont(row);
    EXPECT_EQ(widget.font().pixelSize(), expected.pixelSize());
    EXPECT_EQ(widget.font().bold(), row.bold);
    EXPECT_EQ(widget.font().italic(), row.italic);
    EXPECT_EQ(QFontInfo(widget.font()).family(), QFontInfo(expected).family());
    EXPECT_EQ(control->ParentFont(), !row.ownFont);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, Layout, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindow, FaceAskedForByNameIsSubstitutedByAMetricCompatibleGothic) {
    const QString family = QFontInfo(Face(12, true, false)).family();
    EXPECT_TRUE(family == QString::fromUtf8(kFace) || family == "IPAPGothic" ||
                family == "TakaoPGothic")
        << family.toStdString();
    EXPECT_EQ(QFontInfo(Widget(*form->Edit1)->font()).family(), family);
}

TEST_F(MainWindow, WindowOpensAtItsOuterPlaceWithItsCaptionOnButtonFace) {
    const QWidget& window = *Widget(*form);
    EXPECT_EQ(window.frameGeometry(), QRect(470, 226, 357, 252));
    EXPECT_EQ((QRect(form->Left(), form->Top(), form->Width(), form->Height())),
              QRect(470, 226, 357, 252));
    EXPECT_EQ(window.windowTitle(), "KALMUR");
    EXPECT_EQ(window.backgroundRole(), QPalette::Button);
    EXPECT_TRUE(window.autoFillBackground());
}

TEST_F(MainWindow, LabelsArePaintedInDefinitionOrderUnderTheWindowedControlsInTabOrder) {
    std::vector<std::string> bottomToTop;
    for (QObject* child : Widget(*form)->children()) {
        if (child->isWidgetType()) {
            for (TControl* control : form->Controls()) {
                if (Widget(*control) == child) bottomToTop.push_back(control->Name());
            }
        }
    }
    // The first in tab order on top, as on Windows.
    const std::vector<std::string> expected{"Label1", "Label2",  "Label3",  "Label5", "Label6",
                                            "Label4", "Button1", "Button2", "Edit2",  "Edit1"};
    EXPECT_EQ(bottomToTop, expected);
    // So the exponent covers the end of the title line.
    EXPECT_TRUE(Widget(*form->Label4)->geometry().intersects(Widget(*form->Label1)->geometry()));
}

TEST_F(MainWindow, EntryBoxesAreRightAlignedThroughTheirWindowStyle) {
    for (TEdit* box : {form->Edit1, form->Edit2}) {
        EXPECT_EQ(GetWindowLongA(box->Handle(), GWL_STYLE) & ES_RIGHT, ES_RIGHT) << box->Name();
        EXPECT_TRUE(Box(*box)->alignment() & Qt::AlignRight) << box->Name();
    }
}

TEST_F(MainWindow, ResizingTheWindowMovesNoControl) {
    std::vector<QRect> before;
    for (TControl* control : form->Controls()) before.push_back(Widget(*control)->geometry());
    Widget(*form)->resize(600, 400);
    QApplication::processEvents();
    std::vector<QRect> after;
    for (TControl* control : form->Controls()) after.push_back(Widget(*control)->geometry());
    EXPECT_EQ(after, before);
}

// How a label measures itself, shown with the result label.
struct Caption {
    const char* text;
    const char* widest;  // the line that gives the width
    int lines;
};

void PrintTo(const Caption& caption, std::ostream* os) { *os << '"' << caption.text << '"'; }

class LabelSize : public MainWindow, public testing::WithParamInterface<Caption> {};

TEST_P(LabelSize, FollowsTheCaptionLineByLine) {
    const Caption& caption = GetParam();
    const QPoint corner = Widget(*form->Label5)->pos();
    form->Label5->SetCaption(caption.text);
    const QFontMetrics metrics(Widget(*form->Label5)->font());
    const QRect box = Widget(*form->Label5)->geometry();
    EXPECT_EQ(box.topLeft(), corner);
    EXPECT_EQ(
        box.width(),
        metrics.size(Qt::TextSingleLine | Qt::TextExpandTabs, QString::fromUtf8(caption.widest))
            .width());
    EXPECT_EQ(box.height(), caption.lines * metrics.height());
}

constexpr Caption kCaptions[] = {
    {"", " ", 1},                                 // empty: one blank wide
    {"P(x<X)=0.393469\n", "P(x<X)=0.393469", 1},  // a final line feed starts no line
    {"\n", " ", 1},                               // so a line feed alone is an empty caption
    {"a\nlonger", "longer", 2},                   // a line feed starts a line
    {"long line\nb", "long line", 2},
    {"a\tb", "a\tb", 1},  // tabs expanded, never wrapped
};

INSTANTIATE_TEST_SUITE_P(MainWindow, LabelSize, testing::ValuesIn(kCaptions));

}  // namespace
