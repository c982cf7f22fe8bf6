/*
 * Fetches the signed-in user's profile, lays it out as table rows and posts it back on save.
 * Starting the table's refresh header sends the request; the reply replaces m_dmUserInfo, from
 * which setupData builds the rows again. A picked photo waits in m_imgTemp until actionSave
 * uploads it, puts the resulting address into m_dmUserInfo and lets updateUserInfo send the
 * update. The rows and the update read that same model, and createUI has to make the table and the
 * avatar view before setupData or a reply can use them.
 */
#include "profile/MorePersonalVC.h"

#include "app/session/AccountManager.h"
#include "app/session/MorePersonalResp.h"
#include "app/shell/LocalizedRefreshHeader.h"
#include "app/shell/LocalizedText.h"
#include "kit/net/BaseParam.h"
#include "kit/net/QZAliOSSManager.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/QZTableArrowItem.h"
#include "kit/ui/QZTableCustomItem.h"
#include "kit/ui/QZTableView.h"
#include "kit/ui/RequestHUD.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/pickers/PhotoPicker.h"
#include "platform/ui/screens/BarButtonItem.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "profile/MoreChangeAreaController.h"
#include "profile/MoreChangeNameController.h"
#include "profile/MoreFormKit.h"
#include "profile/MorePersonalEditParam.h"
#include "profile/MorePhoneChangeVC.h"

#include <QApplication>
#include <QPointer>
#include <QUrl>

namespace {

const QString kPlaceholder = QStringLiteral("account_logo_icon");
const QString kCellArrow = QStringLiteral("com_cell_arrow");
const QString kEnterArrow = QStringLiteral("all_enter");
constexpr qreal kAvatarRowHeight = 105;
const QMarginsF kAvatarInsets(20, 0, 15, 0); // left, top, right, bottom
constexpr qreal kSeparatorLeft = 16;
const QColor kTitleColor = ui::Color::rgb(138, 138, 138);
constexpr qreal kAvatarShare = 0.75; // of the avatar view's height
constexpr int kCropRadius = 120;

const QString kViewPath = QStringLiteral("usermember/user-api/view");
const QString kUpdatePath = QStringLiteral("usermember/user-api/update-data");
// This and kCountries go out unchanged with each update from this screen; neither is taken from
// the loaded profile.
constexpr qint64 kSexSentBySave = 3;
const QString kCountries = QStringLiteral("1");

// The avatar row's view: the arrow at the trailing edge, the round picture over it.
class AvatarView : public ui::View {
public:
    explicit AvatarView(QWidget *parent)
        : ui::View(parent) {
        // Created before the picture, because later siblings are stacked on top and both sit at
        // the trailing edge.
        m_arrow = UIKitFactory::imageViewWithNamed(kCellArrow, this);
        m_arrow->setContentMode(ui::ImageView::ContentMode::Center);
        m_head = UIKitFactory::imageViewWithNamed(kPlaceholder, this);
        m_head->setObjectName(QStringLiteral("imgvHead"));
        m_head->setContentMode(ui::ImageView::ContentMode::ScaleAspectFill);
        m_head->setClipsToBounds(true);
    }
    ui::ImageView *head() const { return m_head; }

protected:
    // Works from the view's current height, so the picture stays a centred circle at whatever size
    // the row gives it. At a height of 105 the side is qRound(78.75) = 79, the top is (105 - 79) /
    // 2 = 13 and the corner radius is 39.5.
    void layoutSubviews() override {
        // A size can be negative when there is no image to measure; raising it to zero keeps the
        // arrow's geometry valid.
        const QSize arrow = m_arrow->intrinsicContentSize().expandedTo(QSize(0, 0));
        m_arrow->setGeometry(width() - arrow.width(), (height() - arrow.height()) / 2,
                             arrow.width(), arrow.height());
        const int side = qRound(height() * kAvatarShare);
        m_head->setGeometry(width() - side, (height() - side) / 2, side, side);
        m_head->setCornerRadius(side / 2.0);
    }

private:
    ui::ImageView *m_arrow;
    ui::ImageView *m_head;
};

// Drops the keyboard focus only if it lies on a descendant of the view. Focus elsewhere in the
// application, on the view itself or nowhere is left as it is.
void endEditing(QWidget *view) {
    QWidget *focused = QApplication::focusWidget();
    if (focused && view->isAncestorOf(focused))
        focused->clearFocus();
}

} // namespace

void MorePersonalVC::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
}

