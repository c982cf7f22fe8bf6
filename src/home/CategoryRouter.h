#pragma once

#include "app/content/InformCategoryDM.h"

#include <QUrl>
#include <optional>

namespace ui {
class ViewController;
}

// Where a tapped category of the home grid leads: `type` 1 an outside address, 2 a service page
// titled with the item's `title`, 3 a channel screen chosen by `show_type`.
class CategoryRouter {
public:
    enum Type { kTypeOutside = 1, kTypeWebPage = 2, kTypeChannel = 3 };

    // Opens the item: outside the app, or pushed onto the top screen's navigation controller.
    static void route(const InformCategoryDM &item);
    // The new screen of a type 2 or 3 item, set up for its push; nullptr when it opens none.
    static ui::ViewController *screenFor(const InformCategoryDM &item);
    // The address a type 1 item opens: only a valid http or https address with a host.
    static std::optional<QUrl> outsideUrl(const QString &url);
    // The service's base address joined with `param` as a relative path on the service's own
    // host; an absolute, host-relative ("//host") or host-changing `param` is refused.
    static std::optional<QUrl> servicePageUrl(const QString &param);
};
