/*
 * Shows a message's remark as wrapped text on a vertically scrolling page. setDmMessage has to be
 * called before the view loads: createUI reads the stored message once, and a later call changes
 * the title but not the text. The local scroll view measures the label on each layout pass and
 * fits its content size to it.
 */
#include "profile/messages/MessageDetailVC.h"

#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

#include <QPointer>

namespace {

constexpr int kTop = 20;
constexpr int kRight = 20;
constexpr int kBottom = 20;
constexpr qreal kFontSize = 15;

// Lays the text out at the scroll view's width; the content ends below it.
class MessageScrollView : public ui::ScrollView {
public:
    using ui::ScrollView::ScrollView;

    void setLabel(ui::Label *label) {
        m_label = label;
        // Goes in with an empty size; the layout call that follows gives it its frame.
        addContentSubview(label, QRectF(Theme::kSideInset, kTop, 0, 0));
        layoutSubviews();
    }

protected:
    void layoutSubviews() override {
        ui::ScrollView::layoutSubviews();
        // A layout pass can come before setLabel, when there is nothing to measure.
        if (!m_label)
            return;
        // Clamped at 0, so a view narrower than both side margins never asks for a negative width.
        const int w = qMax(0, width() - int(Theme::kSideInset) - kRight);
        const int h = m_label->intrinsicSizeForWidth(w).height();
        setContentFrame(m_label, QRectF(Theme::kSideInset, kTop, w, h));
        // A text 100 high gives a content height of 20 + 100 + 20 = 140.
        const QSizeF size(width(), kTop + h + kBottom);
        if (contentSize() != size)
            setContentSize(size);
    }

private:
    QPointer<ui::Label> m_label;
};

} // namespace

void MessageDetailVC::setDmMessage(const MessageDM &dmMessage) {
    m_dmMessage = dmMessage;
    setTitle(dmMessage.title);
}

void MessageDetailVC::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
}

void MessageDetailVC::createUI() {
    ui::View *root = view();
    // Kept under its own type as well, since m_vScroll has no setLabel.
    auto *scroll = new MessageScrollView(root);
    m_vScroll = scroll;
    m_vScroll->setObjectName(QStringLiteral("vScroll"));
    m_vScroll->setAlwaysBounceVertical(true);
    m_vScroll->setBackgroundColor(Theme::formGround());
    root->addSubview(m_vScroll);
    ui::AnchorLayout::make(m_vScroll,
                           [root](ui::ConstraintMaker &make) { make.edges().equalTo(root); });
    m_labContent = UIKitFactory::labelWithText(m_dmMessage.remark, Theme::text(),
                                               Theme::regular(kFontSize), nullptr);
    m_labContent->setObjectName(QStringLiteral("labContent"));
    m_labContent->setNumberOfLines(0);
    scroll->setLabel(m_labContent);
}
