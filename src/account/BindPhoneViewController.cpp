/*
 * Hosts the phone binding form and, as its delegate, registers the confirmed phone and code
 * together with the openid from wxInfo. That openid is read on confirmation, so wxInfo has to be
 * filled before then. An accepted reply leads to a toast, the dismissal and then bindSuccess, in
 * that order.
 */
#include "account/BindPhoneViewController.h"

#include "account/AccWechatRegisterParam.h"
#include "account/BindPhoneView.h"
#include "kit/net/QZApiRequest.h"
#include "kit/net/ResponseToast.h"
#include "kit/ui/ApplicationExtension.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/RequestHUD.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/Window.h"

namespace {
const QString kRegisterPath = QStringLiteral("usermember/user-api/register");
} // namespace

void BindPhoneViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    ui::View *root = view();
    m_vBindPhone = new BindPhoneView(root);
    m_vBindPhone->delegate = this;
    // Read once at load; a later change of the insets does not move the form.
    const QMarginsF insets = root->safeAreaInsets();
    ui::AnchorLayout::make(m_vBindPhone, [root, insets](ui::ConstraintMaker &make) {
        make.left().equalTo(root).offset(insets.left());
        make.right().equalTo(root).offset(-insets.right());
        make.top().equalTo(root).offset(insets.top());
        make.bottom().equalTo(root).offset(-insets.bottom());
    });
}

void BindPhoneViewController::onBindEvent(const QString &phone, const QString &code) {
    AccWechatRegisterParam param;
    param.openid = wxInfo.openid;
    param.phone = phone;
    param.code = code;
    // The reply arrives after this method has returned, so the callback captures the phone by
    // value.
    QZApiRequest::postWithParam<BaseResponse>(
        param, kRegisterPath,
        RequestHUD::wrap<BaseResponse>(
            view(), QString(),
            [this, phone](const std::optional<QZError> &error,
                          const std::optional<BaseResponse> &reply) {
                if (!ResponseToast::handle(view(), error, reply))
                    return;
                // The toast outlives this screen on the window.
                if (ui::Window *window = ApplicationExtension::keyWindow())
                    HUDProgress::showToastText(window, QStringLiteral("绑定成功"));
                // Copied to a local first, so the call after the dismissal does not depend on this
                // object's member.
                auto done = bindSuccess;
                dismissViewController(true);
                if (done)
                    done(phone, QString());
            }),
        this);
}