void MorePersonalVC::createUI() {
    navigationItem()->setTitle(LocalizedText(QStringLiteral("个人资料")));
    navigationItem()->setRightBarButtonItem(UIKitFactory::itemWithTitle(
        LocalizedText(QStringLiteral("保存")), Theme::link(),
        Theme::regular(Theme::kRowTitleFontSize), this, [this] { actionSave(); }));

    ui::View *root = view();
    m_tableView = new QZTableView(root);
    m_tableView->setObjectName(QStringLiteral("personalTable"));
    m_tableView->setBackgroundColor(Theme::formGround());
    ui::AnchorLayout::make(m_tableView,
                           [root](ui::ConstraintMaker &make) { make.edges().equalTo(root); });

    // One avatar view serves the whole life of the screen: setupData makes new row items each time
    // but puts this same view into them.
    auto *avatar = new AvatarView(m_tableView);
    m_vHeader = avatar;
    m_imgvHead = avatar->head();

    QPointer<MorePersonalVC> self(this);
    // The rows are drawn at once from the model as it stands, empty on the first run, and drawn
    // again when the reply comes. Since setupData also ends the refresh, the header does not wait
    // for that reply.
    m_tableView->setRefreshHeader(LocalizedRefreshHeader::make([self] {
        if (!self)
            return;
        self->loadData();
        self->setupData();
    }));
    // Comes last because the refresh callback reaches setupData, which uses the table, m_vHeader
    // and m_imgvHead.
    m_tableView->refreshHeader()->beginRefreshing();
}

// Gives a text row its common look with the plain cell arrow and no target. A caller whose row
// opens an editor replaces the arrow and sets targetVC, as setupData does for the nickname, phone
// and region; the e-mail row keeps the defaults and so opens nothing.
std::shared_ptr<QZTableArrowItem> MorePersonalVC::itemArrow(const QString &title,
                                                            const QString &text) const {
    auto item = QZTableArrowItem::tableItemWithTitle(title);
    item->cfgSeparator.edgeInsets = QMarginsF(kSeparatorLeft, 0, 0, 0);
    item->cfgSeparator.height = Theme::kHairline;
    item->imgArrow = ui::Image::named(kCellArrow);
    item->cfgTitle.color = kTitleColor;
    item->cfgTitle.font = Theme::medium(Theme::kBodyFontSize);
    item->cfgDetail.text = text;
    item->cfgDetail.color = Theme::text();
    item->cfgDetail.font = Theme::medium(Theme::kRowTitleFontSize);
    item->cfgDetail.trailing = Theme::kRowDetailTrailing;
    item->cellHeight = MoreFormKit::kRowHeight;
    return item;
}

// Builds a new section from m_dmUserInfo and replaces the table's data with it, so it can be
// called again after any change of the model. The texts are copied into the items, which means
// that a changed model shows only after another call.
void MorePersonalVC::setupData() {
    auto section = std::make_shared<QZTableSection>();
    section->headerHeight = MoreFormKit::kSectionHeaderHeight;

    auto avatar = QZTableCustomItem::tableItemWithTitle(LocalizedText(QStringLiteral("头像")));
    avatar->contentInsert = kAvatarInsets;
    avatar->cfgSeparator.edgeInsets = QMarginsF(kSeparatorLeft, 0, 0, 0);
    avatar->cfgSeparator.height = Theme::kHairline;
    avatar->cfgTitle.color = kTitleColor;
    avatar->cfgTitle.font = Theme::medium(Theme::kBodyFontSize);
    avatar->customView = m_vHeader;
    avatar->cellHeight = kAvatarRowHeight;
    // The stored avatar, also while a picked photo waits for the next save's upload.
    m_imgvHead->setImageUrl(QUrl(m_dmUserInfo.head_url), ui::Image::named(kPlaceholder));
    QPointer<MorePersonalVC> self(this);
    avatar->cellClick = [self] {
        if (self)
            self->imagePickerController();
    };

    auto nickname = itemArrow(LocalizedText(QStringLiteral("昵称")), m_dmUserInfo.nickname);
    nickname->imgArrow = ui::Image::named(kEnterArrow);
    // A factory rather than a finished screen, so that no editor exists until the row asks for
    // one.
    nickname->targetVC = [] { return new MoreChangeNameController; };
    auto phone = itemArrow(LocalizedText(QStringLiteral("手机号")), m_dmUserInfo.phone);
    phone->imgArrow = ui::Image::named(kEnterArrow);
    phone->targetVC = [] { return new MorePhoneChangeVC; };
    auto email = itemArrow(LocalizedText(QStringLiteral("邮箱")), m_dmUserInfo.email);
    auto area = itemArrow(LocalizedText(QStringLiteral("地区")), m_dmUserInfo.address);
    area->imgArrow = ui::Image::named(kEnterArrow);
    area->targetVC = [] { return new MoreChangeAreaController; };

    section->cellItems = {avatar, nickname, phone, email, area};
    m_tableView->setData({section});
    handleLoadCompleted();
}

