#include "profile/MoreUserHelpController.h"

#include "app/shell/LocalizedText.h"

void MoreUserHelpController::viewDidLoad() {
    BaseViewController::viewDidLoad();
}
