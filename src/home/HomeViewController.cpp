#include "home/HomeViewController.h"

#include "app/shell/LocalizedText.h"

void HomeViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(LocalizedText(QStringLiteral("Brevan")));
}
