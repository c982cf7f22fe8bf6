#include "card/CardDetailController.h"

#include "app/shell/LocalizedText.h"
#include "app/shell/TopScreenPush.h"

void CardDetailController::open(const InformExpendDM &card, qint64 expendType) {
    auto *detail = new CardDetailController;
    detail->setExpendType(expendType);
    detail->setExpendDM(card);
    TopScreenPush::push(detail);
}

void CardDetailController::viewDidLoad() {
    BaseViewController::viewDidLoad();
}
