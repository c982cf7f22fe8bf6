#pragma once

#include "account/MoreFeedBackParam.h"
#include "app/shell/BaseViewController.h"

#include <QImage>
#include <QPointer>

#include "account/AccountCodeView.h"
class ComPickerPhotos;
namespace ui {
class Button;
class TextField;
class TextView;
} // namespace ui

// The feedback form: contact number, text and up to four pictures. Submitting uploads the
// pictures, then opens the captcha dialog, which posts the form's record.
class MoreFeedBackVC : public BaseViewController {
    Q_OBJECT
public:
    using BaseViewController::BaseViewController;

    const QList<QImage> &images() const { return m_images; }
    ui::TextField *tfPhone() const { return m_tfPhone; }
    ui::TextView *tvContent() const { return m_tvContent; }
    ComPickerPhotos *vPhotos() const { return m_vPhotos; }
    const MoreFeedBackParam &param() const { return m_param; }
    AccountCodeView *codeView() const { return m_codeView; }

    void textViewDidChange(const QString &text);
    void actionConfirm();
    void submitForm();

protected:
    void viewDidLoad() override;

private:
    void createUI() override;

    QList<QImage> m_images;
    ui::TextField *m_tfPhone = nullptr;
    ui::TextView *m_tvContent = nullptr;
    ComPickerPhotos *m_vPhotos = nullptr;
    ui::Button *m_btnSubmit = nullptr;
    MoreFeedBackParam m_param;
    QPointer<AccountCodeView> m_codeView;
};
