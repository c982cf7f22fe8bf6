#include "profile/favourites/MoreCollectionController.h"

#include "app/shell/LocalizedText.h"

void MoreCollectionController::viewDidLoad() {
    BaseViewController::viewDidLoad();
}
