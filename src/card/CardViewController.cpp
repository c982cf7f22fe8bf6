#include "card/CardViewController.h"

#include "app/shell/LocalizedText.h"

void CardViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
}
