#pragma once

#include "app/components/ComCarouselViewDelegate.h"
#include "kit/util/WeakDelegate.h"
#include "platform/ui/paging/CarouselView.h"

#include <QPointer>

// A view around the platform's auto-scrolling carousel (every 5 seconds), passing its taps and
// page changes to the delegate.
class ComCarouselView : public ui::View {
    Q_OBJECT
public:
    explicit ComCarouselView(QWidget *parent = nullptr);

    // The inner carousel, for the holder to tune the page dots.
    ui::CarouselView *vCycleScroll() const { return m_vCycleScroll; }
    ComCarouselViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ComCarouselViewDelegate *delegate) { m_delegate = delegate; }

protected:
    // Without pages the carousel draws no ground of its own: its holder's shows through.
    void showsGroundWhenEmpty(bool empty);

private:
    void setupCycleScrollView();

    QPointer<ui::CarouselView> m_vCycleScroll;
    WeakDelegate<ComCarouselViewDelegate> m_delegate;
};
