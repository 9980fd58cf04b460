/*
 * Looks up Qt's own catalogue for the system locale and installs it for the application only when
 * loading succeeds.
 */
#include "platform/widgets/qt/toolkit_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

void LoadToolkitTranslations(QTranslator& translator) {
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                        directory)) {
        // Qt keeps just the pointer, so the caller's translator must outlive its use.
        QCoreApplication::installTranslator(&translator);
    }
}
