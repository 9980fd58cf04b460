// The yardstick for the calculator's start-up: the same ten controls in the
// same places, texts and faces as the calculator shows them here (its
// layout fitted to IPAPGothic, whose "0" measures 13 pixels where the
// design assumed 12), made with plain Qt calls and nothing else: no form
// definition, no font substitution, no icon, no translations, no checks.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

const char* const kFace = "IPAPGothic";

QFont Face(int pixels, bool bold, bool italic) {
    QFont font(QString::fromLatin1(kFace));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

struct LabelRow {
    const char* text;  // UTF-8
    int left, top;
    int pixels;
    bool bold, italic;
};

// In painting order; each label sizes itself to its text.
constexpr LabelRow kLabels[] = {
    {"指数分布：f(x)=(1/λ)・e ", 26, 35, 27, true, true},
    {"λ=", 69, 113, 23, true, false},
    {"X=", 199, 113, 23, true, false},
    {"", 78, 147, 23, true, false},
    {"", 78, 182, 23, false, false},
    {"-x/λ", 295, 26, 16, true, true},
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("KALMUR"));
    window.setFont(Face(12, true, false));
    window.move(470, 226);
    window.resize(357, 252);

    for (const LabelRow& row : kLabels) {
        auto* label = new QLabel(QString::fromUtf8(row.text), &window);
        label->setFont(Face(row.pixels, row.bold, row.italic));
        label->move(row.left, row.top);
        label->adjustSize();
    }
    auto* lambda = new QLineEdit(&window);
    lambda->setGeometry(104, 113, 88, 21);
    lambda->setAlignment(Qt::AlignRight);
    auto* x = new QLineEdit(&window);
    x->setGeometry(225, 113, 88, 21);
    x->setAlignment(Qt::AlignRight);
    auto* excute = new QPushButton(QStringLiteral("EXCUTE"), &window);
    excute->setGeometry(156, 69, 62, 27);
    auto* exit = new QPushButton(QStringLiteral("EXIT"), &window);
    exit->setGeometry(78, 69, 62, 27);

    window.show();
    return QApplication::exec();
}
