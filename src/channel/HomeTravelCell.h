#pragma once

#include "app/content/InformListDM.h"
#include "platform/ui/lists/TableViewCell.h"

namespace ui {
class ImageView;
class Label;
} // namespace ui

// A travel row, 80 high: title and summary on the left half, the picture on the right half.
class HomeTravelCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit HomeTravelCell(QWidget *parent = nullptr);

    const InformListDM &dmDetail() const { return m_dmDetail; }
    void setDmDetail(const InformListDM &dmDetail);

    ui::Label *labTitle() const { return m_labTitle; }
    ui::Label *labDetial() const { return m_labDetial; }
    ui::ImageView *imgvIcon() const { return m_imgvIcon; }

private:
    void createUI();

    InformListDM m_dmDetail;
    ui::Label *m_labTitle = nullptr;
    ui::Label *m_labDetial = nullptr;
    ui::ImageView *m_imgvIcon = nullptr;
};
