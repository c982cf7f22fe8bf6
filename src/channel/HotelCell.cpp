/*
 * Supplies the picture and summary of a hotel row and leaves their placement to the base's
 * layOutBeside. Both views are made on first request by their getters, which the constructor
 * triggers through createUI, and fillOwnViews later refills them per item.
 */
#include "channel/HotelCell.h"

#include "platform/ui/images/ImageView.h"
#include "platform/ui/views/Label.h"

namespace {
constexpr qreal kImageRadius = 8;
// The summary has a fixed height and as many lines as it holds.
constexpr InformRowCell::BesideLayout kLayout{.pictureLeft = 15,
                                              .pictureTop = 20,
                                              .rightInset = 15,
                                              .lookGap = 16,
                                              .summaryHeight = 35,
                                              .summaryBottom = 0};
} // namespace

HotelCell::HotelCell(QWidget *parent)
    : ChannelItemCell(parent) {
    createUI();
}

ui::ImageView *HotelCell::iconImg() {
    if (!m_iconImg)
        m_iconImg = makePicture(QStringLiteral("iconImg"), kImageRadius);
    return m_iconImg;
}

ui::Label *HotelCell::contentLabel() {
    if (!m_contentLabel)
        m_contentLabel = makeSummary();
    return m_contentLabel;
}

void HotelCell::createUI() {
    // C++ doesn't fix which argument is evaluated first, so neither getter may rely on the other
    // having run.
    layOutBeside(iconImg(), contentLabel(), kLayout);
}

void HotelCell::fillOwnViews(const InformListDM &listDM) {
    iconImg()->setImageUrl(QUrl(listDM.img_url));
    contentLabel()->setText(listDM.remark);
}
