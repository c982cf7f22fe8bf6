/*
 * Builds a search bar from an icon, a text field and a cancel button, and passes their events on
 * to blocks that the owner assigns. The constructor builds the children once. The blocks are
 * looked up at each event, so an owner can set or replace them at any time after construction.
 */
#include "account/AccountSearchView.h"

#include "app/shell/LocalizedText.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/TextField.h"

namespace {

constexpr qreal kCornerRadius = 4;
constexpr int kIconLeft = 15;
constexpr int kIconToField = 10;
constexpr int kFieldToCancel = 15;
constexpr int kCancelWidth = 44;
const QColor kTextColor = ui::Color::rgb(42, 42, 42);

} // namespace

// The frame's size is kept apart from the frame itself, because intrinsicContentSize goes on
// reporting it after a layout has resized the view.
AccountSearchView::AccountSearchView(const QRect &frame, QWidget *parent)
    : ui::View(parent)
    , m_size(frame.size()) {
    setFrame(frame);
    createUI();
}

void AccountSearchView::createUI() {
    setBackgroundColor(Theme::paleGrey());
    setCornerRadius(kCornerRadius);
    setClipsToBounds(true);

    m_icon = UIKitFactory::imageViewWithNamed(QStringLiteral("com_search_icon"), this);
    m_icon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The block reads m_tfSearch when tapped, not when made, so the button can be built before the
    // field. A tap neither clears the field nor ends editing here; that is left to shouldCancel.
    m_cancelBtn = UIKitFactory::buttonWithImage(
        QStringLiteral("com_search_cancel"), QString(), this,
        [this] {
            if (shouldCancel)
                shouldCancel(m_tfSearch);
        },
        this);
    m_cancelBtn->setObjectName(QStringLiteral("searchCancelBtn"));
    m_tfSearch = UIKitFactory::textFieldWithColor(kTextColor, Theme::regular(Theme::kBodyFontSize),
                                                  QString(), this);
    m_tfSearch->setObjectName(QStringLiteral("tfSearch"));
    // The cancel button beside it is the only cross: a clear button would stand next to it.
    m_tfSearch->setClearButtonMode(ui::TextField::ClearButtonMode::Never);
    m_tfSearch->setReturnKeyType(ui::TextField::ReturnKey::Search);
    // Must follow the creation of m_tfSearch, which setPlaceholder uses without a null check.
    setPlaceholder(LocalizedText(QStringLiteral("搜索")));

    ui::AnchorLayout::make(m_icon, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kIconLeft);
        make.centerY().equalTo(this);
    });
    ui::AnchorLayout::make(m_cancelBtn, [this](ui::ConstraintMaker &make) {
        make.top().bottom().right().equalTo(this);
        make.width().equalTo(kCancelWidth);
    });
    // The field takes the width the others leave. In a 300 wide bar with a 20 wide icon it runs
    // from 15 + 20 + 10 = 45 to 300 - 44 - 15 = 241.
    ui::AnchorLayout::make(m_tfSearch, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(ui::Anchor::right(m_icon)).offset(kIconToField);
        make.right().equalTo(ui::Anchor::left(m_cancelBtn)).offset(-kFieldToCancel);
        make.top().bottom().equalTo(this);
    });

    connect(m_tfSearch, &ui::TextField::editingChanged, this, [this] {
        if (textChanged)
            textChanged(m_tfSearch);
    });
    connect(m_tfSearch, &ui::TextField::returnPressed, this,
            [this] { ask(shouldReturn, m_tfSearch); });
    m_tfSearch->setShouldBeginEditing(
        [this](ui::TextField *field) { return ask(beginEditing, field); });
    m_tfSearch->setShouldEndEditing(
        [this](ui::TextField *field) { return ask(endEditing, field); });
}

void AccountSearchView::setPlaceholder(const QString &placeholder) {
    m_placeholder = placeholder;
    m_tfSearch->setPlaceholder(placeholder);
    // The field draws its placeholder in its own font; only the colour differs.
    m_tfSearch->setPlaceholderColor(Qt::black);
}

// Tests the block first, since calling an empty std::function throws.
bool AccountSearchView::ask(const Question &block, ui::TextField *field) {
    return block ? block(field) : true;
}

QSize AccountSearchView::intrinsicContentSize() const {
    return m_size;
}
