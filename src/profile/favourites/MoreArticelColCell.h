#pragma once

#include "app/content/InformCategoryDM.h"
#include "profile/favourites/MoreColCell.h"

// Hears that the row's item was removed from the favourites on the service.
class MoreArticelColCellDelegate {
public:
    virtual ~MoreArticelColCellDelegate() = default;
    virtual void deleateCollection() {}
};

// A favourite article: picture, title and its category as a green tag.
class MoreArticelColCell : public MoreColCell {
    Q_OBJECT
public:
    explicit MoreArticelColCell(QWidget *parent = nullptr);

    void setDelegate(MoreArticelColCellDelegate *delegate) { keepDelegate(delegate); }
    ui::Label *timeLabel() const { return m_timeLabel; }
    // Kept only; the tag shows the item's own category name.
    void setCategoryDM(const InformCategoryDM &categoryDM) { m_categoryDM = categoryDM; }
    const InformCategoryDM &categoryDM() const { return m_categoryDM; }

protected:
    void showItem(const InformListDM &listDM) override;

private:
    void createUI();

    ui::Label *m_timeLabel = nullptr;
    InformCategoryDM m_categoryDM;
};
