#include "exhibition/ExhRecDetailsController.h"

#include "app/shell/LocalizedText.h"

void ExhRecDetailsController::viewDidLoad() {
    BaseViewController::viewDidLoad();
}
