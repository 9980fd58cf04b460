// The toolkit's own texts follow the system's language: this test runs
// with the system language set to Japanese.

#include <QAction>
#include <QMenu>
#include <memory>

#include "support/main_window.h"
#include "support/qt/widgets.h"

namespace {

TEST_F(MainWindow, EntryBoxContextMenuIsInTheSystemsLanguage) {
    const std::unique_ptr<QMenu> menu(Box(*form->Edit1)->createStandardContextMenu());
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_TRUE(menu->actions().front()->text().startsWith(QString::fromUtf8("元に戻す")))
        << menu->actions().front()->text().toStdString();
}

}  // namespace