// The flag is ignored: each call sends the same request without parameters. A failed reply leaves
// the model and the rows as they were.
void MorePersonalVC::loadData(bool) {
    SessionRequest::postWithParam<MorePersonalResp>(
        BaseParam{}, kViewPath,
        [this](const std::optional<QZError> &error, const std::optional<MorePersonalResp> &reply) {
            if (ResponseToast::handle(view(), error, reply)) {
                m_dmUserInfo = reply->data;
                setupData();
            }
            // Needed for the failure path, where setupData does not run; after a success it ends
            // the refresh a second time.
            handleLoadCompleted();
        },
        this);
}

void MorePersonalVC::handleLoadCompleted() {
    if (ui::RefreshHeader *header = m_tableView->refreshHeader())
        header->endRefreshing();
}

void MorePersonalVC::imagePickerController() {
    ui::PhotoPicker::Options options;
    options.maxCount = 1;
    options.circleCropRadius = kCropRadius;
    // Any language other than "en" gets the Chinese picker.
    options.locale = appLanguage() == u"en" ? QLocale(QLocale::English, QLocale::UnitedStates)
                                            : QLocale(QLocale::Chinese, QLocale::China);
    QPointer<MorePersonalVC> self(this);
    ui::PhotoPicker::present(view(), options, [self](const QList<QImage> &images) {
        // Without a picture the earlier choice, if there is one, stays in place for the next save.
        if (!self || images.isEmpty())
            return;
        self->m_imgTemp = images.first();
        // With an empty address there is nothing to load, so the picked image passed as the
        // placeholder is what appears.
        self->m_imgvHead->setImageUrl(QUrl(), self->m_imgTemp);
    });
}

// One spinner covers both steps: it is shown here, kept by the upload's callback and handed to
// updateUserInfo. Without a picked photo the upload is skipped and the update goes out with the
// avatar address already in the model.
void MorePersonalVC::actionSave() {
    RequestHUD::Handle hud = RequestHUD::show(view());
    if (m_imgTemp.isNull()) {
        updateUserInfo(hud);
        return;
    }
    QZAliOSSManager::uploadImage(
        m_imgTemp,
        [this, hud](const std::optional<QZAliOSSError> &error, const QStringList &addresses) {
            if (error || addresses.isEmpty()) {
                // The spinner must be dismissed by hand here, since this path never reaches the
                // request wrapper in updateUserInfo. The photo stays in m_imgTemp, so the next
                // save tries the upload again.
                hud->dismiss();
                // An upload that reports no error but returns no address also counts as failed and
                // is shown with code 0.
                const qint64 code = error ? error->code : 0;
                HUDProgress::showToastText(view(),
                                           QString::asprintf("图片上传失败(code:%lld)", code));
                return;
            }
            m_dmUserInfo.head_url = addresses.first();
            // Cleared as soon as the address is in the model, so that a save repeated after a
            // failed update sends the address without uploading the photo again.
            m_imgTemp = QImage();
            updateUserInfo(hud);
        },
        this);
}

// Takes over the caller's spinner or starts one, then passes it to the wrapper around the reply
// handler. Avatar address, nickname and phone come from the model; e-mail and region are shown on
// the screen but not sent.
void MorePersonalVC::updateUserInfo(RequestHUD::Handle hud) {
    if (!hud)
        hud = RequestHUD::show(view());
    endEditing(view());
    MorePersonalEditParam param;
    param.head_url = m_dmUserInfo.head_url;
    param.nickname = m_dmUserInfo.nickname;
    param.phone = m_dmUserInfo.phone;
    param.sex = kSexSentBySave;
    param.countries = kCountries;
    SessionRequest::postWithParam<BaseResponse>(
        param, kUpdatePath,
        RequestHUD::wrap<BaseResponse>(
            std::move(hud), AccountManager::changeCompletion(
                                {},
                                [this](const std::optional<QZError> &error,
                                       const std::optional<BaseResponse> &reply) {
                                    if (ResponseToast::handle(view(), error, reply))
                                        HUDProgress::showToastText(
                                            view(), LocalizedText(QStringLiteral("修改成功")));
                                },
                                this)));
}
