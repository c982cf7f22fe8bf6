/*
 * Turns the inherited carousel into a text ticker: the constructor sets direction, colours, font
 * and text-only mode once, and setTitlesGroup() then only passes the titles on.
 */
#include "app/components/ComCarouselLabelView.h"

#include "kit/ui/Theme.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"

namespace {

constexpr int kTitleFontSize = 12;

} // namespace

ComCarouselLabelView::ComCarouselLabelView(QWidget *parent)
    : ComCarouselView(parent) {
    setupParams();
}

void ComCarouselLabelView::setupParams() {
    ui::CarouselView *carousel = vCycleScroll();
    carousel->setTitleLabelBackgroundColor(Qt::white);
    carousel->setScrollDirection(ui::CarouselView::Direction::Vertical);
    carousel->setTitleLabelTextColor(Theme::text());
    carousel->setTitleLabelTextFont(Theme::regular(kTitleFontSize));
    // The titles alone make up the pages; this class hands over no pictures.
    carousel->setOnlyDisplayText(true);
}

void ComCarouselLabelView::setTitlesGroup(const QStringList &titles) {
    vCycleScroll()->setTitlesGroup(titles);
}
