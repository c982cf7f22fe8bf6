#pragma once

#include "account/LoginImgResult.h"
#include "account/MoreFeedBackParam.h"
#include "kit/net/BaseResponse.h"
#include "kit/net/QZError.h"
#include "platform/ui/overlays/PopupView.h"

#include <optional>

class AccountCodeViewDelegate;
class CaptchaImageView;
namespace ui {
class Button;
class Label;
class TextField;
} // namespace ui

// The captcha dialog. A host makes it, sets the delegate (SMS mode) or strType 10 (feedback
// mode), shows it in its view with showIn and sets phoneStr, which loads a captcha for that
// number; then the kind (setCType, setPhone_code) or the feedback (setRemark, setFeedBackParam).
// On confirm it requests an SMS code of that kind and tells the delegate once the service has
// sent it, or posts the feedback.
class AccountCodeView : public ui::PopupView {
    Q_OBJECT
public:
    static constexpr qint64 kFeedbackMode = 10;

    explicit AccountCodeView(QWidget *parent = nullptr);

    AccountCodeViewDelegate *delegate = nullptr; // not owned; the host

    // Fills the host's view with the dimmed dialog, at once.
    void showIn(QWidget *host);

    QString phoneStr() const { return m_phoneStr; }
    void setPhoneStr(const QString &phone);
    qint64 cType() const { return m_cType; }
    void setCType(qint64 kind) { m_cType = kind; }
    QString phone_code() const { return m_phoneCode; }
    void setPhone_code(const QString &code) { m_phoneCode = code; }
    qint64 strType() const { return m_strType; }
    void setStrType(qint64 type) { m_strType = type; }
    QString remark() const { return m_remark; }
    void setRemark(const QString &remark) { m_remark = remark; }
    // The host's feedback record (its text and picture addresses), completed on confirm.
    void setFeedBackParam(const MoreFeedBackParam &param) { m_feedBack = param; }

    const LoginImgResult &data() const { return m_data; }
    void setData(const LoginImgResult &data);
    QString rand() const { return m_rand; }

    void getData();
    void actionSure();
    void actionCancel();

protected:
    void layoutSubviews() override;

private:
    void createUI();
    void sendSmsCode();
    void sendFeedback();
    // The end of a confirm's request: true when it succeeded, else the toast.
    bool finishSending(const std::optional<QZError> &error,
                       const std::optional<BaseResponse> &reply);

    QString m_phoneStr;
    qint64 m_cType = 0;
    QString m_phoneCode;
    qint64 m_strType = 0;
    QString m_remark;
    std::optional<MoreFeedBackParam> m_feedBack;
    LoginImgResult m_data;
    QString m_rand;
    bool m_sending = false;

    ui::Label *m_titleLabel = nullptr;
    CaptchaImageView *m_imgView = nullptr;
    ui::Button *m_codeBtn = nullptr;
    ui::TextField *m_codeView = nullptr;
    ui::Button *m_sureBtn = nullptr;
    ui::Button *m_cancelBtn = nullptr;
};
