#pragma once

#include "app/content/InformCategoryDM.h"
#include "channel/ChannelMenuScreen.h"

// The phone-card channel: the categories of slot 7 (asked for once) as a paged menu of
// HomePhoneCardController pages, titles sharing the bar's width equally. Made with the plain
// initialiser and pushed.
class HomePhoneController : public ChannelMenuScreen {
    Q_OBJECT
public:
    explicit HomePhoneController(QObject *parent = nullptr);
    ~HomePhoneController() override;

    void createUI() override;
    void loadData(bool = false) override;

    const QList<InformCategoryDM> &category() const { return m_category; }

    ui::ViewController *pageAt(ui::PagedMenuController *menu, int index) override;

private:
    QList<InformCategoryDM> m_category;
};
