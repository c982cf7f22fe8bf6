#pragma once

#include "platform/ui/paging/CarouselView.h"

#include <QPointer>

class ComCarouselViewDelegate;

// A view around the platform's auto-scrolling carousel (every 5 seconds), passing its taps and
// page changes to the delegate.
class ComCarouselView : public ui::View {
    Q_OBJECT
public:
    explicit ComCarouselView(QWidget *parent = nullptr);

    // The inner carousel, for the holder to tune the page dots.
    ui::CarouselView *vCycleScroll() const { return m_vCycleScroll; }
    ComCarouselViewDelegate *delegate() const { return m_delegate; }
    // The delegate outlives the view (it is its holder).
    void setDelegate(ComCarouselViewDelegate *delegate) { m_delegate = delegate; }

private:
    void setupCycleScrollView();

    QPointer<ui::CarouselView> m_vCycleScroll;
    ComCarouselViewDelegate *m_delegate = nullptr;
};
