/*
 * Paints a fixed table of small pictures and writes each as a PNG into the directory named on the
 * command line. For each entry, render picks the canvas by kind and paints it back to front,
 * withPalette reduces it to at most 256 colours, and main saves it. The drawing helpers share one
 * QPainter: skyline, decorations and pictogram restore its state, while wordmark leaves its font
 * and pen changed and so comes last.
 */
#include "Pictograms.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTextStream>
#include <algorithm>

// brevan-sample-pictures DIR: draws every picture of the sample content into DIR at twice the
// size the app shows it: category and service icons (shown up to 64 points), card logos,
// banners (375 x 220), item pictures (345 x 190) and detail headers (375 x 200).
namespace {

enum class Kind { Icon, Logo, Banner, Item, Header };

struct Picture {
    // The name without its extension, which main adds. It also seeds the background discs, so
    // renaming a picture rearranges them; two entries of one name would write the same file.
    const char *file;
    Kind kind;
    const char *pictogram;
    // The gradient starts with this colour at the top left; `to` also gives the skyline and water
    // their shade.
    QColor from;
    QColor to;
    bool skyline = false;
    bool night = false;
};

constexpr QSize kIcon(128, 128);
constexpr QSize kBanner(750, 440);
constexpr QSize kItem(690, 380);
constexpr QSize kHeader(750, 400);

// The river-front skyline of the host city: towers, a tower with spheres, lower blocks.
void skyline(QPainter &p, const QRectF &area, const QColor &color) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    const qreal h = area.height();
    const qreal base = area.bottom();
    // The constant seed gives the same row of blocks on each call, so the city stays recognisable
    // between pictures.
    QRandomGenerator random(7);
    // The step is 1/18 of the width but a block is only 1/20 wide, which leaves gaps: at width
    // 750, a 37.5 pixel block about every 41.7 pixels.
    for (qreal x = area.left(); x < area.right(); x += area.width() / 18) {
        const qreal height = h * (0.18 + 0.22 * random.generateDouble());
        p.drawRect(QRectF(x, base - height, area.width() / 20, height));
    }
    const qreal cx = area.left() + area.width() * 0.28;
    // The tower with two spheres.
    p.drawRect(QRectF(cx - 3, base - h * 0.95, 6, h * 0.95));
    p.drawEllipse(QPointF(cx, base - h * 0.62), h * 0.07, h * 0.07);
    p.drawEllipse(QPointF(cx, base - h * 0.36), h * 0.10, h * 0.10);
    p.drawPolygon(QPolygonF({QPointF(cx - h * 0.1, base), QPointF(cx - 2, base - h * 0.4),
                             QPointF(cx + 2, base - h * 0.4), QPointF(cx + h * 0.1, base)}));
    // Three tall towers.
    const qreal tx = area.left() + area.width() * 0.55;
    // Heights scale with the area but widths are fixed pixels: the three towers span 108 from tx.
    // That fits the 690 and 750 wide canvases; an area under 240 wide would push them past its
    // right edge.
    p.drawPolygon(QPolygonF({QPointF(tx, base), QPointF(tx + 6, base - h * 0.82),
                             QPointF(tx + 22, base - h * 0.86), QPointF(tx + 28, base)}));
    p.drawRect(QRectF(tx + 40, base - h * 0.74, 24, h * 0.74));
    p.drawPolygon(QPolygonF({QPointF(tx + 76, base), QPointF(tx + 80, base - h * 0.7),
                             QPointF(tx + 92, base - h * 0.9), QPointF(tx + 104, base - h * 0.7),
                             QPointF(tx + 108, base)}));
    p.restore();
}

// Scatters faint white discs over the ground, with an opacity of 6 to 12 percent and a radius of
// 15 to 50 percent of the height. The canvas cuts off what crosses its edge.
void decorations(QPainter &p, const QSize &size, int seed) {
    QRandomGenerator random(seed);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        QColor c = Qt::white;
        c.setAlphaF(0.06 + 0.06 * random.generateDouble());
        p.setBrush(c);
        const qreal r = size.height() * (0.15 + 0.35 * random.generateDouble());
        p.drawEllipse(QPointF(size.width() * random.generateDouble(),
                              size.height() * random.generateDouble()),
                      r, r);
    }
    p.restore();
}

