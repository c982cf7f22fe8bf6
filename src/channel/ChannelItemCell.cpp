/*
 * Fills a channel row from a list item, with a hook for the views a subclass adds.
 */
#include "channel/ChannelItemCell.h"

#include "kit/util/QZDateFormat.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"

namespace {
const QString kDayPattern = QStringLiteral("yyyy-MM-dd");
} // namespace

ChannelItemCell::ChannelItemCell(QWidget *parent)
    : InformRowCell(parent) {}

QString ChannelItemCell::dayText(const QString &createTime) {
    const QDateTime time = QZDateFormat::dateFormatFromString(createTime);
    if (!time.isValid())
        return createTime;
    return QZDateFormat::stringFormatFromDate(QZDateFormat::extractDate(time), kDayPattern);
}

void ChannelItemCell::setListDM(const InformListDM &listDM) {
    m_listDM = listDM;
    // m_listDM is already set, so an override may read listDM() too; the title and buttons are
    // written afterwards and win.
    fillOwnViews(listDM);
    titleLabel()->setText(listDM.title);
    timeBtn()->setTitle(dayText(listDM.create_time));
    collectBtn()->setTitle(listDM.collect_num);
    lookBtn()->setTitle(listDM.read_num);
    // The new titles may need other widths, so the layout is told to measure the buttons again.
    for (ui::Button *button : {timeBtn(), collectBtn(), lookBtn()})
        button->updateGeometry();
}
