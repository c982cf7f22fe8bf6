#pragma once

#include "app/content/InformExpendDM.h"
#include "platform/ui/views/Button.h"

// The claim button of a card row or card: "点击领券" while the card can be claimed, disabled with
// "已领取" once it is held. A tap passes the login gate, then claims the card behind a spinner on
// the screen that holds the button; the claimed state lives in the button only.
class CardClaimButton : public ui::Button {
    Q_OBJECT
public:
    explicit CardClaimButton(QWidget *parent = nullptr);

    // Enabled exactly when the card is not held yet.
    void setCard(const InformExpendDM &card);
    const QString &cardId() const { return m_cardId; }

    void actionCard();

private:
    QString m_cardId;
};
