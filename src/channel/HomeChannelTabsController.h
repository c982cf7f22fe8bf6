#pragma once

#include "app/content/InformCategoryDM.h"
#include "channel/ChannelMenuScreen.h"
#include "platform/ui/paging/PagedMenuController.h"

#include <optional>

class ComSearchView;
class HomeChannelListPage;

// The hotel and shopping channels: a search field in the navigation bar that opens the global
// search, and the channel's sub-categories (asked for once) as a paged menu with one list page
// each. The opener sets categoryDM (and the title) and pushes it.
class HomeChannelTabsController : public ChannelMenuScreen {
    Q_OBJECT
public:
    ~HomeChannelTabsController() override;

    void setCategoryDM(const InformCategoryDM &categoryDM) { m_categoryDM = categoryDM; }
    const InformCategoryDM &categoryDM() const { return m_categoryDM; }

    void createUI() override;
    void loadData(bool = false) override;
    void actionSearch();

    ComSearchView *vSearch() const { return m_vSearch; }
    const std::optional<InformCategoryResult> &categoryCardDM() const { return m_categoryCardDM; }
    const QList<InformCategoryDM> &cardDM() const { return m_cardDM; }

    ui::ViewController *pageAt(ui::PagedMenuController *menu, int index) override;

protected:
    explicit HomeChannelTabsController(QObject *parent);
    // The page class's name, which is also its reuse identifier, and a new page of it.
    virtual QString pageIdentifier() const = 0;
    virtual HomeChannelListPage *newPage() const = 0;
    // How the bar shows a swipe between pages; the bar follows the drag unless a channel says
    // otherwise.
    virtual ui::PagedMenuController::SwitchStyle menuSwitchStyle() const {
        return ui::PagedMenuController::SwitchStyle::FollowsDrag;
    }

private:
    InformCategoryDM m_categoryDM;
    ComSearchView *m_vSearch = nullptr;
    std::optional<InformCategoryResult> m_categoryCardDM;
    QList<InformCategoryDM> m_cardDM;
};
