/*
 * Fills one information row with a picture, title, summary and three value buttons. The
 * constructor builds and anchors the views through layOutBeside of the base class, then fixes how
 * many summary lines fit. After that, setListDM keeps the item and hands its texts to fillRow,
 * which rewrites each view, so a row can be refilled with another item without a rebuild.
 */
#include "app/components/HomePhoneCardCell.h"

#include "platform/ui/images/ImageView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"

#include <QFontMetricsF>

namespace {
constexpr qreal kImageRadius = 4;
// Repeats the picture height of InformRowCell.cpp, as kContentTop repeats its summary gap;
// createUI counts lines from these copies, so change both places together.
constexpr qreal kImageHeight = 100;
constexpr qreal kContentTop = 10;
constexpr qreal kContentBottom = 36; // above the picture's bottom
// The summary ends above the bottom line and shows as many lines as fit there.
constexpr InformRowCell::BesideLayout kLayout{.pictureLeft = 20,
                                              .pictureTop = 15,
                                              .rightInset = 20,
                                              .lookGap = 11,
                                              .summaryHeight = 0,
                                              .summaryBottom = kContentBottom};
} // namespace

HomePhoneCardCell::HomePhoneCardCell(QWidget *parent)
    : InformRowCell(parent) {
    createUI();
}

ui::ImageView *HomePhoneCardCell::iconImg() {
    if (!m_iconImg)
        m_iconImg = makePicture(QStringLiteral("iconImg"), kImageRadius);
    return m_iconImg;
}

ui::Label *HomePhoneCardCell::contentLabel() {
    if (!m_contentLabel)
        m_contentLabel = makeSummary();
    return m_contentLabel;
}

void HomePhoneCardCell::createUI() {
    layOutBeside(iconImg(), contentLabel(), kLayout);
    // As many summary lines as fit between the title and the bottom line; the last one visible
    // ends in an ellipsis.
    const qreal room =
        kImageHeight - kContentBottom - kContentTop - QFontMetricsF(titleLabel()->font()).height();
    // With a title 20 high, room is 100 - 36 - 10 - 20 = 34; a line spacing of 16 gives int(2.1) =
    // 2 lines. At least one line is kept, even where room is smaller than a line.
    const qreal line = QFontMetricsF(contentLabel()->font()).lineSpacing();
    contentLabel()->setNumberOfLines(line > 0 ? qMax(1, int(room / line)) : 1);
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
        // A new title can change the button's width, and lookBtn hangs on the right edge of
        // collectBtn, so the layout is told to measure again.
        button->updateGeometry();
    }
}

void HomePhoneCardCell::setListDM(const InformListDM &listDM) {
    m_listDM = listDM;
    fillRow({listDM.img_url, listDM.title.isNull() ? listDM.name : listDM.title, listDM.remark,
             listDM.collect_num, listDM.read_num, listDM.create_time},
            true);
}
