#include "profile/MoreAboutVC.h"

#include "app/shell/LocalizedText.h"

void MoreAboutVC::viewDidLoad() {
    BaseViewController::viewDidLoad();
}
