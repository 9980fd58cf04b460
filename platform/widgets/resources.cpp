#include "platform/widgets/resources.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <array>
#include <cstdio>

#include "platform/exceptions.h"
#include "platform/widgets/native_window.h"
#include "platform/widgets/published.h"

namespace {

constexpr std::array<int, 6> kIconSizes{16, 24, 32, 48, 64, 128};

QString ResourcePath(std::string_view name) { return QStringLiteral(":/") + ToQString(name); }

}  // namespace

std::string ResourceText(std::string_view name) {
    QFile file(ResourcePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        throw EReadError("the resource " + std::string(name) + " is missing");
    }
    return file.readAll().toStdString();
}

QIcon IconFromResource(std::string_view name) {
    QIcon icon;
    for (int size : kIconSizes) {
        QImageReader reader(ResourcePath(name), "svg");
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read();
        if (image.isNull()) {
            std::fprintf(stderr, "the icon %.*s cannot be drawn: %s\n", static_cast<int>(name.size()),
                         name.data(), qPrintable(reader.errorString()));
            return {};
        }
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
