#include "channel/ChannelItemCell.h"

#include "kit/ui/UIKitFactory.h"
#include "kit/util/QZDateFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

namespace {
constexpr qreal kIconShift = -10;
const QColor kTitleColor = ui::Color::rgb(51, 51, 51);
const QColor kButtonColor = ui::Color::rgb(130, 136, 149);
const QString kDayPattern = QStringLiteral("yyyy-MM-dd");
} // namespace

ChannelItemCell::ChannelItemCell(QWidget *parent)
    : ui::TableViewCell(parent) {}

ui::Label *ChannelItemCell::titleLabel() {
    if (!m_titleLabel) {
        m_titleLabel = UIKitFactory::labelWithText(
            QString(), kTitleColor, ui::Font::named(QStringLiteral("PingFangSC-Semibold"), 14),
            contentView());
        m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
        m_titleLabel->setNumberOfLines(1);
    }
    return m_titleLabel;
}

ui::Button *ChannelItemCell::iconButton(const QString &image, const QString &name) {
    ui::Button *button = UIKitFactory::buttonWithImage(
        image, QString(), this, [this] { actionTime(); }, contentView());
    button->setObjectName(name);
    button->setTitleColor(kButtonColor);
    button->setTitleFont(ui::Font::named(QStringLiteral("PingFangSC-Regular"), 10));
    button->setImageEdgeInsets(QMarginsF(kIconShift, 0, 0, 0));
    return button;
}

ui::Button *ChannelItemCell::timeBtn() {
    if (!m_timeBtn)
        m_timeBtn =
            iconButton(QStringLiteral("exhibition_details_time"), QStringLiteral("timeBtn"));
    return m_timeBtn;
}

ui::Button *ChannelItemCell::collectBtn() {
    if (!m_collectBtn)
        m_collectBtn =
            iconButton(QStringLiteral("exhibition_details_collect"), QStringLiteral("collectBtn"));
    return m_collectBtn;
}

ui::Button *ChannelItemCell::lookBtn() {
    if (!m_lookBtn)
        m_lookBtn =
            iconButton(QStringLiteral("exhibition_details_look"), QStringLiteral("lookBtn"));
    return m_lookBtn;
}

QString ChannelItemCell::dayText(const QString &createTime) {
    const QDateTime time = QZDateFormat::dateFormatFromString(createTime);
    if (!time.isValid())
        return createTime;
    return QZDateFormat::stringFormatFromDate(QZDateFormat::extractDate(time), kDayPattern);
}

void ChannelItemCell::setListDM(const InformListDM &listDM) {
    m_listDM = listDM;
    fillOwnViews(listDM);
    titleLabel()->setText(listDM.title);
    timeBtn()->setTitle(dayText(listDM.create_time));
    collectBtn()->setTitle(listDM.collect_num);
    lookBtn()->setTitle(listDM.read_num);
    for (ui::Button *button : {timeBtn(), collectBtn(), lookBtn()})
        button->updateGeometry();
}
