#include "channel/HomeHotelController.h"

#include "app/shell/LocalizedText.h"

void HomeHotelController::viewDidLoad() {
    BaseViewController::viewDidLoad();
}
