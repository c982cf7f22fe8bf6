/*
 * Checks a row of radio buttons built from titles: its spacing, its single choice, and how a
 * choice reaches both a delegate and a block. The fixture attaches a recording listener and a
 * recording block before any titles are set. Setting titles already selects a button and tells
 * both, so tests about a later choice clear the records or look at the last entry.
 */
#include "kit/widgets/QZRadioView.h"
#include "kit/widgets/ComRadioButtonDelegate.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/screens/Window.h"
#include "support/UiTestSupport.h"

using namespace testsupport;

namespace {

class Listener : public ComRadioButtonDelegate {
public:
    QList<qint64> indexes;
    void radioViewDidSelectAtIndex(QZRadioView *, qint64 index) override { indexes.append(index); }
};

class QZRadioViewTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        row = new QZRadioView(window.get());
        row->setGeometry(15, 200, 345, 30);
        row->show();
        row->setDelegate(&listener);
        row->setSelectRadio([this](qint64 i, const QString &t) { picks.append({i, t}); });
    }
    // Gives a list rather than one index, so that no button checked, or two at once, would show up
    // as a mismatch.
    QList<int> checked() const {
        QList<int> out;
        const auto buttons = row->buttons();
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons.at(i)->isChecked())
                out.append(i);
        }
        return out;
    }
    QZRadioView *row = nullptr;
    Listener listener;
    QList<std::pair<qint64, QString>> picks;
};

const QStringList kTitles{QStringLiteral("男"), QStringLiteral("女"), QStringLiteral("保密")};

TEST_F(QZRadioViewTest, TitlesBuildARowTwentyApartWithTheFirstSelected) {
    row->setTitles(kTitles);
    // The anchors are resolved by hand, because the positions are read right after.
    ui::AnchorLayout::layoutChildren(row);
    const auto buttons = row->buttons();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons.at(0)->x(), 0);
    // QRect::right() is x + width - 1, hence the 1 added before the gap of 20.
    EXPECT_EQ(buttons.at(1)->x(), buttons.at(0)->geometry().right() + 1 + 20);
    EXPECT_EQ(buttons.at(2)->x(), buttons.at(1)->geometry().right() + 1 + 20);
    EXPECT_EQ(checked(), QList<int>{0});
    EXPECT_EQ(listener.indexes, QList<qint64>{0});
    EXPECT_EQ(picks.last(), std::make_pair(qint64(0), QStringLiteral("男")));
}

TEST_F(QZRadioViewTest, SelectingAnIndexTellsDelegateAndBlock) {
    row->setTitles(kTitles);
    listener.indexes.clear();
    picks.clear();
    row->setCurIndex(2);
    EXPECT_EQ(checked(), QList<int>{2});
    EXPECT_EQ(listener.indexes, QList<qint64>{2});
    EXPECT_EQ(picks, (QList<std::pair<qint64, QString>>{{2, QStringLiteral("保密")}}));
    // The buttons need their places before a tap can hit the second one.
    ui::AnchorLayout::layoutChildren(row);
    tap(row->buttons().at(1));
    EXPECT_EQ(checked(), QList<int>{1});
    EXPECT_EQ(row->curIndex(), 1);
    EXPECT_EQ(picks.last(), std::make_pair(qint64(1), QStringLiteral("女")));
}

// Index 7 is past the three titles. The block is still called, with 7 and a null string, while
// button 1 stays checked.
TEST_F(QZRadioViewTest, AnIndexOutsideGivesANullTitleAndKeepsTheChoice) {
    row->setTitles(kTitles);
    row->setCurIndex(1);
    row->setCurIndex(7);
    EXPECT_EQ(checked(), QList<int>{1}) << "nothing new is selected";
    EXPECT_EQ(picks.last().first, 7);
    EXPECT_TRUE(picks.last().second.isNull());
}

TEST_F(QZRadioViewTest, ARebuildReplacesTheWholeRowAndKeepsTheIndex) {
    row->setTitles(kTitles);
    row->setCurIndex(1);
    row->setTitles({QStringLiteral("是"), QStringLiteral("否")});
    // Buttons of the first row whose deletion was put off would still be found as children, so
    // they are let go before the count.
    releasePending();
    EXPECT_EQ(row->findChildren<ui::RadioButton *>().size(), 2);
    EXPECT_EQ(checked(), QList<int>{1});
    // The index 1 is kept and told again, now with the title from the new list.
    EXPECT_EQ(picks.last(), std::make_pair(qint64(1), QStringLiteral("否")));
}

// A delegate that is a QObject and goes away before the row is not told any more.
TEST_F(QZRadioViewTest, ADelegateThatWentAwayIsNotTold) {
    struct ObjectListener : QObject, ComRadioButtonDelegate {
        // Points to a counter outside the listener, so that it can still be read once the listener
        // is gone.
        int *told = nullptr;
        void radioViewDidSelectAtIndex(QZRadioView *, qint64) override { ++*told; }
    };
    int told = 0;
    auto owner = std::make_unique<ObjectListener>();
    owner->told = &told;
    row->setDelegate(owner.get());
    row->setTitles(kTitles);
    EXPECT_EQ(told, 1);
    owner.reset();
    // The row has to notice by itself that its delegate was destroyed: the choice still moves to
    // 2, and the counter stays at 1.
    row->setCurIndex(2);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(checked(), QList<int>{2});
}

} // namespace
