/*
 * Draws the save button and runs its request. The collected flag, the saving flag and the item id
 * decide the state; after a change to one of them refresh() derives title, colour and tappability
 * anew. A tap runs actionCollect(), which raises the saving flag, posts the item and settles both
 * flags in the reply.
 */
#include "app/components/CollectButton.h"

#include "app/content/InformOperateParam.h"
#include "app/session/AccountManager.h"
#include "app/shell/LocalizedText.h"
#include "kit/net/ResponseToast.h"
#include "kit/net/SessionRequest.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/Theme.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/views/Font.h"

namespace {

const QString kCollectPath = QStringLiteral("information/information-api/add-collect");

constexpr qreal kBarFontSize = 16;

constexpr qreal kHeaderFontSize = 12;
const QMarginsF kHeaderImageInsets(-10, 0, 0, 0); // 10 to the left

} // namespace

CollectButton::CollectButton(Look look, QWidget *parent)
    : ui::Button(parent) {
    setObjectName(QStringLiteral("collectBtn"));
    if (look == Look::Bar) {
        // Both states share one colour, so in the bar only the title tells saved from savable.
        m_savableColor = m_savedColor = Theme::accent();
        setTitleColor(Qt::white);
        setTitleFont(Theme::regular(kBarFontSize));
    } else {
        m_savableColor = Theme::slider();
        m_savedColor = Theme::paleGrey();
        setTitleColor(Theme::text());
        setTitleFont(Theme::regular(kHeaderFontSize));
        setImage(ui::Image::named(QStringLiteral("exhibition_details_add")));
        setImageEdgeInsets(kHeaderImageInsets);
    }
    connect(this, &ui::Button::clicked, this, &CollectButton::actionCollect);
    refresh();
}

void CollectButton::setItemId(const QString &itemId) {
    m_itemId = itemId;
    refresh();
}

void CollectButton::setIsCollect(qint64 isCollect) {
    // A 0 does not clear a flag already set, so item data that arrives late cannot undo a save
    // that succeeded.
    if (isCollect == 1)
        m_collected = true;
    else if (isCollect != 0)
        return;
    refresh();
}

QWidget *CollectButton::toastView() const {
    // The QPointer is null once the view that was set is destroyed, so the parent takes over then
    // too.
    return m_toastView ? m_toastView.data() : parentWidget();
}

void CollectButton::refresh() {
    setTitle(m_collected ? LocalizedText(QStringLiteral("已收藏"))
                         : LocalizedText(QStringLiteral("收藏")));
    setBackgroundColor(m_collected ? m_savedColor : m_savableColor);
    setUserInteractionEnabled(!m_collected && !m_saving && !m_itemId.isEmpty());
}

void CollectButton::actionCollect() {
    // The same conditions by which refresh() disables the button, checked again because this
    // method is public and can be called without a tap.
    if (m_collected || m_saving || m_itemId.isEmpty())
        return;
    if (AccountManager::isNeedLogin()) {
        AccountManager::showLoginView();
        return;
    }
    // Raised before the request goes out, so a second call returns at the first check until the
    // reply lowers it.
    m_saving = true;
    refresh();
    QPointer<CollectButton> self(this);
    SessionRequest::postWithParam<BaseResponse>(
        InformOperateParam::forItem(m_itemId), kCollectPath,
        [self](const std::optional<QZError> &error, const std::optional<BaseResponse> &response) {
            if (!self)
                return;
            self->m_saving = false;
            // On a false result only the saving flag has changed, so refresh() makes the button
            // tappable again for another try.
            if (ResponseToast::handle(self->toastView(), error, response)) {
                HUDProgress::showToastText(self->toastView(),
                                           LocalizedText(QStringLiteral("已收藏")));
                // Set before the signal, so a slot that asks isCollected() gets true.
                self->m_collected = true;
                self->refresh();
                Q_EMIT self->collected();
                return;
            }
            self->refresh();
        },
        this);
}
