#include "app/components/ComSearchView.h"

#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "kit/ui/ViewExtension.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/TextField.h"

namespace {

constexpr int kFieldHeight = 32;
// Half the field height of 32, which makes both ends full half circles.
constexpr double kFieldRadius = 16;
constexpr int kIconInset = 15;
constexpr int kIconToField = 12;
constexpr int kFieldTrailing = 15;
constexpr int kFontSize = 12;
// Takes all the room it is given, as a navigation bar's title view.
constexpr int kExpandedWidth = 10000;

} // namespace

ComSearchView::ComSearchView(QWidget *parent)
    : ui::View(parent) {
    createUI();
}

void ComSearchView::createUI() {
    m_viewBG = UIKitFactory::viewWithColor(Theme::paleGrey(), this);
    ViewExtension::setRoundWithCorner(m_viewBG, kFieldRadius);
    m_imgvIcon = UIKitFactory::imageViewWithNamed(QStringLiteral("all_search"), this);
    m_imgvIcon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_tfSearch = UIKitFactory::textFieldWithColor(Theme::text(), Theme::medium(kFontSize),
                                                  m_placeholder, this);
    m_tfSearch->setAlignment(Qt::AlignLeft);
    m_tfSearch->setReturnKeyType(ui::TextField::ReturnKey::Search);

    ui::AnchorLayout::make(m_viewBG, [this](ui::ConstraintMaker &make) {
        make.left().right().equalTo(this);
        make.centerY().equalTo(this);
        make.height().equalTo(kFieldHeight);
    });
    ui::AnchorLayout::make(m_imgvIcon, [this](ui::ConstraintMaker &make) {
        make.centerY().equalTo(m_viewBG.data());
        make.left().equalTo(m_viewBG.data()).offset(kIconInset);
    });
    // The field takes what the icon leaves: it starts 12 after the icon's right edge and ends 15
    // before the background's.
    ui::AnchorLayout::make(m_tfSearch, [this](ui::ConstraintMaker &make) {
        make.centerY().equalTo(m_viewBG.data());
        make.left().equalTo(ui::Anchor::right(m_imgvIcon)).offset(kIconToField);
        make.right().equalTo(m_viewBG.data()).offset(-kFieldTrailing);
    });

    // The lambda reads the member at the time of the question, so a block set after construction
    // still counts.
    m_tfSearch->setShouldBeginEditing(
        [this](ui::TextField *field) { return ask(m_beginEditing, field); });
    m_tfSearch->setShouldEndEditing(
        [this](ui::TextField *field) { return ask(m_endEditing, field); });
    // A signal takes no answer, so what the block returns for the search key has no effect here.
    connect(m_tfSearch, &ui::TextField::returnPressed, this,
            [this] { ask(m_shouldReturn, m_tfSearch); });
}

void ComSearchView::setPlaceholder(const QString &placeholder) {
    m_placeholder = placeholder;
    m_tfSearch->setPlaceholder(placeholder);
}

bool ComSearchView::ask(const Question &block, ui::TextField *field) {
    // Testing the block first matters: calling an empty std::function throws.
    return block ? block(field) : true;
}

QSize ComSearchView::intrinsicContentSize() const {
    return {kExpandedWidth, kFieldHeight};
}
