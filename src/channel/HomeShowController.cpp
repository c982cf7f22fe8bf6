#include "channel/HomeShowController.h"

#include "app/shell/LocalizedText.h"

void HomeShowController::viewDidLoad() {
    BaseViewController::viewDidLoad();
}
