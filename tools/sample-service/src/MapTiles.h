#pragma once

#include <QByteArray>
#include <QImage>
#include <QJsonArray>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>

namespace sample {

// The stand-in tile service: 256-pixel Web Mercator tiles of 上海 drawn on demand from the open
// data under content/geo (districts with their names, water, rivers) and the sample places.
class MapTiles {
public:
    static constexpr int kMinZoom = 3;
    static constexpr int kMaxZoom = 18;

    explicit MapTiles(const QString &contentDir);

    // A PNG of tile z/x/y, 256 x `scale` pixels square, labelled in English or Chinese; places
    // as the map service's content writes them. Empty for a tile outside the scheme.
    QByteArray render(int z, int x, int y, int scale, bool isEn, const QJsonArray &places) const;

private:
    struct Label {
        QString zh;
        QString en;
        QPointF at; // world point at zoom 0
    };
    struct District {
        Label label;
        QPainterPath outline; // world points at zoom 0
    };
    struct River {
        QPainterPath course;
        double widthMetres = 60;
    };
    void drawWater(QImage &image, int z, int x, int y) const;

    QList<District> m_districts;
    QList<River> m_rivers;
    QList<Label> m_waterLabels;
    QImage m_landMask; // grey: 255 land, 0 water
    double m_maskWest = 0, m_maskSouth = 0, m_maskEast = 0, m_maskNorth = 0;
};

} // namespace sample
