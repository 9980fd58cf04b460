#include "platform/widgets/qt/resources.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <array>
#include <cstdio>

#include "platform/widgets/backend.h"
#include "platform/widgets/qt/native_window.h"

namespace {

constexpr std::array<int, 6> kIconSizes{16, 24, 32, 48, 64, 128};

QString ResourcePath(std::string_view name) { return QStringLiteral(":/") + ToQString(name); }

}  // namespace

std::optional<std::string> EmbeddedResourceText(std::string_view name) {
    QFile file(ResourcePath(name));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

// Drawn with the SVG renderer itself: reading the image through Qt's image
// readers would first look through every image-format plugin installed,
// and parse the document again for each size.
QIcon IconFromResource(std::string_view name) {
    QSvgRenderer renderer(ResourcePath(name));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "the icon %.*s cannot be drawn: it is missing or no SVG image\n",
                     static_cast<int>(name.size()), name.data());
        return {};
    }
    QIcon icon;
    for (int size : kIconSizes) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
