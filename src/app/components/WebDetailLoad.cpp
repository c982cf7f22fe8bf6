/*
 * Sends the details and follow requests for an item and passes good answers to the caller's
 * handler. Both work alike: the screen is the request's context and is also watched by a QPointer,
 * and ResponseToast::handle decides whether the handler runs. No state is kept between calls, so
 * repeating a request does not cancel the earlier one.
 */
#include "app/components/WebDetailLoad.h"

#include "app/content/InformDetailsParam.h"
#include "app/content/InformFollowParam.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "platform/ui/screens/ViewController.h"
#include "platform/ui/views/View.h"

#include <QPointer>

namespace {

const QString kInfoPath = QStringLiteral("information/information-api/info");
const QString kFollowPath = QStringLiteral("information/information-follow-api/index");

} // namespace

namespace WebDetailLoad {

void details(ui::ViewController *screen, const InformListDM &item,
             std::function<void(const InformDetailsResponse &)> done) {
    QPointer<ui::ViewController> self(screen);
    SessionRequest::postWithParam<InformDetailsResponse>(
        InformDetailsParam::forItem(item.id, item.seat_id), kInfoPath,
        [self, done = std::move(done)](const std::optional<QZError> &error,
                                       const std::optional<InformDetailsResponse> &response) {
            // `self` is tested first because the toast needs its view. The handler gets the whole
            // response here, while follow passes on only the `data` part.
            if (self && ResponseToast::handle(self->view(), error, response))
                done(*response);
        },
        screen);
}

void follow(ui::ViewController *screen, const InformListDM &item,
            std::function<void(const InformFollowResult &)> done) {
    QPointer<ui::ViewController> self(screen);
    SessionRequest::postWithParam<InformFollowResponse>(
        InformFollowParam::forItem(item.id), kFollowPath,
        [self, done = std::move(done)](const std::optional<QZError> &error,
                                       const std::optional<InformFollowResponse> &response) {
            // On failure the handler is not called at all, so a caller cannot count on it to end a
            // waiting state.
            if (self && ResponseToast::handle(self->view(), error, response))
                done(response->data);
        },
        screen);
}

} // namespace WebDetailLoad
