#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

// rasterize-images IN.svg OUT.png: renders the drawing at scale 2 (the screen's device pixel
// ratio), its point size being the SVG's width and height.
int main(int argc, char *argv[]) {
    if (argc != 3) {
        QTextStream(stderr) << "usage: rasterize-images IN.svg OUT.png\n";
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    constexpr qreal kScale = 2.0;

    QSvgRenderer svg(in);
    if (!svg.isValid() || svg.defaultSize().isEmpty()) {
        QTextStream(stderr) << in << ": not a drawing with a size\n";
        return 1;
    }
    QImage image(svg.defaultSize() * kScale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    image.setDevicePixelRatio(kScale);

    if (!QDir().mkpath(QFileInfo(out).absolutePath()) || !image.save(out, "PNG")) {
        QTextStream(stderr) << out << ": cannot write\n";
        return 1;
    }
    return 0;
}
