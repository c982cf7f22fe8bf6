#pragma once

#include "app/content/InformExpendDM.h"
#include "support/AccountServiceTest.h"
#include "support/UiServiceScreenTest.h"

namespace testsupport {

// The card screens on the kit's navigation stack over a plain screen, with the sample service and
// the account session.
class CardScreenTest : public ScreenStackTest<AccountServiceTest> {
protected:
    static inline const QString kCategoriesPath =
        QStringLiteral("information/information-category-api/index");
    static inline const QString kCardsPath = QStringLiteral("information/expense-api/index");
    static inline const QString kClaimPath = QStringLiteral("information/expense-api/add-collect");
    static inline const QString kRemovePath = QStringLiteral("information/expense-api/del-collect");
    static inline const QString kInfoPath = QStringLiteral("information/expense-api/info");

    // 13800138000 holds the cards 1, 6 (expired) and 12 (expired).
    void signIn() { logInSampleAccount(); }
    static bool hudShown(const QWidget *view) { return ui::Hud::forView(view) != nullptr; }
    // The card services fail with no data at all.
    void failPath(const QString &path, const QString &errmsg) {
        ServiceTest::failPath(path, errmsg, QJsonValue::Null);
    }
    // Answers the card list with `count` cards numbered from 1.
    void serveCards(int count) {
        service.setOverride(
            kCardsPath, [count](const sample::RecordedRequest &) -> std::optional<sample::Answer> {
                QByteArray list;
                for (int i = 1; i <= count; ++i) {
                    if (i > 1)
                        list += ',';
                    list += QStringLiteral(R"({"id":"%1","name":"卡%1","end_time":"2030-12-31",)"
                                           R"("phone":"020-1234","address":"路%1号"})")
                                .arg(i)
                                .toUtf8();
                }
                return sample::Answer{
                    200,
                    R"({"errcode":0,"errmsg":"","data":{"total_pages":9,"list":[)" + list + "]}}",
                    "application/json"};
            });
    }
    static QStringList names(const QList<InformExpendDM> &cards) {
        QStringList out;
        for (const InformExpendDM &card : cards)
            out << card.name;
        return out;
    }
};

} // namespace testsupport
