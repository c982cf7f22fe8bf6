#include "app/shell/BaseViewController.h"

#include "platform/services/UsageStatistics.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/NavigationBar.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/views/View.h"

#include <QPainter>

namespace {

// Paints its image scaled over its whole frame.
class BackgroundImageView : public ui::View {
public:
    using ui::View::View;
    void setImage(const QImage &image) {
        m_image = image;
        update();
    }

protected:
    void paintContent(QPainter &painter) override {
        if (!m_image.isNull())
            painter.drawImage(rect(), m_image);
    }

private:
    QImage m_image;
};

} // namespace

BaseViewController::BaseViewController(QObject *parent)
    : ui::ViewController(parent) {}

void BaseViewController::loadView() {
    ui::ViewController::loadView();
    // White is set here and in viewDidLoad, so a subclass replacing one of the two still starts
    // white.
    view()->setBackgroundColor(Qt::white);
}

void BaseViewController::viewDidLoad() {
    view()->setBackgroundColor(Qt::white);
}

// The name is read afresh at start and end, so the two reports match only while the title stays
// unchanged. A null title gives "(null)"; an empty one stays empty.
QString BaseViewController::pageName() const {
    return title().isNull() ? QStringLiteral("(null)") : title();
}

void BaseViewController::viewDidAppear(bool) {
    platform::UsageStatistics::pageStart(pageName());
}

void BaseViewController::viewDidDisappear(bool) {
    platform::UsageStatistics::pageEnd(pageName());
}

void BaseViewController::setBackgroupImage(const QImage &image) {
    // The view is made once, and later calls just swap its image. This is the one place that sets
    // m_backgroundView, which makes the static_cast below valid.
    if (!m_backgroundView) {
        auto *background = new BackgroundImageView(view());
        background->lower();
        ui::AnchorLayout::make(background,
                               [this](ui::ConstraintMaker &make) { make.edges().equalTo(view()); });
        m_backgroundView = background;
    }
    static_cast<BackgroundImageView *>(m_backgroundView)->setImage(image);
}

void BaseViewController::setNavBarColor(const QColor &color) {
    if (!color.isValid() || !navigationController())
        return;
    // ARGB keeps the alpha of a translucent colour.
    QImage image(1, 1, QImage::Format_ARGB32);
    image.fill(color);
    navigationController()->navigationBar()->setBackgroundImage(image);
}
