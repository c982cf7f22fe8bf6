/*
 * Posts the wanted page type and puts the reply into the web view, either as an address to load or
 * as HTML text to show, depending on link_type.
 */
#include "account/ContentPage.h"

#include "account/AccAgreementParam.h"
#include "account/AccAgreementResp.h"
#include "kit/net/QZApiRequest.h"
#include "kit/net/ResponseToast.h"
#include "kit/ui/RequestHUD.h"
#include "kit/web/QZWebViewVC.h"

#include <QPointer>

namespace {

const QString kContentPath = QStringLiteral("content/content-api/view");

} // namespace

void ContentPage::load(qint64 type, QZWebViewVC *web, QWidget *hudView) {
    AccAgreementParam param;
    param.type = type;
    // Guarded pointers, because the screen may be closed before the reply arrives; they turn null
    // when their object is destroyed.
    QPointer<QZWebViewVC> page(web);
    QPointer<QWidget> hud(hudView);
    QZApiRequest::postWithParam<AccAgreementResp>(
        param, kContentPath,
        RequestHUD::wrap<AccAgreementResp>(
            hudView, QString(),
            [page, hud](const std::optional<QZError> &error,
                        const std::optional<AccAgreementResp> &reply) {
                // The reply is read below without another check, which relies on handle returning
                // true only when one is present.
                if (!page || !hud || !ResponseToast::handle(hud.data(), error, reply))
                    return;
                switch (reply->data.link_type) {
                case AccAgreementDM::kLinkAddress:
                    page->loadWebWithUrl(reply->data.param);
                    break;
                case AccAgreementDM::kLinkHtml:
                    page->loadHTMLString(reply->data.content);
                    break;
                // Another link_type leaves the page as it is.
                default:
                    break;
                }
            }),
        web);
}
