#pragma once

#include "app/content/InformDetailsDM.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/views/View.h"

namespace ui {
class Button;
class Label;
} // namespace ui

// What the detail headers share: the item's dimmed picture, a white card overlapping it by 9
// and the item's title on the card, `nameTrailing` in from the right edge.
class DetailHeaderView : public ui::View {
    Q_OBJECT
public:
    const InformDetailsDM &detailDM() const { return m_detailDM; }
    ui::ImageView *imgView() const { return m_imgView; }
    ui::Label *nameLabel() const { return m_nameLabel; }

    // A button with an icon before its title in the small grey type; a tap does nothing.
    ui::Button *smallButton(const QString &image, const QString &name);
    // Does nothing: the tap of the date and count buttons.
    void actionTime() {}

protected:
    // How the picture fills its band differs between the headers.
    DetailHeaderView(int nameTrailing, ui::ImageView::ContentMode imageMode, QWidget *parent);
    // Stores the item, loads its picture and shows its title.
    void fillCommon(const InformDetailsDM &detailDM);

    ui::View *maskView() const { return m_maskView; }

private:
    InformDetailsDM m_detailDM;
    ui::ImageView *m_imgView = nullptr;
    ui::View *m_maskView = nullptr;
    ui::View *m_bgView = nullptr;
    ui::Label *m_nameLabel = nullptr;
};
