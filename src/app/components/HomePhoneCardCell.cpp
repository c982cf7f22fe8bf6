#include "app/components/HomePhoneCardCell.h"

#include "kit/ui/UIKitFactory.h"
#include "kit/ui/ViewExtension.h"
#include "platform/ui/AnchorLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <QFontMetricsF>

namespace {
constexpr qreal kImageTop = 15;
constexpr qreal kImageLeft = 20;
constexpr qreal kImageWidth = 120;
constexpr qreal kImageHeight = 100;
constexpr qreal kImageRadius = 4;
constexpr qreal kTextGap = 15; // picture to texts
constexpr qreal kRightInset = 20;
constexpr qreal kContentTop = 10;
constexpr qreal kContentBottom = 36; // above the picture's bottom
constexpr qreal kButtonGap = 11;
constexpr qreal kIconShift = -10;
const QColor kTitleColor = ui::Color::rgb(51, 51, 51);
const QColor kContentColor = ui::Color::rgb(153, 153, 153);
const QColor kButtonColor = ui::Color::rgb(130, 136, 149);
} // namespace

HomePhoneCardCell::HomePhoneCardCell(QWidget *parent)
    : ui::TableViewCell(parent) {
    createUI();
}

ui::ImageView *HomePhoneCardCell::iconImg() {
    if (!m_iconImg) {
        m_iconImg = UIKitFactory::imageViewWithNamed(QString(), contentView());
        m_iconImg->setObjectName(QStringLiteral("iconImg"));
        ViewExtension::setRoundWithCorner(m_iconImg, kImageRadius);
    }
    return m_iconImg;
}

ui::Label *HomePhoneCardCell::titleLabel() {
    if (!m_titleLabel) {
        m_titleLabel = UIKitFactory::labelWithText(
            QString(), kTitleColor, ui::Font::named(QStringLiteral("PingFangSC-Semibold"), 14),
            contentView());
        m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
        m_titleLabel->setNumberOfLines(1);
    }
    return m_titleLabel;
}

ui::Label *HomePhoneCardCell::contentLabel() {
    if (!m_contentLabel) {
        m_contentLabel = UIKitFactory::labelWithText(
            QString(), kContentColor, ui::Font::named(QStringLiteral("PingFangSC-Regular"), 12),
            contentView());
        m_contentLabel->setObjectName(QStringLiteral("contentLabel"));
        m_contentLabel->setNumberOfLines(0);
        m_contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    return m_contentLabel;
}

ui::Button *HomePhoneCardCell::iconButton(const QString &image, const QString &name) {
    ui::Button *button = UIKitFactory::buttonWithImage(
        image, QString(), this, [this] { actionTime(); }, contentView());
    button->setObjectName(name);
    button->setTitleColor(kButtonColor);
    button->setTitleFont(ui::Font::named(QStringLiteral("PingFangSC-Regular"), 10));
    button->setImageEdgeInsets(QMarginsF(kIconShift, 0, 0, 0));
    return button;
}

ui::Button *HomePhoneCardCell::collectBtn() {
    if (!m_collectBtn)
        m_collectBtn =
            iconButton(QStringLiteral("exhibition_details_collect"), QStringLiteral("collectBtn"));
    return m_collectBtn;
}

ui::Button *HomePhoneCardCell::lookBtn() {
    if (!m_lookBtn)
        m_lookBtn =
            iconButton(QStringLiteral("exhibition_details_look"), QStringLiteral("lookBtn"));
    return m_lookBtn;
}

ui::Button *HomePhoneCardCell::timeBtn() {
    if (!m_timeBtn)
        m_timeBtn =
            iconButton(QStringLiteral("exhibition_details_time"), QStringLiteral("timeBtn"));
    return m_timeBtn;
}

void HomePhoneCardCell::createUI() {
    QWidget *sup = contentView();
    ui::ImageView *icon = iconImg();
    ui::AnchorLayout::make(icon, [&](ui::ConstraintMaker &m) {
        m.top().equalTo(sup).offset(kImageTop);
        m.left().equalTo(sup).offset(kImageLeft);
        m.width().equalTo(kImageWidth);
        m.height().equalTo(kImageHeight);
    });
    ui::AnchorLayout::make(titleLabel(), [&](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::top(icon));
        m.left().equalTo(ui::Anchor::right(icon)).offset(kTextGap);
        m.right().equalTo(sup).offset(-kRightInset);
    });
    ui::AnchorLayout::make(contentLabel(), [&](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::bottom(titleLabel())).offset(kContentTop);
        m.left().equalTo(ui::Anchor::right(icon)).offset(kTextGap);
        m.right().equalTo(sup).offset(-kRightInset);
        m.bottom().equalTo(ui::Anchor::bottom(icon)).offset(-kContentBottom);
    });
    // As many summary lines as fit between the title and the bottom line; the last one visible
    // ends in an ellipsis.
    const qreal room =
        kImageHeight - kContentBottom - kContentTop - QFontMetricsF(titleLabel()->font()).height();
    const qreal line = QFontMetricsF(contentLabel()->font()).lineSpacing();
    contentLabel()->setNumberOfLines(line > 0 ? qMax(1, int(room / line)) : 1);
    ui::AnchorLayout::make(timeBtn(), [&](ui::ConstraintMaker &m) {
        m.bottom().equalTo(ui::Anchor::bottom(icon));
        m.right().equalTo(sup).offset(-kRightInset);
    });
    ui::AnchorLayout::make(collectBtn(), [&](ui::ConstraintMaker &m) {
        m.bottom().equalTo(ui::Anchor::bottom(icon));
        m.left().equalTo(ui::Anchor::right(icon)).offset(kTextGap);
    });
    ui::AnchorLayout::make(lookBtn(), [&](ui::ConstraintMaker &m) {
        m.bottom().equalTo(ui::Anchor::bottom(icon));
        m.left().equalTo(ui::Anchor::right(collectBtn())).offset(kButtonGap);
    });
}

void HomePhoneCardCell::fillRow(const RowTexts &texts, bool hideMissing) {
    iconImg()->setImageUrl(QUrl(texts.imgUrl));
    titleLabel()->setText(texts.title);
    contentLabel()->setText(texts.remark);
    const std::pair<ui::Button *, const QString *> buttons[] = {
        {collectBtn(), &texts.collect}, {lookBtn(), &texts.look}, {timeBtn(), &texts.time}};
    for (const auto &[button, value] : buttons) {
        button->setTitle(*value);
        button->setHidden(hideMissing && value->isNull());
        button->updateGeometry();
    }
}

void HomePhoneCardCell::setListDM(const InformListDM &listDM) {
    m_listDM = listDM;
    fillRow({listDM.img_url, listDM.title.isNull() ? listDM.name : listDM.title, listDM.remark,
             listDM.collect_num, listDM.read_num, listDM.create_time},
            true);
}
