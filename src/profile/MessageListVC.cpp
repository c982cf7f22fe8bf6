/*
 * Gives the system messages screen its localized title, once the base has loaded.
 */
#include "profile/MessageListVC.h"

#include "app/shell/LocalizedText.h"

void MessageListVC::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(LocalizedText(QStringLiteral("系统消息")));
}
