#include "profile/MoreChangeAreaController.h"

#include "app/shell/LocalizedText.h"

void MoreChangeAreaController::viewDidLoad() {
    BaseViewController::viewDidLoad();
}
