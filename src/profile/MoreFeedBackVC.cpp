#include "profile/MoreFeedBackVC.h"

#include "account/AccountCodeView.h"
#include "app/components/ComPickerPhotos.h"
#include "app/shell/LocalizedText.h"
#include "kit/net/QZAliOSSManager.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/RequestHUD.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/TextField.h"
#include "platform/ui/views/TextView.h"
#include "platform/ui/views/View.h"
#include "profile/MoreFormKit.h"

namespace {

constexpr qreal kPhonePanelTop = 10;
constexpr qreal kPhonePanelHeight = 60;
constexpr qreal kTextPanelGap = 1;
constexpr qreal kTextPanelHeight = 166;
// The photo grid's box: 28 in from the panel's left edge, 40 x 35, its bottom 41 above the
// panel's bottom edge. The grid draws its 55-point tiles from the box outward, and a widget draws
// only inside its frame, so the grid's frame starts at the box and reaches the panel's right and
// bottom edges; it takes touches only on its tiles.
constexpr qreal kPhotoBoxLeft = 28;
constexpr qreal kPhotoBoxHeight = 35;
constexpr qreal kPhotoBoxBottom = 41;
// 90 high, less what the tiles' top row would cover of it.
constexpr qreal kTextHeight = qMin<qreal>(90, kTextPanelHeight - kPhotoBoxBottom - kPhotoBoxHeight +
                                                  ComPickerPhotos::kTilesTop - Theme::kSideInset);

} // namespace

void MoreFeedBackVC::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
}

void MoreFeedBackVC::createUI() {
    ui::View *root = view();
    root->setBackgroundColor(Theme::formGround());
    const QFont font = Theme::regular(Theme::kBodyFontSize);

    ui::View *phonePanel = UIKitFactory::viewWithColor(Qt::white, root);
    ui::AnchorLayout::make(phonePanel, [root](ui::ConstraintMaker &make) {
        make.left().right().equalTo(root);
        make.top().equalTo(root).offset(kPhonePanelTop);
        make.height().equalTo(kPhonePanelHeight);
    });
    m_tfPhone = UIKitFactory::textFieldWithColor(
        Qt::black, font, LocalizedText(QStringLiteral("请留下您的手机号码，方便我们联系")),
        phonePanel);
    m_tfPhone->setObjectName(QStringLiteral("tfPhone"));
    m_tfPhone->setPlaceholderColor(Theme::detailText());
    ui::AnchorLayout::make(m_tfPhone, [phonePanel](ui::ConstraintMaker &make) {
        make.centerY().equalTo(phonePanel);
        make.left().equalTo(phonePanel).offset(Theme::kSideInset);
        make.right().equalTo(phonePanel).offset(-Theme::kSideInset);
    });

    ui::View *textPanel = UIKitFactory::viewWithColor(Qt::white, root);
    ui::AnchorLayout::make(textPanel, [root, phonePanel](ui::ConstraintMaker &make) {
        make.left().right().equalTo(root);
        make.top().equalTo(ui::Anchor::bottom(phonePanel)).offset(kTextPanelGap);
        make.height().equalTo(kTextPanelHeight);
    });
    m_tvContent = new ui::TextView(textPanel);
    m_tvContent->setObjectName(QStringLiteral("tvContent"));
    m_tvContent->setFont(font);
    m_tvContent->setTextColor(Theme::text());
    m_tvContent->setPlaceholder(LocalizedText(QStringLiteral("请输入您的意见反馈")));
    m_tvContent->setPlaceholderColor(Theme::detailText());
    // This connection is what keeps `m_param.remark` current; `actionConfirm` checks that copy,
    // not the text view.
    connect(m_tvContent, &ui::TextView::textChanged, this, &MoreFeedBackVC::textViewDidChange);
    ui::AnchorLayout::make(m_tvContent, [textPanel](ui::ConstraintMaker &make) {
        make.top().left().equalTo(textPanel).offset(Theme::kSideInset);
        make.right().equalTo(textPanel).offset(-Theme::kSideInset);
        make.height().equalTo(kTextHeight);
    });

    m_vPhotos = new ComPickerPhotos(textPanel);
    m_vPhotos->setObjectName(QStringLiteral("vPhotos"));
    QPointer<MoreFeedBackVC> self(this);
    m_vPhotos->setSelectPhotos([self](const QList<QImage> &images) {
        // Each report replaces the whole list, so an empty selection leads back to submitting
        // without an upload.
        if (self)
            self->m_images = images;
    });
    ui::AnchorLayout::make(m_vPhotos, [textPanel](ui::ConstraintMaker &make) {
        make.left().equalTo(textPanel).offset(kPhotoBoxLeft);
        // The top is measured up from the panel's bottom: 41 + 35 = 76, which in a panel 166 high
        // puts the grid at 90 to 166.
        make.top()
            .equalTo(ui::Anchor::bottom(textPanel))
            .offset(-(kPhotoBoxBottom + kPhotoBoxHeight));
        make.right().bottom().equalTo(textPanel);
    });

    m_btnSubmit = MoreFormKit::bottomButton(
        LocalizedText(QStringLiteral("提交")), QStringLiteral("btnSubmit"), this,
        [this] { actionConfirm(); }, root);
}

void MoreFeedBackVC::textViewDidChange(const QString &text) {
    m_param.remark = text;
}

// The text is checked before the number, so with both empty the toast is about the text. Each
// failed check stops here and leaves the form as it was.
void MoreFeedBackVC::actionConfirm() {
    if (m_param.remark.isEmpty()) {
        HUDProgress::showToastText(view(), m_tvContent->placeholder());
        return;
    }
    if (m_tfPhone->text().isEmpty()) {
        HUDProgress::showToastText(view(), LocalizedText(QStringLiteral("请输入手机号")));
        return;
    }
    if (m_images.isEmpty()) {
        m_param.imgs.clear(); // no addresses of an earlier attempt
        submitForm();
        return;
    }
    // The handle is captured by the completion below, which takes the indicator down first, on
    // success and failure alike.
    const RequestHUD::Handle hud = RequestHUD::show(view());
    QZAliOSSManager::uploadImages(
        m_images,
        [this, hud](const std::optional<QZAliOSSError> &error, const QStringList &addresses) {
            hud->dismiss();
            // A failed upload ends the attempt: no dialog opens, and the pictures stay in
            // `m_images` for another try. An error code of 5 shows as the message followed by
            // "(code:5)".
            if (error) {
                HUDProgress::showToastText(view(),
                                           QStringLiteral("%1(code:%2)")
                                               .arg(LocalizedText(QStringLiteral("图片上传失败")))
                                               .arg(error->code));
                return;
            }
            // The addresses replace those of an earlier attempt, so a second submit does not pile
            // them up.
            m_param.imgs = addresses;
            submitForm();
        },
        this);
}

// Does no checks of its own and expects `m_param` to hold the current text and picture addresses,
// as `actionConfirm` leaves it. The number is not written to `m_param` here but handed to the
// dialog separately.
void MoreFeedBackVC::submitForm() {
    auto *dialog = new AccountCodeView;
    // A guarded pointer, so `codeView()` returns null once the dialog has been destroyed.
    m_codeView = dialog;
    dialog->setStrType(AccountCodeView::kFeedbackMode);
    dialog->showIn(view());
    dialog->setPhoneStr(m_tfPhone->text());
    dialog->setRemark(m_tvContent->text());
    dialog->setFeedBackParam(m_param);
}
