#include "account/AccPlatformInfoResp.h"
#include "account/AccountCountryAreaParam.h"
#include "account/AccountCountryAreaResponse.h"
#include "account/AccountSearchUnitView.h"
#include "account/ChangeAreaController.h"
#include "platform/model/RecordMapper.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/scrolling/RefreshHeader.h"
#include "platform/ui/views/TextField.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

TEST(AccountUnusedPieces, CountryListRecordsMapTheServiceReply) {
    const QJsonObject reply{
        {"success", true},
        {"data", QJsonObject{{"total_pages", 3},
                             {"now_num", 1},
                             {"page_num", 20},
                             {"is_prev", 0},
                             {"is_next", 1},
                             {"list", QJsonArray{QJsonObject{{"id", 86},
                                                             {"country", "中国"},
                                                             {"mobile_prefix", "86"},
                                                             {"area", "亚洲"}}}}}}};
    const auto response = model::RecordMapper::fromJson<AccountCountryAreaResponse>(reply);
    EXPECT_TRUE(response.success);
    EXPECT_EQ(response.data.total_pages, 3);
    EXPECT_EQ(response.data.is_next, 1);
    ASSERT_EQ(response.data.list.size(), 1);
    EXPECT_EQ(response.data.list[0].id, 86);
    EXPECT_EQ(response.data.list[0].country, QStringLiteral("中国"));
    EXPECT_EQ(response.data.list[0].mobile_prefix, QStringLiteral("86"));
    EXPECT_EQ(response.data.list[0].area, QStringLiteral("亚洲"));

    AccountCountryAreaParam param;
    param.start_page = 2;
    const QJsonObject form = model::RecordMapper::toJson(param);
    EXPECT_EQ(form.value("start_page").toInteger(), 2);
    EXPECT_EQ(form.value("pages").toInteger(), 20);

    const auto contact = model::RecordMapper::fromJson<AccPlatformInfoResp>(
        QJsonObject{{"data", QJsonObject{{"Tovrel_intel_tel", "020-12345678"},
                                         {"Tovrel_intel_email", "service@example.com"}}}});
    EXPECT_EQ(contact.data.Tovrel_intel_tel, QStringLiteral("020-12345678"));
    EXPECT_EQ(contact.data.Tovrel_intel_email, QStringLiteral("service@example.com"));
}

TEST(AccountUnusedPieces, SearchUnitViewShowsTheDefaultTablePlaceholder) {
    AccountSearchUnitView search(QRect(30, 0, 320, 44));
    // The app ships no default strings table, so the key itself shows.
    EXPECT_EQ(search.placeholder(), QStringLiteral("com_search_title"));
    // The view and the text field inside it must agree on the placeholder.
    EXPECT_EQ(search.tfSearch()->placeholder(), QStringLiteral("com_search_title"));
}

TEST(AccountUnusedPieces, ChangeAreaControllerBuildsItsTableOnlyWhenAsked) {
    ChangeAreaController screen;
    // Asking for the view loads it, yet the table stays null: this screen does not call createUI
    // on loading.
    screen.view();
    EXPECT_EQ(screen.tableView(), nullptr);

    screen.createUI();
    ui::TableView *table = screen.tableView();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->style(), ui::TableView::Style::Grouped);
    EXPECT_EQ(table->separatorStyle(), ui::TableView::SeparatorStyle::None);
    EXPECT_EQ(table->rowHeight(), 50);
    EXPECT_EQ(table->backgroundColor(), QColor(242, 242, 242));
    EXPECT_TRUE(table->isRegistered(ChangeAreaController::kCellId));
    ASSERT_NE(table->refreshHeader(), nullptr);
    // The header is already refreshing when createUI returns, without any event loop having run in
    // between.
    EXPECT_TRUE(table->refreshHeader()->isRefreshing());
    EXPECT_TRUE(table->refreshHeader()->isLastUpdatedTimeHidden());
}

} // namespace
