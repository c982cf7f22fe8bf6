#include "card/CardDetailController.h"

#include "app/shell/LocalizedText.h"

void CardDetailController::viewDidLoad() {
    BaseViewController::viewDidLoad();
}
