#pragma once

#include "profile/favourites/MoreColCell.h"

// Hears that the row's item was removed from the favourites on the service.
class MoreExcColCellDelegate {
public:
    virtual ~MoreExcColCellDelegate() = default;
    virtual void deleateCollection() {}
};

// A favourite exhibition: picture, title and date range on a white card.
class MoreExcColCell : public MoreColCell {
    Q_OBJECT
public:
    explicit MoreExcColCell(QWidget *parent = nullptr);

    void setDelegate(MoreExcColCellDelegate *delegate) { keepDelegate(delegate); }
    ui::Label *timeLabel() const { return m_timeLabel; }
    ui::Label *endLabel() const { return m_endLabel; }

protected:
    void showItem(const InformListDM &listDM) override;
    QString cancelTitle() const override;

private:
    void createUI();

    ui::Label *m_timeLabel = nullptr;
    ui::Label *m_endLabel = nullptr;
};
