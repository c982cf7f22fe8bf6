/*
 * Draws one map tile as a PNG from district outlines, rivers, labels and a land mask that the
 * constructor reads once from the content directory. Geometry is projected at load time into a
 * zoom 0 world 256 points wide, so render() has just to scale and shift it for the tile asked for.
 * render() paints from the ground up: land, district tints, water, rivers, borders, place dots,
 * then names. It is const and keeps nothing between calls, so names meet across tile edges only
 * because neighbouring tiles work out label positions in shared world coordinates.
 */
#include "MapTiles.h"

#include "SampleLog.h"

#include <QBuffer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <optional>

namespace sample {

namespace {

constexpr double kTile = 256;
// The latitude where the Web Mercator map becomes square: world() gives y = 0 here and y = 256 at
// its negative.
constexpr double kMaxLatitude = 85.05112878;
constexpr double kEquatorMetres = 40075016.686;
constexpr int kDistrictMinZoom = 7;
constexpr int kDistrictNameMinZoom = 9;
constexpr int kPlaceMinZoom = 15;
constexpr int kRepeatNameMinZoom = 13;
// Equal to 2.5 tiles, so a single tile often holds no repeated name of its own.
constexpr double kRepeatNameSpacing = 640; // tile pixels of the tile's zoom
const QSizeF kPinSize(32, 44);             // the app's selected pin, standing on its point
constexpr qreal kDotClearance = 11;        // the visitor's dot with its white ring, and a point
const QColor kLand(242, 239, 233);
const QColor kWater(170, 211, 223);
const QColor kWaterText(52, 103, 140);
const QColor kBorder(150, 130, 160);
const QColor kDistrictText(70, 60, 80);
const QColor kPlaceColor(214, 96, 60);
const QColor kPlaceText(60, 60, 60);
// Soft tints that set neighbouring districts apart (none near the water's blue).
const QColor kTints[] = {{250, 236, 214}, {232, 240, 222}, {238, 230, 244},
                         {252, 244, 222}, {240, 234, 220}, {246, 228, 228}};

// Web Mercator at zoom 0: the world is one 256-point tile.
QPointF world(double longitude, double latitude) {
    // The clamp keeps the formula finite, as the tangent and 1/cos grow without bound towards the
    // poles. World y grows southwards: longitude 0, latitude 0 gives (128, 128).
    const double lat = qDegreesToRadians(qBound(-kMaxLatitude, latitude, kMaxLatitude));
    return {(longitude + 180.0) / 360.0 * kTile,
            (1.0 - std::log(std::tan(lat) + 1.0 / std::cos(lat)) / M_PI) / 2.0 * kTile};
}

// Inverse of the y half of world(): 128 gives latitude 0, and 0 gives about 85.05. render() and
// drawWater() use it to find the latitude of a pixel row.
double latitudeAt(double worldY) {
    return qRadiansToDegrees(std::atan(std::sinh(M_PI * (1.0 - 2.0 * worldY / kTile))));
}

// Takes longitude, latitude, longitude, latitude and so on in one flat array. A last number
// without a partner is ignored.
QPainterPath pathOf(const QJsonArray &flat, bool closed) {
    QPainterPath path;
    for (qsizetype i = 0; i + 1 < flat.size(); i += 2) {
        const QPointF p = world(flat.at(i).toDouble(), flat.at(i + 1).toDouble());
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    if (closed)
        path.closeSubpath();
    return path;
}

QFont labelFont(qreal pixels, bool bold = false, bool italic = false) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    // QFont accepts pixel sizes above zero only, hence the floor of 1.
    font.setPixelSize(qMax(1, qRound(pixels)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// A name centred on a point, with a halo so that it reads over any ground.
void drawName(QPainter &painter, const QString &text, const QPointF &at, const QFont &font,
              const QColor &color, qreal halo) {
    // The text becomes a path so that its outline can be stroked. The halo goes first and the fill
    // covers its inner half; the other way round, the halo would eat into the strokes of the
    // letters. addText() wants the left end of the baseline: with ascent 12 and descent 4, that
    // lies 4 pixels below the centre.
    QPainterPath path;
    const QFontMetricsF metrics(font);
    const QPointF base(at.x() - metrics.horizontalAdvance(text) / 2,
                       at.y() + (metrics.ascent() - metrics.descent()) / 2);
    path.addText(base, font, text);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(QColor(255, 255, 255, 220), halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(path);
}

} // namespace

MapTiles::MapTiles(const QString &contentDir) {
    QFile file(contentDir + QStringLiteral("/geo/shanghai.json"));
    // Without the file the lists stay empty and the mask null. render() still answers with land,
    // the places it is given and, below zoom 9, the city's name.
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcSample) << "no map data at" << file.fileName();
        return;
    }
    const QJsonObject geo = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue &value : geo.value(u"districts").toArray()) {
        District district;
        const QJsonArray centre = value[u"centre"].toArray();
        district.label = {value[u"name"][u"zh"].toString(), value[u"name"][u"en"].toString(),
                          world(centre.at(0).toDouble(), centre.at(1).toDouble())};
        // All rings of a district share one path with Qt's default odd-even fill, so a ring inside
        // another cuts a hole, both when painted and in the contains() test of render().
        for (const QJsonValue &ring : value[u"rings"].toArray())
            district.outline.addPath(pathOf(ring.toArray(), true));
        m_districts.append(district);
    }
    // Courses stay open, since closing one would draw a line from mouth to source. A river without
    // a numeric width counts as 60 metres wide.
    for (const QJsonValue &value : geo.value(u"rivers").toArray())
        m_rivers.append(
            {pathOf(value[u"points"].toArray(), false), value[u"widthMetres"].toDouble(60)});
    for (const QJsonValue &value : geo.value(u"riverLabels").toArray()) {
        const QJsonArray at = value[u"at"].toArray();
        m_waterLabels.append({value[u"name"][u"zh"].toString(), value[u"name"][u"en"].toString(),
                              world(at.at(0).toDouble(), at.at(1).toDouble())});
    }
    const QJsonObject mask = geo.value(u"landmask").toObject();
    const QJsonArray box = mask.value(u"box").toArray();
    // One byte per cell is what drawWater() reads from the scan lines. An image that cannot be
    // loaded stays null, and drawWater() then leaves the tile alone. The box lists west, south,
    // east and north in degrees.
    m_landMask = QImage(contentDir + QStringLiteral("/geo/") + mask.value(u"file").toString())
                     .convertToFormat(QImage::Format_Grayscale8);
    m_maskWest = box.at(0).toDouble();
    m_maskSouth = box.at(1).toDouble();
    m_maskEast = box.at(2).toDouble();
    m_maskNorth = box.at(3).toDouble();
}

// Water from the land mask, smoothed between its cells so that shores do not show its grid.
void MapTiles::drawWater(QImage &image, int z, int x, int y) const {
    if (m_landMask.isNull())
        return;
    const int size = image.width();
    // Mask cells per degree, the mask being evenly spaced in longitude and latitude.
    const double cellsX = m_landMask.width() / (m_maskEast - m_maskWest);
    const double cellsY = m_landMask.height() / (m_maskNorth - m_maskSouth);
    // The pixels a mask cell spans set how sharp the shore is drawn.
    const double pixelDegrees = 360.0 / (std::pow(2.0, z) * size);
    // At zoom 10 and 256 pixels, a pixel spans about 0.00137 degrees, so a cell of 0.0055 degrees
    // covers 4 pixels. The floor of 1 applies once cells are smaller than pixels.
    const double pixelsPerCell = qMax(1.0, 1.0 / cellsX / pixelDegrees);
    // A pixel's longitude does not depend on its row, so the mask columns are worked out once for
    // the whole tile. Adding 0.5 to px samples the pixel's centre; taking 0.5 off the result makes
    // whole numbers fall on cell centres, as the blending below expects.
    QList<double> columns(size);
    for (int px = 0; px < size; ++px) {
        const double longitude =
            ((x * kTile + (px + 0.5) * kTile / size) / std::pow(2.0, z)) / kTile * 360.0 - 180.0;
        columns[px] = (longitude - m_maskWest) * cellsX - 0.5;
    }
    // Gives 1 for land and 0 for water. The bounds test is needed even at the rim of the mask,
    // because the blending also reads the cells at c0 + 1 and r0 + 1.
    const auto land = [this](int cx, int cy) -> double {
        if (cx < 0 || cy < 0 || cx >= m_landMask.width() || cy >= m_landMask.height())
            return 1.0; // beyond the data: land
        return m_landMask.constScanLine(cy)[cx] / 255.0;
    };
    // Mercator stretches latitude unevenly, so each pixel row needs its own inverse projection.
    // Mask rows count from the north edge downwards.
    for (int py = 0; py < size; ++py) {
        const double latitude =
            latitudeAt((y * kTile + (py + 0.5) * kTile / size) / std::pow(2.0, z));
        const double row = (m_maskNorth - latitude) * cellsY - 0.5;
        // Rounds down rather than towards zero: row -0.3 must give r0 = -1 and fy = 0.7, where a
        // plain cast would give 0 and a negative weight.
        const int r0 = int(std::floor(row));
        const double fy = row - r0;
        // Reading pixels as QRgb relies on the 32-bit format in which render() creates the image.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(py));
        for (int px = 0; px < size; ++px) {
            const double column = columns[px];
            const int c0 = int(std::floor(column));
            const double fx = column - c0;
            const double v = (land(c0, r0) * (1 - fx) + land(c0 + 1, r0) * fx) * (1 - fy) +
                             (land(c0, r0 + 1) * (1 - fx) + land(c0 + 1, r0 + 1) * fx) * fy;
            // The shore lies where v is 0.5. With 4 pixels to a cell, v = 0.4 gives 0.9 water and
            // v = 0.6 gives 0.1, so the change from land to water takes about one pixel on a sharp
            // edge at any zoom.
            const double wet = qBound(0.0, (0.5 - v) * pixelsPerCell + 0.5, 1.0);
            if (wet <= 0)
                continue;
            const QColor under = QColor::fromRgb(line[px]);
            line[px] = qRgb(int(under.red() + (kWater.red() - under.red()) * wet),
                            int(under.green() + (kWater.green() - under.green()) * wet),
                            int(under.blue() + (kWater.blue() - under.blue()) * wet));
        }
    }
}

QByteArray MapTiles::render(int z, int x, int y, int scale, bool isEn,
                            const QJsonArray &places) const {
    const int count = 1 << z;
    // Zoom z has 2^z columns and rows counted from 0: at zoom 3, x and y run from 0 to 7.
    if (z < kMinZoom || z > kMaxZoom || x < 0 || y < 0 || x >= count || y >= count)
        return {};
    const int size = int(kTile) * scale;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(kLand);
    const QPointF corner(x * kTile, y * kTile); // in world points of zoom z
    QTransform toTile;
    // QTransform applies the last call first: scale to zoom z, subtract the tile's corner, then
    // enlarge to image pixels. For z = 3, tile 6/3 and scale 2, the point (200, 100) becomes
    // (1600, 800), then (64, 32), then (128, 64).
    toTile.scale(scale, scale);
    toTile.translate(-corner.x(), -corner.y());
    toTile.scale(std::pow(2.0, z), std::pow(2.0, z));
    // Metres of ground in one tile pixel at the tile's middle.
    const double middleLatitude = latitudeAt((y + 0.5) * kTile / std::pow(2.0, z));
    // The cosine accounts for Mercator's stretching away from the equator. At zoom 10, scale 1 and
    // latitude 31.23, a pixel is about 131 metres.
    const double metresPerPixel =
        kEquatorMetres * std::cos(qDegreesToRadians(middleLatitude)) / (std::pow(2.0, z) * size);

    {
        // The inner block ends this painter before drawWater() writes to the scan lines directly;
        // a second one is opened afterwards.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        if (z >= kDistrictMinZoom) {
            painter.setPen(Qt::NoPen);
            for (qsizetype i = 0; i < m_districts.size(); ++i) {
                // Tints repeat after the sixth, so the order of districts in the data decides
                // which neighbours differ.
                painter.setBrush(kTints[i % std::size(kTints)]);
                painter.drawPath(toTile.map(m_districts.at(i).outline));
            }
        }
    }
    // Comes after the tints, since water has to cover the parts of districts that reach over it,
    // and before the borders and names, which stay visible on it.
    drawWater(image, z, x, y);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const River &river : m_rivers) {
        // True width with a minimum: 60 metres at zoom 10 would be under half a pixel, so 1.5 is
        // used instead.
        const qreal width =
            qMax(z >= 10 ? 1.5 * scale : 0.8 * scale, river.widthMetres / metresPerPixel);
        painter.setPen(QPen(kWater, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(toTile.map(river.course));
    }
    if (z >= kDistrictMinZoom) {
        QPen border(kBorder, (z >= 12 ? 1.6 : 1.0) * scale, Qt::DashLine);
        // Dash lengths count in pen widths: a pen of 1.6 gives dashes of 6.4 pixels and gaps of
        // 3.2.
        border.setDashPattern({4, 2});
        painter.setPen(border);
        painter.setBrush(Qt::NoBrush);
        for (const District &district : m_districts)
            painter.drawPath(toTile.map(district.outline));
    }

    // Labels are placed for the whole world at this zoom, in order of importance, each only
    // where it overlaps none placed before; every tile then draws those that reach into it, so
    // a name cut by a tile's edge goes on in the next tile.
    struct Candidate {
        QString text;
        QPointF at;   // world pixels of zoom z (1x)
        qreal pixels; // font size at 1x
        bool bold = false;
        bool italic = false;
        QColor color;
        QPointF dot; // a place's dot, or null
        bool hasDot = false;
    };
    const auto candidate = [](const QString &text, const QPointF &at, qreal pixels, bool bold,
                              bool italic, const QColor &color) {
        Candidate c;
        c.text = text;
        c.at = at;
        c.pixels = pixels;
        c.bold = bold;
        c.italic = italic;
        c.color = color;
        return c;
    };
    const double zoomFactor = std::pow(2.0, z);
    QList<Candidate> candidates;
    const auto name = [isEn](const Label &label) { return isEn ? label.en : label.zh; };
    if (z < kDistrictNameMinZoom) {
        candidates.append(candidate(isEn ? QStringLiteral("Shanghai") : QStringLiteral("上海市"),
                                    world(121.4737, 31.2304) * zoomFactor, 13, true, false,
                                    kDistrictText));
    } else {
        // 12 pixels at zooms 9 and 10, 15 from 11 to 13, and 17 from 14 on.
        const qreal pixels = z >= 14 ? 17 : z >= 11 ? 15 : 12;
        for (const District &district : m_districts)
            candidates.append(candidate(name(district.label), district.label.at * zoomFactor,
                                        pixels, true, false, kDistrictText));
    }
    if (z >= 9) {
        for (const Label &label : m_waterLabels)
            candidates.append(candidate(name(label), label.at * zoomFactor, z >= 13 ? 14.0 : 12.0,
                                        false, true, kWaterText));
    }
    if (z >= kPlaceMinZoom) {
        // Places outside the tile are added too, because their pins and names can push aside a
        // name that reaches into it.
        for (const QJsonValue &place : places) {
            const QPointF dot =
                world(place[u"longitude"].toDouble(), place[u"latitude"].toDouble()) * zoomFactor;
            Candidate c = candidate(place[u"name"][isEn ? u"en" : u"zh"].toString(), dot, 11, false,
                                    false, kPlaceText);
            c.dot = dot;
            c.hasDot = true;
            candidates.append(c);
        }
    }
    if (z >= kRepeatNameMinZoom) {
        // Close in, a district's name also stands on a grid of the world, so that the screen
        // names the district it shows.
        const double spacing = kRepeatNameSpacing;
        const double margin = 200;
        QColor faint = kDistrictText;
        faint.setAlphaF(0.7);
        // Rows count from the world's origin, not the tile's, so neighbouring tiles find the same
        // anchors. The margin brings in names that start outside. Tile row 10 spans 2560 to 2816
        // and gets grid rows 3 and 4, with anchors at y = 2240 and 2880.
        for (int row = int(std::floor((y * kTile - margin) / spacing));
             row <= int(std::floor(((y + 1) * kTile + margin) / spacing)); ++row) {
            // Odd rows move half a step, 320 pixels, so that names stand staggered. The anchor
            // adds the shift, hence the column bounds subtract it.
            const double shift = (row % 2) ? spacing / 2 : 0;
            for (int column = int(std::floor((x * kTile - margin - shift) / spacing));
                 column <= int(std::floor(((x + 1) * kTile + margin - shift) / spacing));
                 ++column) {
                const QPointF anchor((column + 0.5) * spacing + shift, (row + 0.5) * spacing);
                for (const District &district : m_districts) {
                    if (!district.outline.contains(anchor / zoomFactor))
                        continue;
                    // Not beside the district's own label.
                    if (QLineF(anchor, district.label.at * zoomFactor).length() >= spacing / 2)
                        candidates.append(
                            candidate(name(district.label), anchor, 13, true, false, faint));
                    // Stops at the first district holding the anchor, even when its name was left
                    // out for being near its own label.
                    break;
                }
            }
        }
    }

    const QRectF tileWorld(x * kTile, y * kTile, kTile, kTile);
    const auto toTilePixels = [&](const QPointF &p) { return (p - tileWorld.topLeft()) * scale; };
    // Every place has its dot; its name is a label like the others.
    for (const Candidate &c : candidates) {
        // The 8 pixel margin exceeds the dot's radius of 4 plus its ring, so a dot on a tile edge
        // is drawn in both tiles.
        if (!c.hasDot || !tileWorld.adjusted(-8, -8, 8, 8).contains(c.dot))
            continue;
        painter.setPen(QPen(Qt::white, 1.5 * scale));
        painter.setBrush(kPlaceColor);
        painter.drawEllipse(toTilePixels(c.dot), 4 * scale, 4 * scale);
    }
    // The app stands a pin on the dot of each place it finds (the selected pin is the largest)
    // and draws the visitor as a dot: no name goes under a pin, and a place's name keeps clear
    // of its dot, below it or else beside it.
    QList<QRectF> placed;
    // Pins are reserved before any name is placed, so they win over district names as well. The
    // dot is the middle of the rectangle's bottom edge.
    for (const Candidate &c : candidates) {
        if (c.hasDot)
            placed.append(
                QRectF(c.dot - QPointF(kPinSize.width() / 2, kPinSize.height()), kPinSize));
    }
    for (const Candidate &c : candidates) {
        // Measured at 1x whatever the scale, so that tiles of different scales lay out names
        // alike. The few extra pixels in the box leave room for the halo.
        const QFontMetricsF metrics(labelFont(c.pixels, c.bold, c.italic));
        const QSizeF box(metrics.horizontalAdvance(c.text) + 6, metrics.height() + 2);
        QList<QPointF> spots{c.at};
        if (c.hasDot) {
            // Puts the name's near edge on the pin's edge: a box 54 wide gets 43 and spans 16 to
            // 70 from the dot. Rectangles that merely touch do not intersect.
            const qreal side = kPinSize.width() / 2 + box.width() / 2;
            spots = {c.dot + QPointF(0, kDotClearance + box.height() / 2), c.dot + QPointF(side, 0),
                     c.dot - QPointF(side, 0)};
        }
        std::optional<QRectF> rect;
        for (const QPointF &spot : spots) {
            const QRectF at(spot - QPointF(box.width() / 2, box.height() / 2), box);
            if (std::none_of(placed.cbegin(), placed.cend(),
                             [&](const QRectF &other) { return other.intersects(at); })) {
                rect = at;
                break;
            }
        }
        // No free spot: the name is dropped, though a place keeps its dot.
        if (!rect)
            continue;
        // Claimed before the test for this tile. Otherwise a name beyond the edge would not block
        // a later one here, and the two tiles would disagree about which is shown.
        placed.append(*rect);
        if (!rect->adjusted(-8, -8, 8, 8).intersects(tileWorld))
            continue;
        drawName(painter, c.text, toTilePixels(rect->center()),
                 labelFont(c.pixels * scale, c.bold, c.italic), c.color,
                 (c.hasDot ? 2.5 : 3.0) * scale);
    }
    // Painting must be finished before the image is encoded.
    painter.end();

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace sample
