#include "card/CardMainController.h"

#include "app/shell/LocalizedText.h"

void CardMainController::viewDidLoad() {
    BaseViewController::viewDidLoad();
}
