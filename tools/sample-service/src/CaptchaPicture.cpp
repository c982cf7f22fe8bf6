/*
 * Makes random digit strings and paints them as noisy PNG pictures. The ground comes first, then
 * dots and lines, then the digits, so the glyphs stay on top of the noise. Each digit is a set of
 * polylines on a unit box, scaled to the glyph size and set in its own share of the picture's
 * width. Every variation comes from the global random generator, so a picture cannot be reproduced
 * from its answer.
 */
#include "CaptchaPicture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <array>
#include <initializer_list>

namespace sample {

namespace {

constexpr int kGlyphWidth = 26;
constexpr int kGlyphHeight = 36;
constexpr int kNoiseLines = 6;
constexpr int kNoiseDots = 120;

using Stroke = std::initializer_list<QPointF>;

// The digits as strokes on a unit box (x right, y down).
const std::array<std::initializer_list<Stroke>, 10> &glyphs() {
    static const std::array<std::initializer_list<Stroke>, 10> kGlyphs{{
        {{{0.5, 0}, {1, 0.25}, {1, 0.75}, {0.5, 1}, {0, 0.75}, {0, 0.25}, {0.5, 0}}},
        {{{0.2, 0.2}, {0.55, 0}, {0.55, 1}}, {{0.2, 1}, {0.9, 1}}},
        {{{0, 0.25}, {0.3, 0}, {0.7, 0}, {1, 0.25}, {1, 0.4}, {0, 1}, {1, 1}}},
        {{{0, 0}, {1, 0}, {0.45, 0.42}, {0.8, 0.5}, {1, 0.75}, {0.7, 1}, {0.3, 1}, {0, 0.8}}},
        {{{0.75, 1}, {0.75, 0}, {0, 0.7}, {1, 0.7}}},
        {{{1, 0}, {0.1, 0}, {0, 0.45}, {0.6, 0.4}, {1, 0.65}, {0.8, 1}, {0.2, 1}, {0, 0.85}}},
        {{{0.9, 0},
          {0.3, 0.2},
          {0, 0.65},
          {0.2, 1},
          {0.8, 1},
          {1, 0.7},
          {0.7, 0.45},
          {0.2, 0.5},
          {0.05, 0.65}}},
        {{{0, 0}, {1, 0}, {0.35, 1}}},
        {{{0.5, 0.45},
          {0.1, 0.22},
          {0.5, 0},
          {0.9, 0.22},
          {0.5, 0.45},
          {0, 0.72},
          {0.5, 1},
          {1, 0.72},
          {0.5, 0.45}}},
        {{{0.95, 0.35},
          {0.7, 0.55},
          {0.2, 0.5},
          {0, 0.25},
          {0.3, 0},
          {0.8, 0},
          {1, 0.3},
          {0.7, 1},
          {0.1, 1}}},
    }};
    return kGlyphs;
}

// Both ends are included: bounded() leaves out its upper limit, hence the + 1.
int between(int low, int high) {
    return QRandomGenerator::global()->bounded(low, high + 1);
}

// The HSV value stays between 70 and 140 of 255, dark against the ground that png() fills at 250.
QColor darkColour() {
    return QColor::fromHsv(between(0, 359), between(140, 230), between(70, 140));
}

} // namespace

QString CaptchaPicture::randomAnswer(int length) {
    QString answer;
    for (int i = 0; i < length; ++i)
        answer += QChar(u'0' + between(0, 9));
    return answer;
}

QByteArray CaptchaPicture::png(const QString &answer) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(between(0, 359), between(10, 40), 250));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    for (int i = 0; i < kNoiseDots; ++i) {
        painter.setPen(QPen(darkColour().lighter(170), 2));
        painter.drawPoint(between(0, kWidth), between(0, kHeight));
    }
    for (int i = 0; i < kNoiseLines; ++i) {
        painter.setPen(QPen(darkColour().lighter(140), 1.5));
        painter.drawLine(between(0, kWidth), between(0, kHeight), between(0, kWidth),
                         between(0, kHeight));
    }

    // Four digits get 192 / 4 = 48 pixels each; qMax keeps an empty answer from dividing by zero
    // and leaves a picture of noise alone.
    const qreal cell = qreal(kWidth) / qMax(1, int(answer.size()));
    for (int i = 0; i < answer.size(); ++i) {
        const int digit = answer.at(i).digitValue();
        // A character that is no digit keeps its cell but draws nothing, as glyphs() has entries
        // for 0 to 9 only.
        if (digit < 0)
            continue;
        painter.save();
        // The origin moves to the cell's middle before the rotation, so the glyph tilts about its
        // own centre; the second translate then steps back half a glyph to the unit box's top left
        // corner.
        painter.translate(cell * (i + 0.5) + between(-4, 4), kHeight / 2.0 + between(-5, 5));
        painter.rotate(between(-22, 22));
        painter.translate(-kGlyphWidth / 2.0, -kGlyphHeight / 2.0);
        painter.setPen(QPen(darkColour(), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const Stroke &stroke : glyphs()[std::size_t(digit)]) {
            QPainterPath path;
            bool first = true;
            for (const QPointF &p : stroke) {
                const QPointF at(p.x() * kGlyphWidth, p.y() * kGlyphHeight);
                if (first)
                    path.moveTo(at);
                else
                    path.lineTo(at);
                first = false;
            }
            painter.drawPath(path);
        }
        painter.restore();
    }
    painter.end();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace sample
