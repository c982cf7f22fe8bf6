#include "profile/MoreViewController.h"

#include "app/shell/LocalizedText.h"

void MoreViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(LocalizedText(QStringLiteral("个人中心")));
}
