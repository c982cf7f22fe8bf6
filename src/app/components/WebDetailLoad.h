#pragma once

#include "app/content/InformDetailsDM.h"
#include "app/content/InformFollowDM.h"
#include "app/content/InformListDM.h"

#include <functional>

namespace ui {
class ViewController;
}

// The two requests of an item's detail screen, sent together when its view loads and answered in
// either order; only the item's id and seat_id are read. A reply is dropped with the screen; a
// successful one reaches its handler, a failed one shows its toast on the screen's view.
namespace WebDetailLoad {

void details(ui::ViewController *screen, const InformListDM &item,
             std::function<void(const InformDetailsResponse &)> done);
void follow(ui::ViewController *screen, const InformListDM &item,
            std::function<void(const InformFollowResult &)> done);

} // namespace WebDetailLoad
