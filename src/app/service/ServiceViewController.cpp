#include "app/service/ServiceViewController.h"

#include "app/shell/LocalizedText.h"

void ServiceViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(LocalizedText(QStringLiteral("客服中心")));
}
