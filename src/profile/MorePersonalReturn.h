#pragma once

#include "kit/net/BaseResponse.h"
#include "kit/net/QZError.h"

#include <QList>
#include <QPointer>
#include <optional>

namespace ui {
class NavigationController;
class ViewController;
} // namespace ui

// How the nickname editor and the region chooser hand back to the personal data screen: they
// find it in their stack, send the profile update, refresh it without waiting for the answer
// and pop back to it; the answer is toasted on it, since the editor is gone by then.
namespace MorePersonalReturn {

// The personal data screens (MorePersonalVC or derived) in the stack, bottom first.
QList<ui::ViewController *> personalScreens(ui::NavigationController *nav);
// Begins the screen's pull-to-refresh and pops everything above it, only the last pop animated.
void refreshAndReturn(ui::NavigationController *nav, ui::ViewController *personal);
// "修改成功" on success, else the failure's toast; nothing once the screen is gone.
void showUpdateReply(const QPointer<ui::ViewController> &personal,
                     const std::optional<QZError> &error, const std::optional<BaseResponse> &reply);

} // namespace MorePersonalReturn
