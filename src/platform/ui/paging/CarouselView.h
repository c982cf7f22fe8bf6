#pragma once

#include "platform/ui/images/ImageView.h"
#include "platform/ui/scrolling/ScrollViewDelegate.h"

#include <QFont>
#include <QStringList>
#include <functional>

namespace ui {

class Label;
class ScrollView;

// An endless, paged carousel of pictures (by address or by resource name) or texts, with page
// dots. While it shows more than one page it moves on by itself every autoScrollTimeInterval
// (on ui::Clock), pausing while dragged. Three page views are recycled, whatever the count.
class CarouselView : public View, private ScrollViewDelegate {
    Q_OBJECT
public:
    enum class PageControlAlignment { Right = 0, Center = 1 };
    enum class Direction { Vertical = 0, Horizontal = 1 };
    static constexpr qreal kDefaultInterval = 5.0;

    explicit CarouselView(QWidget *parent = nullptr);
    ~CarouselView() override;

    void setImageURLStringsGroup(const QStringList &urls);
    void setLocalizationImageNamesGroup(const QStringList &names);
    void setTitlesGroup(const QStringList &titles);
    QStringList titlesGroup() const { return m_titles; }
    int itemCount() const;
    int currentIndex() const { return m_index; }
    // Shows the item (no callback), restarting the auto-scroll wait.
    void scrollToIndex(int index);

    qreal autoScrollTimeInterval() const { return m_interval; }
    void setAutoScrollTimeInterval(qreal seconds);
    bool autoScroll() const { return m_autoScroll; }
    void setAutoScroll(bool on);
    Direction scrollDirection() const { return m_direction; }
    void setScrollDirection(Direction direction);
    // Texts only, over the title background; no pictures.
    void setOnlyDisplayText(bool on);

    void setImageContentMode(ImageView::ContentMode mode);
    void setPlaceholderImage(const QImage &image);
    void setTitleLabelTextColor(const QColor &color);
    void setTitleLabelTextFont(const QFont &font);
    void setTitleLabelBackgroundColor(const QColor &color);
    void setTitleLabelHeight(qreal height);

    void setShowPageControl(bool show);
    void setHidesForSinglePage(bool hides);
    void setPageControlAlignment(PageControlAlignment alignment);
    void setPageDotColor(const QColor &color);
    void setCurrentPageDotColor(const QColor &color);
    void setPageControlBottomOffset(qreal offset);
    void setPageControlRightOffset(qreal offset);
    // The dots' frame inside the carousel.
    QRect pageControlFrame() const;

    // A tap on the page of item i; the carousel now shows item i.
    void setItemTapHandler(std::function<void(int)> handler) { m_onTap = std::move(handler); }
    void setPageChangeHandler(std::function<void(int)> handler) { m_onPage = std::move(handler); }

    ScrollView *scrollView() const { return m_scroll; }

protected:
    void layoutSubviews() override;

private:
    class Page;
    class Dots;
    void setItems(const QStringList &urls, const QStringList &names, const QStringList &titles);
    void fillPages();
    void recenter();
    void settle();
    void scheduleAutoScroll();
    void autoScrollFired(int generation);
    qreal pageLength() const;
    void scrollViewWillBeginDragging(ScrollView *) override;
    void scrollViewDidEndDragging(ScrollView *, bool decelerate) override;
    void scrollViewDidEndDecelerating(ScrollView *) override;
    void scrollViewDidEndScrollingAnimation(ScrollView *) override;

    ScrollView *m_scroll;
    Page *m_pages[3];
    Dots *m_dots;
    QStringList m_urls;
    QStringList m_names;
    QStringList m_titles;
    int m_index = 0;
    qreal m_interval = kDefaultInterval;
    bool m_autoScroll = true;
    bool m_onlyText = false;
    Direction m_direction = Direction::Horizontal;
    int m_timer = 0;
    bool m_showDots = true;
    bool m_hideSingle = true;
    PageControlAlignment m_alignment = PageControlAlignment::Center;
    qreal m_bottomOffset = 0;
    qreal m_rightOffset = 0;
    qreal m_titleHeight = 30;
    std::function<void(int)> m_onTap;
    std::function<void(int)> m_onPage;
};

} // namespace ui
