#pragma once

#include "app/components/ComCarouselView.h"
#include "kit/ui/Theme.h"

// The banner carousel: one page per picture address, in list order, cropped to fill; centred
// dots in white at half opacity; no placeholder.
class ComCarouselImageView : public ComCarouselView {
    Q_OBJECT
public:
    explicit ComCarouselImageView(QWidget *parent = nullptr);

    void setImageURLStringsGroup(const QStringList &urls);
    void setLocalImageNamesGroup(const QStringList &names);
    // A header's dots: at the right, the current one in the theme's colour, bottomOffset from
    // the carousel's bottom.
    void setHeaderPageDots(qreal bottomOffset = Theme::kPageDotsBottomOffset);

private:
    void setupPageView();
};
