#include "channel/HomeTravelController.h"

#include "app/shell/LocalizedText.h"

void HomeTravelController::viewDidLoad() {
    BaseViewController::viewDidLoad();
}
