#include "profile/MoreUserAgreeementController.h"

#include "app/shell/LocalizedText.h"

void MoreUserAgreeementController::viewDidLoad() {
    BaseViewController::viewDidLoad();
}
