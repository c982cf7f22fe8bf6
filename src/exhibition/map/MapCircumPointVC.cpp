#include "exhibition/map/MapCircumPointVC.h"

#include "app/shell/LocalizedText.h"

void MapCircumPointVC::viewDidLoad() {
    BaseViewController::viewDidLoad();
}
