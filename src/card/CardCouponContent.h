#pragma once

#include "app/content/InformExpendDM.h"

#include <QColor>

class QWidget;
namespace ui {
class ImageView;
class Label;
} // namespace ui
class CardClaimButton;

// What the card tab row and the card zone card share: the card, its views on a coupon
// background (logo, name, validity, phone, address, claim button) and how they are filled.
// Each cell styles and lays the views out itself.
class CardCouponContent {
public:
    void setDmDetail(const InformExpendDM &dmDetail);
    const InformExpendDM &dmDetail() const { return m_dmDetail; }
    void actionCard();

    ui::ImageView *imgvBG() const { return m_imgvBG; }
    ui::ImageView *imgvIcon() const { return m_imgvIcon; }
    ui::Label *labTitle() const { return m_labTitle; }
    ui::Label *labTime() const { return m_labTime; }
    ui::Label *labTel() const { return m_labTel; }
    ui::Label *labAddress() const { return m_labAddress; }
    CardClaimButton *btnGet() const { return m_btnGet; }

protected:
    struct Style {
        QColor titleColor;
        qreal titleFontSize = 0;
        QColor textColor;
        qreal textFontSize = 0;
        bool centred = false;
        qreal iconRadius = 0;
        qreal buttonFontSize = 0;
        qreal buttonRadius = 0;
    };

    CardCouponContent() = default;
    ~CardCouponContent() = default;

    // Creates the views as children of cell, in stacking order, named after their accessors.
    void createCouponViews(QWidget *cell, const Style &style);

private:
    InformExpendDM m_dmDetail;
    ui::ImageView *m_imgvBG = nullptr;
    ui::ImageView *m_imgvIcon = nullptr;
    ui::Label *m_labTitle = nullptr;
    ui::Label *m_labTime = nullptr;
    ui::Label *m_labTel = nullptr;
    ui::Label *m_labAddress = nullptr;
    CardClaimButton *m_btnGet = nullptr;
};
