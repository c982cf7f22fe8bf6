// Scrolls a 10,000-row table of guess-you-like sized rows and reports the time per frame
// (layout, cell reuse and painting of the visible rows); the phone's budget is 16.7 ms.
#include "platform/ui/images/ImageView.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/lists/TableViewCell.h"
#include "platform/ui/lists/TableViewDataSource.h"
#include "platform/ui/lists/TableViewDelegate.h"
#include "platform/ui/views/Label.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 10000;
constexpr qreal kRowHeight = 110;
constexpr QSize kScreen(375, 812);
constexpr qreal kStep = 24; // points scrolled per frame

// A row like the guess-you-like list's: picture on the left, title and two lines beside it.
class LikeCell : public ui::TableViewCell {
public:
    explicit LikeCell(QWidget *parent)
        : ui::TableViewCell(parent)
        , picture(new ui::ImageView(contentView()))
        , title(new ui::Label(contentView()))
        , time(new ui::Label(contentView()))
        , place(new ui::Label(contentView())) {
        picture->setGeometry(15, 15, 110, 80);
        picture->setContentMode(ui::ImageView::ContentMode::ScaleAspectFill);
        picture->setClipsToBounds(true);
        picture->setCornerRadius(4);
        title->setGeometry(135, 15, 225, 40);
        title->setNumberOfLines(2);
        time->setGeometry(135, 60, 225, 16);
        place->setGeometry(135, 78, 225, 16);
    }
    ui::ImageView *picture;
    ui::Label *title, *time, *place;
};

class Rows : public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    QImage picture;
    int numberOfRows(ui::TableView *, int) override { return kRows; }
    ui::TableViewCell *cellForRow(ui::TableView *t, const ui::IndexPath &ip) override {
        auto *cell = static_cast<LikeCell *>(t->dequeueReusableCell(QStringLiteral("LikeCell")));
        cell->picture->setImage(picture);
        cell->title->setText(
            QStringLiteral("城市服务推荐第%1条：展会期间的交通与餐饮").arg(ip.row));
        cell->time->setText(QStringLiteral("2026-05-%1").arg(ip.row % 28 + 1));
        cell->place->setText(QStringLiteral("会展中心 %1 号馆").arg(ip.row % 12 + 1));
        return cell;
    }
    double heightForRow(ui::TableView *, const ui::IndexPath &) override { return kRowHeight; }
};

long residentKb() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * 4 : 0;
}

void BM_TableScroll(benchmark::State &state) {
    Rows rows;
    rows.picture = QImage(220, 160, QImage::Format_RGB32);
    rows.picture.fill(QColor(77, 184, 158));
    ui::TableView table;
    table.resize(kScreen);
    table.registerClass<LikeCell>(QStringLiteral("LikeCell"));
    table.setDataSource(&rows);
    table.setDelegate(&rows);
    table.reloadData();
    // Not shown: each frame is painted once, by render below.
    QImage frame(kScreen, QImage::Format_ARGB32_Premultiplied);
    const qreal end = table.maximumContentOffset().y();
    qreal y = 0;
    int mostAlive = 0;
    int mostVisible = 0;
    long startKb = 0;
    long frames = 0;
    for (auto _ : state) {
        y = y + kStep > end ? 0 : y + kStep;
        table.setContentOffset(QPointF(0, y));
        QPainter p(&frame);
        table.render(&p);
        p.end();
        // One turn of the event loop per frame, as on the phone.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mostAlive = qMax(mostAlive, int(table.findChildren<ui::TableViewCell *>().size()));
        mostVisible = qMax(mostVisible, int(table.visibleCells().size()));
        if (++frames == 50)
            startKb = residentKb(); // after the first screens: caches and glyphs are warm
    }
    state.counters["frame_budget_ms"] = 16.7;
    state.counters["most_visible_cells"] = mostVisible;
    state.counters["most_alive_cells"] = mostAlive;
    state.counters["rss_growth_kb"] = startKb ? double(residentKb() - startKb) : 0;
}
// Enough frames to run from the top to the bottom (10,000 x 110 / 24 ~ 45,800) at least once.
BENCHMARK(BM_TableScroll)->Unit(benchmark::kMillisecond)->Iterations(46000);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
