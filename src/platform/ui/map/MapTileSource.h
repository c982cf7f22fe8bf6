#pragma once

#include <QHashFunctions>
#include <QString>
#include <QUrl>

namespace ui {

// One tile of the slippy-map scheme: zoom z, column x (west to east), row y (north to south).
struct MapTileKey {
    int z = 0;
    int x = 0;
    int y = 0;
    friend bool operator==(const MapTileKey &, const MapTileKey &) = default;
    friend size_t qHash(const MapTileKey &key, size_t seed = 0) {
        return qHashMulti(seed, key.z, key.x, key.y);
    }
};

// A raster tile service: 256-pixel Web Mercator tiles z/x/y at an address made from a template
// with the placeholders {z}, {x}, {y}, {lang} ("zh" or "en") and {r} ("@2x" for the 512-pixel
// tiles of a 2x screen, empty otherwise), the text the service asks to be shown with its tiles
// and the zoom levels it serves.
struct MapTileSource {
    QString urlTemplate;
    QString attribution;
    int minZoom = 3;
    int maxZoom = 19;

    bool servesRetinaTiles() const { return urlTemplate.contains(QStringLiteral("{r}")); }
    QUrl urlFor(const MapTileKey &key, const QString &language, int scale) const {
        QString url = urlTemplate;
        url.replace(QStringLiteral("{z}"), QString::number(key.z))
            .replace(QStringLiteral("{x}"), QString::number(key.x))
            .replace(QStringLiteral("{y}"), QString::number(key.y))
            .replace(QStringLiteral("{lang}"), language)
            .replace(QStringLiteral("{r}"), scale > 1 ? QStringLiteral("@2x") : QString());
        return QUrl(url);
    }
};

} // namespace ui
