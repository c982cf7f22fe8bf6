#pragma once

#include "app/content/InformCardDetailsDM.h"
#include "platform/ui/overlays/PopupView.h"

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

// The claimed card's code for the merchant: its QR picture (made by the service) and its text
// code in a box over the whole screen. Only the close button closes it.
class CardCodeView : public ui::PopupView {
    Q_OBJECT
public:
    explicit CardCodeView(QWidget *parent = nullptr);

    void setCardDetailDM(const InformCardDetailsDM &cardDetailDM);
    const InformCardDetailsDM &cardDetailDM() const { return m_cardDetailDM; }
    // Covers the view (all four edges).
    void showOver(QWidget *view);
    void actionCancel();

    ui::Label *titleLabel() const { return m_titleLabel; }
    ui::ImageView *imgView() const { return m_imgView; }
    ui::Label *reamrkLabel() const { return m_reamrkLabel; }
    ui::Button *cancelBtn() const { return m_cancelBtn; }

private:
    void creatUI();

    InformCardDetailsDM m_cardDetailDM;
    ui::Label *m_titleLabel = nullptr;
    ui::ImageView *m_imgView = nullptr;
    ui::Label *m_reamrkLabel = nullptr;
    ui::Button *m_cancelBtn = nullptr;
};