// Maps the 100 x 100 drawing box onto `box`. For an icon, QRectF(24, 24, 80, 80) gives scale 0.8,
// so the middle (50, 50) lands at 24 + 40 = 64, the centre of the canvas. Scaling before
// translating would scale the offset too.
void pictogram(QPainter &p, const char *name, const QRectF &box) {
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 100.0, box.height() / 100.0);
    // An unknown name is only reported: the picture is still written, without its pictogram, and
    // the exit code does not change.
    if (!pictograms::draw(p, QString::fromLatin1(name)))
        QTextStream(stderr) << "no pictogram " << name << '\n';
    p.restore();
}

// `at` is the left end of the text's baseline. The pixel size replaces the constructor's 10
// points, so the text keeps its proportion to the canvas at any screen resolution; size 40 adds
// 4.8 pixels after each letter.
void wordmark(QPainter &p, const QPointF &at, qreal size) {
    QFont font(QStringLiteral("Noto Sans"), 10, QFont::Bold);
    font.setPixelSize(int(size));
    font.setLetterSpacing(QFont::AbsoluteSpacing, size * 0.12);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(at, QStringLiteral("BREVAN"));
}

QImage render(const Picture &picture) {
    const QSize size = picture.kind == Kind::Banner   ? kBanner
                       : picture.kind == Kind::Item   ? kItem
                       : picture.kind == Kind::Header ? kHeader
                                                      : kIcon;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and icons and logos leave their corners unpainted, so
    // the canvas has to be cleared first.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, picture.from);
    gradient.setColorAt(1, picture.to);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    switch (picture.kind) {
    case Kind::Icon:
        p.drawRoundedRect(QRectF(QPointF(0, 0), size), 30, 30);
        pictogram(p, picture.pictogram, QRectF(24, 24, 80, 80));
        break;
    case Kind::Logo:
        p.drawEllipse(QRectF(QPointF(0, 0), size));
        pictogram(p, picture.pictogram, QRectF(28, 28, 72, 72));
        break;
    case Kind::Banner:
    case Kind::Item:
    case Kind::Header: {
        p.drawRect(QRectF(QPointF(0, 0), size));
        decorations(p, size, int(qHash(QByteArray(picture.file))));
        if (picture.night) {
            p.setBrush(QColor(255, 255, 255, 200));
            // Stars fill the upper half and come before the skyline, which hides those behind its
            // towers. The constant seed places them alike in each night picture.
            QRandomGenerator random(3);
            for (int i = 0; i < 40; ++i)
                p.drawEllipse(QPointF(size.width() * random.generateDouble(),
                                      size.height() * 0.5 * random.generateDouble()),
                              1.6, 1.6);
        }
        if (picture.skyline) {
            // darker divides the brightness by factor / 100: a `to` of #1e3c72 (brightness 114)
            // gives about 91 for the towers at 125 and 81 for the water at 140.
            QColor shade = picture.to.darker(picture.night ? 160 : 125);
            // The area ends at 0.42 + 0.5 = 0.92 of the height, where the water starts. Change one
            // without the other and the towers float or sink.
            skyline(p, QRectF(0, size.height() * 0.42, size.width(), size.height() * 0.5), shade);
            QColor water = picture.to.darker(picture.night ? 200 : 140);
            p.setBrush(water);
            p.drawRect(QRectF(0, size.height() * 0.92, size.width(), size.height() * 0.08));
        }
        // The pictogram on a soft disc: centred for items; for banners low and right, clear of
        // the search box and buttons the screens lay over their upper part.
        const qreal d = size.height() * (picture.kind == Kind::Banner ? 0.44 : 0.62);
        const QPointF centre = picture.kind == Kind::Banner
                                   ? QPointF(size.width() * 0.74, size.height() * 0.62)
                                   : QPointF(size.width() * 0.5, size.height() * 0.46);
        p.setBrush(QColor(255, 255, 255, 46));
        p.drawEllipse(centre, d * 0.62, d * 0.62);
        pictogram(p, picture.pictogram, QRectF(centre - QPointF(d / 2, d / 2), QSizeF(d, d)));
        if (picture.kind == Kind::Banner)
            wordmark(p, QPointF(56, size.height() - 60), 40);
        break;
    }
    }
    return image;
}

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. A new entry needs a pictogram name that pictograms::draw knows.
const QList<Picture> &pictures() {
    auto c = [](const char *hex) { return QColor(QString::fromLatin1(hex)); };
    // The optional flags at the end of an entry are skyline, then night; icons and logos ignore
    // both.
    static const QList<Picture> kPictures{
        // Home categories: one pictogram and colour each.
        {"icon-show", Kind::Icon, "show", c("#ff7a59"), c("#e4405f")},
        {"icon-hotel", Kind::Icon, "hotel", c("#5b8def"), c("#3a5bd9")},
        {"icon-shopping", Kind::Icon, "shopping", c("#ff6fa5"), c("#d9367c")},
        {"icon-travel", Kind::Icon, "travel", c("#34c3a0"), c("#1c9479")},
        {"icon-card", Kind::Icon, "card", c("#ffb340"), c("#f07b12")},
        {"icon-transport", Kind::Icon, "transport", c("#3fb6e8"), c("#1f7fc4")},
        {"icon-web", Kind::Icon, "web", c("#8b7bf0"), c("#5a46d6")},
        {"icon-food", Kind::Icon, "food", c("#ff9b3d"), c("#e0572a")},
        // Service grid and special zone.
        {"icon-visa", Kind::Icon, "visa", c("#4f8ff7"), c("#2f5fd0")},
        {"icon-translate", Kind::Icon, "translate", c("#26c6b0"), c("#14907f")},
        {"icon-money", Kind::Icon, "money", c("#f5b82e"), c("#d88a10")},
        {"icon-medical", Kind::Icon, "medical", c("#ff6b6b"), c("#d63a3a")},
        {"icon-lost", Kind::Icon, "lost", c("#9b8cf5"), c("#6a55d8")},
        {"icon-car", Kind::Icon, "car", c("#ffc23d"), c("#f29100")},
        {"icon-heritage", Kind::Icon, "heritage", c("#e0584a"), c("#b3282d")},
        {"icon-night", Kind::Icon, "night", c("#4a5fc1"), c("#27306e")},
        // Card logos.
        {"card-501", Kind::Logo, "food", c("#ff9b3d"), c("#e0572a")},
        {"card-502", Kind::Logo, "bag", c("#ff6fa5"), c("#d9367c")},
        {"card-503", Kind::Logo, "night", c("#4a5fc1"), c("#27306e")},
        {"card-504", Kind::Logo, "transport", c("#3fb6e8"), c("#1f7fc4")},
        // Banners.
        {"banner-1", Kind::Banner, "expo", c("#3a7bd5"), c("#1e3c72"), true},
        {"banner-2", Kind::Banner, "bolt", c("#1fa2ff"), c("#12d8fa")},
        {"banner-3", Kind::Banner, "transport", c("#00b09b"), c("#2b7a6f"), true},
        {"banner-4", Kind::Banner, "badge", c("#ff8c42"), c("#c94b2b")},
        {"banner-5", Kind::Banner, "sofa", c("#c86dd7"), c("#3023ae")},
        {"banner-6", Kind::Banner, "transport", c("#4776e6"), c("#8e54e9"), true},
        {"banner-7", Kind::Banner, "box", c("#b0702a"), c("#7a4a17")},
        {"banner-8", Kind::Banner, "phone", c("#11998e"), c("#2b6f9e")},
        {"banner-9", Kind::Banner, "translate", c("#f7971e"), c("#d35400")},
        {"banner-10", Kind::Banner, "boat", c("#141e30"), c("#243b55"), true, true},
        {"banner-11", Kind::Banner, "gate", c("#b06a46"), c("#6d3b25")},
        {"banner-12", Kind::Banner, "pavilion", c("#56ab6f"), c("#2c6e49")},
        // Item pictures.
        {"item-show-1", Kind::Item, "show", c("#e4405f"), c("#8e1e3c")},
        {"item-show-2", Kind::Item, "music", c("#6a5af9"), c("#2e1f8f")},
        {"item-show-3", Kind::Item, "acrobat", c("#ff7a59"), c("#b8372b")},
        {"item-food-1", Kind::Item, "food", c("#ff9b3d"), c("#b84a1f")},
        {"item-food-2", Kind::Item, "dumpling", c("#e8a24a"), c("#a0571f")},
        {"item-hotel-1", Kind::Item, "hotel", c("#3a7bd5"), c("#1e3c72"), true},
        {"item-hotel-2", Kind::Item, "hotel", c("#4fa38a"), c("#1f5f4e")},
        {"item-hotel-3", Kind::Item, "hotel", c("#6b7a99"), c("#2e3a55")},
        {"item-shop-1", Kind::Item, "shopping", c("#ff6fa5"), c("#a8245f")},
        {"item-shop-2", Kind::Item, "tag", c("#f5576c"), c("#a8203a")},
        {"item-travel-1", Kind::Item, "boat", c("#1c2b4a"), c("#30508a"), true, true},
        {"item-travel-2", Kind::Item, "hills", c("#56ab6f"), c("#24643f")},
        {"item-travel-3", Kind::Item, "villa", c("#c9925a"), c("#7d5231")},
        {"item-travel-4", Kind::Item, "pavilion", c("#3fae8c"), c("#1d6b58")},
        {"item-travel-5", Kind::Item, "paw", c("#9bbf3b"), c("#4f7a1c")},
        {"item-expo-1", Kind::Item, "expo", c("#3a7bd5"), c("#1e3c72")},
        {"item-expo-2", Kind::Item, "sofa", c("#c86dd7"), c("#4a2a9e")},
        {"item-expo-3", Kind::Item, "expo", c("#1b1f4a"), c("#3b2a78"), true, true},
        {"item-venue-1", Kind::Item, "expo", c("#2f80ed"), c("#163d7a"), true},
        {"item-venue-2", Kind::Item, "transport", c("#27ae60"), c("#14643a")},
        {"item-rule-1", Kind::Item, "rule", c("#5d6d8c"), c("#2c3650")},
        {"item-person-1", Kind::Item, "person", c("#26c6b0"), c("#0f6e62")},
        {"item-person-2", Kind::Item, "person", c("#4f8ff7"), c("#203f8f")},
        {"item-special-1", Kind::Item, "papercut", c("#e0584a"), c("#9e1f24")},
        {"item-special-2", Kind::Item, "dragon", c("#f2a33a"), c("#b3401f")},
        {"item-special-3", Kind::Item, "heritage", c("#b06a46"), c("#5e2f1c")},
        {"item-card-1", Kind::Item, "card", c("#ffb340"), c("#c2570c")},
        // Service detail headers.
        {"header-visa", Kind::Header, "visa", c("#4f8ff7"), c("#2f5fd0")},
        {"header-translate", Kind::Header, "translate", c("#26c6b0"), c("#14907f")},
    };
    return kPictures;
}

