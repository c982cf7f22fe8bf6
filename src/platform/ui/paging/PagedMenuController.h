#pragma once

#include "platform/ui/paging/PagedMenuBar.h"
#include "platform/ui/screens/ViewController.h"

#include <QHash>
#include <QPointer>

namespace ui {

class PagedMenuDataSource;
class PagedMenuDelegate;
class ScrollView;

// A menu bar of titles over horizontally paged screens, one per title. Pages are child screens
// asked of the data source when first needed; the current page and its neighbours stay loaded,
// the others wait for reuse by class name (dequeueReusablePage). A swipe between pages or a tap
// on a title switches the page.
class PagedMenuController : public ViewController {
    Q_OBJECT
public:
    // How the bar shows a swipe between pages. OnSettle: nothing on the bar changes until the
    // new page has come fully into view. FollowsDrag: the slider slides towards the next title
    // and the two titles' colours blend, in step with the drag (and back with it).
    enum class SwitchStyle { OnSettle, FollowsDrag };

    explicit PagedMenuController(QObject *parent = nullptr);
    ~PagedMenuController() override;

    PagedMenuDataSource *dataSource() const { return m_dataSource; }
    void setDataSource(PagedMenuDataSource *dataSource) { m_dataSource = dataSource; }
    PagedMenuDelegate *delegate() const { return m_delegate; }
    void setDelegate(PagedMenuDelegate *delegate) { m_delegate = delegate; }

    PagedMenuBar *menuBar();
    qreal menuBarHeight() const { return m_barHeight; }
    void setMenuBarHeight(qreal height);
    void setMenuBarColor(const QColor &color);
    bool isSwitchEnabled() const { return m_swipe; }
    // Off: the pages change only by the bar.
    void setSwitchEnabled(bool enabled);
    // On: the neighbours of the current page are built with it, not when a swipe shows them.
    void setPreloadingEnabled(bool enabled) { m_preload = enabled; }
    bool isPreloadingEnabled() const { return m_preload; }
    SwitchStyle switchStyle() const { return m_switchStyle; }
    void setSwitchStyle(SwitchStyle style);

    // Asks for the titles again, keeps the current page when it still exists (else the first),
    // and hands the pages back for reuse.
    void reloadData();
    void reloadDataToPage(int page);
    int currentPage() const { return m_current; }
    // The switch is immediate (animated is accepted for the callers' sake).
    void switchToPage(int page, bool animated);
    int pageCount() const { return int(m_titles.size()); }

    // An idle page whose class is identifier (its class name), or nullptr.
    ViewController *dequeueReusablePage(const QString &identifier);
    template <typename Page> Page *dequeueReusablePage() {
        return qobject_cast<Page *>(
            dequeueReusablePage(QString::fromLatin1(Page::staticMetaObject.className())));
    }
    // The loaded page at the index, or nullptr.
    ViewController *pageAt(int index) const { return m_loaded.value(index); }
    ScrollView *contentScrollView() const { return m_content; }

protected:
    void loadView() override;
    QList<ViewController *> appearanceChildren() const override;

private:
    void layout();
    ViewController *loadPage(int index);
    void unloadFarPages();
    void setCurrent(int page);
    void pageSettled();

    PagedMenuDataSource *m_dataSource = nullptr;
    PagedMenuDelegate *m_delegate = nullptr;
    PagedMenuBar *m_bar = nullptr;
    ScrollView *m_content = nullptr;
    QStringList m_titles;
    QHash<int, QPointer<ViewController>> m_loaded;
    QHash<QString, QList<QPointer<ViewController>>> m_idle;
    int m_current = 0;
    qreal m_barHeight = 44;
    bool m_swipe = true;
    bool m_preload = false;
    SwitchStyle m_switchStyle = SwitchStyle::FollowsDrag;
};

} // namespace ui
