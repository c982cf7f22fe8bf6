/*
 * Checks the header row of the area list by its exact geometry and texts, and separately the
 * mapping of district records from JSON and of the request parameters to JSON. Neither test needs
 * a service or a window.
 */
#include "profile/MoreAreaHeaderCell.h"
#include "platform/model/RecordMapper.h"
#include "platform/ui/views/Label.h"
#include "profile/MoreAreaParam.h"
#include "profile/MoreAreaResponse.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

TEST(MoreAreaHeaderCell, BuildsItsRowWithBandsAboveAndBelow) {
    MoreAreaHeaderCell cell;
    cell.resize(375, 64);
    cell.layoutIfNeeded();

    EXPECT_EQ(cell.nowLabel()->text(), QStringLiteral("当前位置"));
    EXPECT_EQ(cell.nowLabel()->geometry().left(), 15);
    const QRect now = cell.nowLabel()->geometry();
    // The bands cover 0 to 10 and 54 to 64, so the row between them is centred at 32. Half a pixel
    // is allowed because an odd label height cannot be centred on whole pixels.
    EXPECT_NEAR(now.top() + now.height() / 2.0, 32, 0.5);
    EXPECT_EQ(cell.nowLabel()->parentWidget(), &cell);
    EXPECT_TRUE(cell.addressLabel()->text().isEmpty());
    // QRect::right() is left + width - 1, hence the 1 added to get the true edge, 15 short of the
    // cell's width.
    EXPECT_EQ(cell.addressLabel()->geometry().right() + 1, 375 - 15);
    EXPECT_EQ(cell.topView()->geometry(), QRect(0, 0, 375, 10));
    EXPECT_EQ(cell.lineView()->geometry(), QRect(0, 54, 375, 10));
    EXPECT_EQ(cell.lineView()->backgroundColor(), QColor(242, 242, 242));

    MorePersonalDM user;
    user.nickname = QStringLiteral("小明");
    // The record has a nickname but no address, so the address label must stay empty.
    cell.setUserInfoDM(user);
    EXPECT_EQ(cell.userInfoDM().nickname, QStringLiteral("小明"));
    EXPECT_TRUE(cell.addressLabel()->text().isEmpty());
}

TEST(MoreAreaHeaderCell, DistrictRecordsMapTheirReply) {
    const auto response = model::RecordMapper::fromJson<MoreAreaResponse>(QJsonObject{
        {"success", true},
        {"data", QJsonArray{QJsonObject{{"id", 440100},
                                        {"name", "广州"},
                                        {"level", 2},
                                        {"upid", 440000},
                                        {"c_list", QJsonArray{QJsonObject{{"id", 440106}}}},
                                        {"d_list", QJsonArray{}}}}}});
    EXPECT_TRUE(response.success);
    ASSERT_EQ(response.data.size(), 1);
    const MoreAreaDM &area = response.data[0];
    EXPECT_EQ(area.id, 440100);
    EXPECT_EQ(area.name, QStringLiteral("广州"));
    EXPECT_EQ(area.level, 2);
    EXPECT_EQ(area.upid, 440000);
    ASSERT_EQ(area.c_list.size(), 1);
    // The nested districts stay raw JSON values and are not mapped to records, so the caller
    // unpacks them.
    EXPECT_EQ(area.c_list[0].toObject().value("id").toInteger(), 440106);
    EXPECT_TRUE(area.d_list.isEmpty());

    MoreAreaParam param;
    param.upid = 440000;
    param.data_type = 1;
    const QJsonObject form = model::RecordMapper::toJson(param);
    EXPECT_EQ(form.value("upid").toInteger(), 440000);
    EXPECT_EQ(form.value("data_type").toInteger(), 1);
}

} // namespace