// Flat drawings keep well in a palette of their 256 most used colours, at a quarter of the
// bytes; gradients band a little.
QImage withPalette(const QImage &image) {
    // Without premultiplied alpha each pixel is a plain QRgb, the form a colour table takes.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // Pixels are counted with the two lowest bits of each channel cleared, so near shades share a
    // count and gradients take fewer palette entries: #ff7a59 and #fd7b58 both count as #fc7858.
    QHash<QRgb, int> counts;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            ++counts[row[x] & 0xfcfcfcfc];
    }
    QList<QPair<int, QRgb>> ranked;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        ranked.append({it.value(), it.key()});
    std::sort(ranked.begin(), ranked.end(),
              [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<QRgb> palette;
    for (const auto &entry : ranked.mid(0, 256))
        palette.append(entry.second);
    // Each pixel takes the nearest palette colour; ThresholdDither means no dithering, so flat
    // areas stay flat.
    return argb.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: brevan-sample-pictures DIR\n";
        return 2;
    }
    // The directory is not created here; if it is missing, the first save fails.
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    for (const Picture &picture : pictures()) {
        const QString path =
            dir.filePath(QString::fromLatin1(picture.file) + QStringLiteral(".png"));
        // Quality 9 is near the low end of Qt's 0 to 100 scale, which for PNG means strong
        // compression without loss. The first failure ends the run; files already written stay.
        if (!withPalette(render(picture)).save(path, "PNG", 9)) {
            QTextStream(stderr) << "cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
