#include "channel/HomeCrazyShoppingController.h"

#include "app/shell/LocalizedText.h"

void HomeCrazyShoppingController::viewDidLoad() {
    BaseViewController::viewDidLoad();
}
