#pragma once

#include "app/content/InformListDM.h"
#include "platform/ui/TableViewCell.h"

namespace ui {
class Button;
class Label;
} // namespace ui

// What the hotel and shopping rows share: the title, and the date, saves and reads buttons,
// which only show their values (a tap on them does nothing and selects nothing).
class ChannelItemCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit ChannelItemCell(QWidget *parent = nullptr);

    const InformListDM &listDM() const { return m_listDM; }
    void setListDM(const InformListDM &listDM);

    ui::Label *titleLabel();
    ui::Button *timeBtn();
    ui::Button *collectBtn();
    ui::Button *lookBtn();

    // The day of a "yyyy-MM-dd HH:mm:ss" time as "yyyy-MM-dd"; a text in another form is shown
    // as it came.
    static QString dayText(const QString &createTime);

protected:
    // The row's own views (picture, summary) follow the item here.
    virtual void fillOwnViews(const InformListDM &) {}

private:
    ui::Button *iconButton(const QString &image, const QString &name);
    void actionTime() {}

    InformListDM m_listDM;
    ui::Label *m_titleLabel = nullptr;
    ui::Button *m_timeBtn = nullptr;
    ui::Button *m_collectBtn = nullptr;
    ui::Button *m_lookBtn = nullptr;
};
