#include "profile/MoreLanguageController.h"

#include "app/session/AccountManager.h"
#include "app/shell/AppDelegate.h"
#include "app/shell/LocalizedText.h"
#include "kit/ui/QZTableArrowItem.h"
#include "kit/ui/QZTableView.h"
#include "kit/ui/Theme.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "profile/LanguageChangeNotice.h"
#include "profile/MoreFormKit.h"

#include <QPointer>

namespace {

constexpr qreal kTableTop = 10;
const QMarginsF kSeparatorInsets(15, 0, 15, 0);
const QString kMark = QStringLiteral("more_change_click");

// These are the values of the account's is_en flag. The code below tests only for kEnglish, so a
// stored value other than 1 is shown as Chinese and saved as "zh-Hans".
constexpr qint64 kChinese = 0;
constexpr qint64 kEnglish = 1;

} // namespace

void MoreLanguageController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
    setupData();
}

void MoreLanguageController::createUI() {
    navigationItem()->setTitle(LocalizedText(QStringLiteral("选择语言")));
    ui::View *root = view();
    root->setBackgroundColor(Theme::paleGrey());

    // The button is made before the table because the table's bottom edge is tied to the button's
    // top.
    m_saveBtn = MoreFormKit::bottomButton(
        LocalizedText(QStringLiteral("保存")), QStringLiteral("saveBtn"), this,
        [this] { actionSave(); }, root);

    m_tableView = new QZTableView(root);
    m_tableView->setObjectName(QStringLiteral("languageTable"));
    m_tableView->setBackgroundColor(Theme::paleGrey());
    ui::AnchorLayout::make(m_tableView, [this, root](ui::ConstraintMaker &make) {
        make.left().right().equalTo(root);
        make.top().equalTo(root).offset(kTableTop);
        make.bottom().equalTo(ui::Anchor::top(m_saveBtn));
    });
}

std::shared_ptr<QZTableArrowItem> MoreLanguageController::itemArrow(const QString &title,
                                                                    const QString &text) const {
    auto item = QZTableArrowItem::tableItemWithTitle(title);
    item->cfgDetail.text = text;
    // The rows open no further screen, so the arrow starts empty and its place is used for the
    // check image.
    item->imgArrow = QImage();
    setupItemStyle(*item);
    return item;
}

void MoreLanguageController::setupItemStyle(QZTableCellItem &item) const {
    item.cfgSeparator.edgeInsets = kSeparatorInsets;
    item.cfgSeparator.color = Theme::paleGrey();
    item.cfgSeparator.height = Theme::kHairline;
    item.cfgTitle.color = Theme::text();
    item.cfgTitle.font = Theme::regular(Theme::kBodyFontSize);
    item.cfgDetail.color = Theme::detailText();
    item.cfgDetail.font = Theme::regular(Theme::kDetailFontSize);
    item.cfgDetail.trailing = Theme::kRowDetailTrailing;
    item.cellHeight = MoreFormKit::kRowHeight;
}

void MoreLanguageController::setupData() {
    m_section = std::make_shared<QZTableSection>();
    // The language names stand as they are, in either interface language.
    m_rowZh = itemArrow(QStringLiteral("简体中文"), QString());
    m_rowEn = itemArrow(QStringLiteral("English"), QString());

    // The stored value is kept as it is, so saving without a tap writes the same flag back to the
    // account.
    const qint64 stored = AccountManager::shared().account().is_en;
    m_typeLanguage = stored;
    (stored == kEnglish ? m_rowEn : m_rowZh)->imgArrow = ui::Image::named(kMark);

    // The rows keep these closures, and the guarded pointer turns null with the controller, so a
    // click after that does nothing.
    QPointer<MoreLanguageController> self(this);
    m_rowZh->cellClick = [self] {
        if (self)
            self->mark(kChinese);
    };
    m_rowEn->cellClick = [self] {
        if (self)
            self->mark(kEnglish);
    };
    m_section->cellItems = {m_rowZh, m_rowEn};
    m_tableView->setData({m_section});
}

// Sets both images on each call, so one row has the mark and the other has none: type 1 empties
// the Chinese row and marks the English one, and tapping the marked row again changes nothing.
void MoreLanguageController::mark(qint64 type) {
    m_typeLanguage = type;
    m_rowZh->imgArrow = type == kEnglish ? QImage() : ui::Image::named(kMark);
    m_rowEn->imgArrow = type == kEnglish ? ui::Image::named(kMark) : QImage();
    m_tableView->reloadDataWithSection(m_section);
}

void MoreLanguageController::actionSave() {
    // Written before the signal goes out, so a listener that reads this setting finds the new
    // language: choice 1 gives "en", choice 0 gives "zh-Hans".
    platform::UserDefaults::setValue(QStringLiteral("appLanguage"),
                                     m_typeLanguage == kEnglish ? QStringLiteral("en")
                                                                : QStringLiteral("zh-Hans"));
    Q_EMIT LanguageChangeNotice::shared().changeLanguage();
    AccountManager &accounts = AccountManager::shared();
    // The flag is set and saved before the reload because setupData reads is_en to place the mark
    // when this screen is next built.
    accounts.account().is_en = m_typeLanguage;
    accounts.saveAccount();
    // This screen goes with the old root.
    if (AppDelegate *app = AppDelegate::shared())
        app->reloadApp();
}
