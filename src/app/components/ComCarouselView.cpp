/*
 * Creates the platform carousel, stretches it over the whole view and forwards its taps and page
 * changes to the delegate. The view passes itself along, so one delegate can tell several
 * carousels apart. The carousel exists before a subclass constructor body runs, which lets
 * subclasses tune it there through vCycleScroll().
 */
#include "app/components/ComCarouselView.h"

#include "app/components/ComCarouselViewDelegate.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Color.h"

namespace {

constexpr qreal kAutoScrollSeconds = 5;
const QColor kBackground = ui::Color::rgb(250, 250, 250);

} // namespace

ComCarouselView::ComCarouselView(QWidget *parent)
    : ui::View(parent) {
    setupCycleScrollView();
}

void ComCarouselView::showsGroundWhenEmpty(bool empty) {
    m_vCycleScroll->setBackgroundColor(empty ? QColor(Qt::transparent) : kBackground);
}

void ComCarouselView::setupCycleScrollView() {
    m_vCycleScroll = new ui::CarouselView(this);
    m_vCycleScroll->setAutoScrollTimeInterval(kAutoScrollSeconds);
    m_vCycleScroll->setBackgroundColor(kBackground);
    m_vCycleScroll->setItemTapHandler([this](int index) {
        // The delegate is looked up at each event, so it may be set or replaced after
        // construction.
        if (m_delegate)
            m_delegate->didSelectItemAtIndex(this, index);
    });
    m_vCycleScroll->setPageChangeHandler([this](int index) {
        if (m_delegate)
            m_delegate->didScrollToIndex(this, index);
    });
    ui::AnchorLayout::make(m_vCycleScroll,
                           [this](ui::ConstraintMaker &make) { make.edges().equalTo(this); });
}
