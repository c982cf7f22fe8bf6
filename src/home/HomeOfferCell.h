#pragma once

#include "home/HomeSectionCell.h"

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

// Two picture tiles side by side: online translation (an outside page in the account's
// language) and the hot-spot map (the nearby-points map).
class HomeOfferCell : public HomeSectionCell {
    Q_OBJECT
public:
    static constexpr qreal kRowHeight = 96;
    static constexpr int kTagTranslation = 1001;
    static constexpr int kTagHotMap = 1002;

    explicit HomeOfferCell(QWidget *parent = nullptr);

    // The tile button's tag says which tile was tapped.
    void actionMaskView(int tag);
    // The translation page for the account's language.
    static QString translationPageUrl();

    ui::ImageView *hireImg();
    ui::Button *hireMaskView();
    ui::Label *hireTitLabel();
    ui::ImageView *cardImg();
    ui::Button *cardMaskView();
    ui::Label *cardTitLabel();

private:
    void createUI();

    ui::ImageView *m_hireImg = nullptr;
    ui::Button *m_hireMaskView = nullptr;
    ui::Label *m_hireTitLabel = nullptr;
    ui::ImageView *m_cardImg = nullptr;
    ui::Button *m_cardMaskView = nullptr;
    ui::Label *m_cardTitLabel = nullptr;
};
