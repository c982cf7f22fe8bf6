/*
 * Sets up the inherited carousel for pictures: the constructor applies the default dots and the
 * crop, and the list setters hand their pages straight to the carousel.
 */
#include "app/components/ComCarouselImageView.h"

#include "platform/ui/views/Color.h"

ComCarouselImageView::ComCarouselImageView(QWidget *parent)
    : ComCarouselView(parent) {
    setupPageView();
}

void ComCarouselImageView::setupPageView() {
    ui::CarouselView *carousel = vCycleScroll();
    carousel->setPageControlAlignment(ui::CarouselView::PageControlAlignment::Center);
    carousel->setPageDotColor(ui::Color::white(1, 0.5));
    carousel->setImageContentMode(ui::ImageView::ContentMode::ScaleAspectFill);
}

// Replaces the alignment and dot colour chosen at construction; the crop mode stays as it was.
void ComCarouselImageView::setHeaderPageDots(qreal bottomOffset) {
    ui::CarouselView *carousel = vCycleScroll();
    carousel->setPageControlAlignment(ui::CarouselView::PageControlAlignment::Right);
    carousel->setPageControlBottomOffset(bottomOffset);
    carousel->setCurrentPageDotColor(Theme::currentDot());
    carousel->setPageDotColor(Theme::pageDot());
}

void ComCarouselImageView::setImageURLStringsGroup(const QStringList &urls) {
    vCycleScroll()->setImageURLStringsGroup(urls);
    // Decided anew for each list, so the ground returns when pictures follow an empty list.
    showsGroundWhenEmpty(urls.isEmpty());
}

void ComCarouselImageView::setLocalImageNamesGroup(const QStringList &names) {
    vCycleScroll()->setLocalizationImageNamesGroup(names);
}
