#include "exhibition/ExhRegDetailsController.h"

#include "app/shell/LocalizedText.h"

void ExhRegDetailsController::viewDidLoad() {
    BaseViewController::viewDidLoad();
}
