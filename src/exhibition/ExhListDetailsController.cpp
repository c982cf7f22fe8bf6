#include "exhibition/ExhListDetailsController.h"

#include "app/shell/LocalizedText.h"

void ExhListDetailsController::viewDidLoad() {
    BaseViewController::viewDidLoad();
}
