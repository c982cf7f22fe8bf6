/*
 * Holds one card together with the views that show it and the delegate to tell after a removal.
 * setExpendDM() has to come before the remove button is of use, since the request sends the id
 * stored there.
 */
#pragma once

#include "app/content/InformExpendDM.h"
#include "platform/ui/lists/TableViewCell.h"

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui
class MoreCouponCellDelegate;

// One of the user's cards, with a button that removes it after a confirmation.
class MoreCouponCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit MoreCouponCell(QWidget *parent = nullptr);

    void setExpendDM(const InformExpendDM &expendDM);
    const InformExpendDM &expendDM() const { return m_expendDM; }
    const QString &id() const { return m_id; }
    // The cell does not own the delegate; with null, a removal goes unannounced.
    void setDelegate(MoreCouponCellDelegate *delegate) { m_delegate = delegate; }

    void actionCancel();

    ui::ImageView *bgImg() const { return m_bgImg; }
    ui::ImageView *iconImg() const { return m_iconImg; }
    ui::Label *nameLabel() const { return m_nameLabel; }
    ui::Label *endLabel() const { return m_endLabel; }
    ui::Label *phoneLabel() const { return m_phoneLabel; }
    ui::Label *addressLabel() const { return m_addressLabel; }
    ui::Button *cancelBtn() const { return m_cancelBtn; }

private:
    void createUI();
    // Takes the id as an argument so that it removes the card the user confirmed, even if m_id has
    // changed since.
    void removeCard(const QString &cardId);

    InformExpendDM m_expendDM;
    QString m_id;
    MoreCouponCellDelegate *m_delegate = nullptr;
    ui::ImageView *m_bgImg = nullptr;
    ui::ImageView *m_iconImg = nullptr;
    ui::Label *m_nameLabel = nullptr;
    ui::Label *m_endLabel = nullptr;
    ui::Label *m_phoneLabel = nullptr;
    ui::Label *m_addressLabel = nullptr;
    ui::Button *m_cancelBtn = nullptr;
};
