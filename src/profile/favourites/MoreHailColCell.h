#pragma once

#include "profile/favourites/MoreColCell.h"

// Hears that the row's item was removed from the favourites on the service.
class MoreHailColCellDelegate {
public:
    virtual ~MoreHailColCellDelegate() = default;
    virtual void deleateCollection() {}
};

// A favourite venue: picture, title and address on a white card.
class MoreHailColCell : public MoreColCell {
    Q_OBJECT
public:
    explicit MoreHailColCell(QWidget *parent = nullptr);

    void setDelegate(MoreHailColCellDelegate *delegate) { keepDelegate(delegate); }
    ui::Label *addressLabel() const { return m_addressLabel; }

protected:
    void showItem(const InformListDM &listDM) override;

private:
    void createUI();

    ui::Label *m_addressLabel = nullptr;
};
