#pragma once

#include <QtGlobal>

class ComCarouselView;

// Hears a carousel's taps and page changes; the index is the position in the list last handed
// to it. Both are optional.
class ComCarouselViewDelegate {
public:
    virtual ~ComCarouselViewDelegate() = default;
    virtual void didSelectItemAtIndex(ComCarouselView *, qint64) {}
    virtual void didScrollToIndex(ComCarouselView *, qint64) {}
};
