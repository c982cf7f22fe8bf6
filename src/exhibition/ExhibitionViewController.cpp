#include "exhibition/ExhibitionViewController.h"

#include "app/shell/LocalizedText.h"

void ExhibitionViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(LocalizedText(QStringLiteral("会展服务")));
}
