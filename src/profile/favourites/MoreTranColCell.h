#pragma once

#include "profile/favourites/MoreColCell.h"

// Hears that the row's item was removed from the favourites on the service.
class MoreTranColCellDelegate {
public:
    virtual ~MoreTranColCellDelegate() = default;
    virtual void deleateCollection() {}
};

// A favourite translation hire: picture, title and price per day.
class MoreTranColCell : public MoreColCell {
    Q_OBJECT
public:
    explicit MoreTranColCell(QWidget *parent = nullptr);

    void setDelegate(MoreTranColCellDelegate *delegate) { keepDelegate(delegate); }
    ui::Label *timeLabel() const { return m_timeLabel; }

protected:
    void showItem(const InformListDM &listDM) override;

private:
    void createUI();

    ui::Label *m_timeLabel = nullptr;
};
