#pragma once

#include "app/content/InformExpendDM.h"
#include "home/HomeSectionCell.h"

#include <QSet>
#include <functional>

namespace ui {
class Button;
class ImageView;
class Label;
class View;
} // namespace ui

// One card of the home card section with its claim button. Claiming passes the login gate;
// while a claim is on its way the button takes no further tap.
class HomeCardOptionCell : public HomeSectionCell {
    Q_OBJECT
public:
    static constexpr qreal kRowHeight = 105;

    explicit HomeCardOptionCell(QWidget *parent = nullptr);

    void setExpendDM(const InformExpendDM &expendDM) override;
    const InformExpendDM &expendDM() const { return m_expendDM; }
    QString exp_id() const { return m_exp_id; }
    // Told the id of each card claimed here, so the list behind the rows can keep it claimed.
    void setBlockClaimed(CardClaimed blockClaimed) override {
        m_blockClaimed = std::move(blockClaimed);
    }

    void actionReceive();

    ui::View *bgView();
    ui::ImageView *iconImg();
    ui::Label *titleLabel();
    ui::Label *contentLabel();
    ui::Button *receiveBtn();

private:
    void createUI();
    void showClaimed(bool claimed);

    ui::View *m_bgView = nullptr;
    ui::ImageView *m_iconImg = nullptr;
    ui::Label *m_titleLabel = nullptr;
    ui::Label *m_contentLabel = nullptr;
    ui::Button *m_receiveBtn = nullptr;
    InformExpendDM m_expendDM;
    QString m_exp_id;
    QSet<QString> m_pendingIds; // claims on their way
    CardClaimed m_blockClaimed;
};
