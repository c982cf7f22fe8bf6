/*
 * Builds the views that information rows have in common and anchors them around a picture on the
 * left. The title and the three buttons are created on first request and cached, so a getter may
 * be called at any time and in any order. The picture and the summary are made anew on each maker
 * call, and the derived row keeps those pointers. layOutBeside then ties everything to the
 * picture, creating the shared views if nothing has asked for them yet.
 */
#include "app/components/InformRowCell.h"

#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "kit/ui/ViewExtension.h"
#include "platform/ui/images/ImageView.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {
constexpr qreal kPictureWidth = 120;
// HomePhoneCardCell.cpp counts its summary lines from its own copy of this height and of
// kSummaryTop.
constexpr qreal kPictureHeight = 100;
constexpr qreal kTextGap = 15; // picture to texts and to the saves button
constexpr qreal kSummaryTop = 10;
constexpr qreal kIconShift = -10;
} // namespace

InformRowCell::InformRowCell(QWidget *parent)
    : ui::TableViewCell(parent) {}

ui::Label *InformRowCell::titleLabel() {
    if (!m_titleLabel) {
        m_titleLabel = UIKitFactory::labelWithText(
            QString(), Theme::text(), Theme::semibold(Theme::kBodyFontSize), contentView());
        m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
        m_titleLabel->setNumberOfLines(1);
    }
    return m_titleLabel;
}

// Makes a new button on each call; the caching is left to the three getters. All three share the
// empty actionTime as their action.
ui::Button *InformRowCell::countButton(const QString &image, const QString &name) {
    ui::Button *button = UIKitFactory::buttonWithImage(
        image, QString(), this, [this] { actionTime(); }, contentView());
    button->setObjectName(name);
    button->setTitleColor(Theme::slateGrey());
    button->setTitleFont(Theme::regular(Theme::kTagFontSize));
    button->setImageEdgeInsets(QMarginsF(kIconShift, 0, 0, 0));
    return button;
}

ui::Button *InformRowCell::collectBtn() {
    if (!m_collectBtn)
        m_collectBtn =
            countButton(QStringLiteral("exhibition_details_collect"), QStringLiteral("collectBtn"));
    return m_collectBtn;
}

ui::Button *InformRowCell::lookBtn() {
    if (!m_lookBtn)
        m_lookBtn =
            countButton(QStringLiteral("exhibition_details_look"), QStringLiteral("lookBtn"));
    return m_lookBtn;
}

ui::Button *InformRowCell::timeBtn() {
    if (!m_timeBtn)
        m_timeBtn =
            countButton(QStringLiteral("exhibition_details_time"), QStringLiteral("timeBtn"));
    return m_timeBtn;
}

ui::ImageView *InformRowCell::makePicture(const QString &name, qreal cornerRadius) {
    ui::ImageView *picture = UIKitFactory::imageViewWithNamed(QString(), contentView());
    picture->setObjectName(name);
    ViewExtension::setRoundWithCorner(picture, cornerRadius);
    return picture;
}

ui::Label *InformRowCell::makeSummary() {
    ui::Label *summary = UIKitFactory::labelWithText(
        QString(), Theme::secondaryText(), Theme::regular(Theme::kDetailFontSize), contentView());
    summary->setObjectName(QStringLiteral("contentLabel"));
    // Only a starting value: HomePhoneCardCell replaces it with the number of lines that fit once
    // the fonts are known.
    summary->setNumberOfLines(0);
    summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return summary;
}

// Every other view hangs directly or indirectly on the picture, so moving the picture moves them
// all. With pictureLeft 20 the texts start at 20 + 120 + 15 = 155 from the left; with pictureTop
// 15 the buttons end at 15 + 100 = 115 from the top.
void InformRowCell::layOutBeside(ui::ImageView *picture, ui::Label *summary,
                                 const BesideLayout &metrics) {
    QWidget *sup = contentView();
    ui::AnchorLayout::make(picture, [&](ui::ConstraintMaker &m) {
        m.left().equalTo(sup).offset(metrics.pictureLeft);
        m.top().equalTo(sup).offset(metrics.pictureTop);
        m.width().equalTo(kPictureWidth);
        m.height().equalTo(kPictureHeight);
    });
    ui::AnchorLayout::make(titleLabel(), [&](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::top(picture));
        m.left().equalTo(ui::Anchor::right(picture)).offset(kTextGap);
        m.right().equalTo(sup).offset(-metrics.rightInset);
    });
    ui::AnchorLayout::make(summary, [&](ui::ConstraintMaker &m) {
        m.top().equalTo(ui::Anchor::bottom(titleLabel())).offset(kSummaryTop);
        m.left().equalTo(ui::Anchor::left(titleLabel()));
        m.right().equalTo(ui::Anchor::right(titleLabel()));
        // Exactly one of height and bottom is set, since both together with the top would
        // over-determine the summary. With summaryHeight 0 and summaryBottom 36 it ends 100 - 36 =
        // 64 below the picture's top.
        if (metrics.summaryHeight > 0)
            m.height().equalTo(metrics.summaryHeight);
        else
            m.bottom().equalTo(ui::Anchor::bottom(picture)).offset(-metrics.summaryBottom);
    });
    // Only the bottom and right edges are given, so the width comes from the button itself and a
    // longer date grows to the left.
    ui::AnchorLayout::make(timeBtn(), [&](ui::ConstraintMaker &m) {
        m.bottom().equalTo(ui::Anchor::bottom(picture));
        m.right().equalTo(sup).offset(-metrics.rightInset);
    });
    ui::AnchorLayout::make(collectBtn(), [&](ui::ConstraintMaker &m) {
        m.bottom().equalTo(ui::Anchor::bottom(picture));
        m.left().equalTo(ui::Anchor::right(picture)).offset(kTextGap);
    });
    // Placed after the saves button rather than at a fixed distance, so it shifts when the width
    // of that button changes.
    ui::AnchorLayout::make(lookBtn(), [&](ui::ConstraintMaker &m) {
        m.bottom().equalTo(ui::Anchor::bottom(picture));
        m.left().equalTo(ui::Anchor::right(collectBtn())).offset(metrics.lookGap);
    });
}
