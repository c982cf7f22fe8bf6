#include "card/MoreCouponController.h"

#include "app/shell/LocalizedText.h"

void MoreCouponController::viewDidLoad() {
    BaseViewController::viewDidLoad();
}
