/*
 * Lays a category tag over the picture of the row it inherits and turns a recommended item into
 * that row's fields. The tag is made on first use, which is already in the constructor, so
 * setHomeLikeDM only changes its title and visibility.
 */
#include "home/HomeLikeOptionCell.h"

#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "kit/util/QZDateFormat.h"
#include "platform/ui/images/Image.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Font.h"

namespace {
constexpr qreal kTagLeft = 7;
constexpr qreal kTagTop = 5;
constexpr qreal kTagWidth = 70;
constexpr qreal kTagHeight = 30;
} // namespace

HomeLikeOptionCell::HomeLikeOptionCell(QWidget *parent)
    : HomePhoneCardCell(parent) {
    ui::AnchorLayout::make(tagBtn(), [&](ui::ConstraintMaker &m) {
        m.left().equalTo(contentView()).offset(kTagLeft);
        m.top().equalTo(contentView()).offset(kTagTop);
        m.width().equalTo(kTagWidth);
        m.height().equalTo(kTagHeight);
    });
}

ui::Button *HomeLikeOptionCell::tagBtn() {
    if (!m_tagBtn) {
        m_tagBtn = UIKitFactory::buttonWithTitle(
            QString(), Qt::white, Theme::medium(Theme::kTagFontSize), nullptr, {}, contentView());
        m_tagBtn->setObjectName(QStringLiteral("tagBtn"));
        m_tagBtn->setBackgroundImage(ui::Image::named(QStringLiteral("home_like_tag")));
        m_tagBtn->setContentHorizontalAlignment(Qt::AlignCenter);
        m_tagBtn->raise(); // over the picture's corner
    }
    return m_tagBtn;
}

// Missing and unreadable times both end as an empty string, so setHomeLikeDM can pass the result
// on without a check.
QString HomeLikeOptionCell::dayText(const QString &createTime) {
    if (createTime.isEmpty())
        return {};
    const QDateTime time = QZDateFormat::dateFormatFromString(createTime);
    if (!time.isValid())
        return {};
    return QZDateFormat::stringFormatFromDate(QZDateFormat::extractDate(time),
                                              QStringLiteral("yyyy-MM-dd"));
}

void HomeLikeOptionCell::setHomeLikeDM(const HomeLikeDM &dm) {
    m_homeLikeDM = dm;
    fillRow({dm.img_url, dm.title, dm.remark, dm.collect_num, dm.read_num, dayText(dm.create_time)},
            false);
    tagBtn()->setTitle(dm.cate_name);
    // Tests for null, not for empty: a category name that is present but has no characters keeps
    // the tag picture on show without a title.
    tagBtn()->setHidden(dm.cate_name.isNull());
}
