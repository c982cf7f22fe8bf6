#pragma once

#include "app/components/InformRowCell.h"
#include "app/content/InformListDM.h"

// What the hotel and shopping rows share: the title, the day of the item's time on the date
// button and the counts as they come, every button shown.
class ChannelItemCell : public InformRowCell {
    Q_OBJECT
public:
    explicit ChannelItemCell(QWidget *parent = nullptr);

    const InformListDM &listDM() const { return m_listDM; }
    void setListDM(const InformListDM &listDM);

    // The day of a "yyyy-MM-dd HH:mm:ss" time as "yyyy-MM-dd"; a text in another form is shown
    // as it came.
    static QString dayText(const QString &createTime);

protected:
    // The row's own views (picture, summary) follow the item here.
    virtual void fillOwnViews(const InformListDM &) {}

private:
    InformListDM m_listDM;
};
