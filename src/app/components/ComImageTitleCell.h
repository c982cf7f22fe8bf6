#pragma once

#include "app/components/ComImageTitleDM.h"
#include "platform/ui/lists/TableViewCell.h"

namespace ui {
class ImageView;
class Label;
} // namespace ui

// A table row: icon, title and an image at the right edge, from a ComImageTitleDM. The cell
// does not open destVC; the screen that lists the rows does.
class ComImageTitleCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit ComImageTitleCell(QWidget *parent = nullptr);

    ui::ImageView *imgvIcon() const { return m_imgvIcon; }
    ui::ImageView *imgvDetail() const { return m_imgvDetail; }
    ui::Label *labTitle() const { return m_labTitle; }

    const ComImageTitleDM &dmCommon() const { return m_dmCommon; }
    void setDmCommon(const ComImageTitleDM &dm);

private:
    void createUI();

    ui::ImageView *m_imgvIcon = nullptr;
    ui::ImageView *m_imgvDetail = nullptr;
    ui::Label *m_labTitle = nullptr;
    ComImageTitleDM m_dmCommon;
};
