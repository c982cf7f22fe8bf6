/*
 * Shows an exhibition's details, with its dates on a small button, above rows for the address, the
 * website and the organiser. The constructor builds the rows while the address is still empty, and
 * setDetailDM fills the fields and builds them again. Taps on the website and organiser rows lead
 * to actionWebsite and actionContact, which look up the stored values only when they need them.
 */
#include "exhibition/ExhRecDetailHeaderView.h"

#include "app/components/PhoneCall.h"
#include "app/components/WebDetailPage.h"
#include "app/shell/LocalizedText.h"
#include "kit/ui/AlertExtension.h"
#include "kit/ui/Theme.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"

namespace {

constexpr int kTextInset = 20;
constexpr int kTimeTop = 11;
constexpr int kTableHeight = 160;

// The exhibition's rows: separator inset on both sides, detail text like the titles.
const QMarginsF kSeparatorInsets(15, 0, 15, 0);

} // namespace

ExhRecDetailHeaderView::ExhRecDetailHeaderView(QWidget *parent)
    : ExhActionHeaderView({kSeparatorInsets, Theme::detailText(), Theme::kDetailFontSize}, parent) {
    createUI();
}

void ExhRecDetailHeaderView::createUI() {
    setupData();
    // Created before addActionViews, which takes it as an argument; a null pointer would be passed
    // otherwise.
    m_timeBtn = smallButton(QStringLiteral("exhibition_details_time"), QStringLiteral("timeBtn"));
    addActionViews(m_timeBtn, kTableHeight);

    ui::AnchorLayout::make(m_timeBtn, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(this).offset(kTextInset);
        make.top().equalTo(ui::Anchor::bottom(nameLabel())).offset(kTimeTop);
    });
}

// Replaces the whole set of rows. Only the address row depends on the reply; the other two have
// fixed titles and empty detail text, and their callbacks capture just the header.
void ExhRecDetailHeaderView::setupData() {
    auto website = itemArrow(LocalizedText(QStringLiteral("展会官网")), QString(),
                             QStringLiteral("exhibition_details_website"));
    website->cellClick = [this] { actionWebsite(); };
    auto contact = itemArrow(LocalizedText(QStringLiteral("联系主办方")), QString(),
                             QStringLiteral("exhibition_details_contact"));
    contact->cellClick = [this] { actionContact(); };
    setRows({addressRow(m_addressStr), website, contact});
}

void ExhRecDetailHeaderView::setDetailDM(const InformDetailsDM &detailDM) {
    fillCommon(detailDM);
    // Both values go in with one call, so a percent sign inside the first is not taken for a
    // placeholder. Times of 05.01 and 05.04 give 05.01-05.04; the hyphen stays even if one of them
    // is empty.
    m_timeBtn->setTitle(QStringLiteral("%1-%2").arg(detailDM.start_time, detailDM.end_time));
    // Must be set before setupData below, which builds the address row from this field.
    m_addressStr = detailDM.address;
    fillCollect(detailDM);
    setupData();
    // These three can follow setupData because no row holds a copy of them; the contact sheet
    // reads them when an entry is chosen.
    m_phoneStr = detailDM.phone;
    m_emailStr = detailDM.email;
    m_otherStr = detailDM.fax;
}

void ExhRecDetailHeaderView::actionWebsite() {
    const QString site = detailDM().wsb_url;
    // With no website the user gets a notice and nothing is opened; otherwise the link is passed
    // on as it stands.
    if (site.isEmpty()) {
        AlertExtension::showWithTitle(LocalizedText(QStringLiteral("提示")),
                                      LocalizedText(QStringLiteral("暂无配置官网")),
                                      LocalizedText(QStringLiteral("确定")), {});
        return;
    }
    WebDetailPage::openLink(site);
}

// The switch depends on the order of the titles: 0 calls, 1 shows the fax, 2 shows the e-mail and
// 3, close, falls to the default. Moving or adding a title means changing the cases too.
void ExhRecDetailHeaderView::actionContact() {
    QPointer<ExhRecDetailHeaderView> self(this);
    AlertExtension::showWithStyle(
        AlertExtension::Style::ActionSheet, QString(), QString(),
        {LocalizedText(QStringLiteral("拨打电话")), LocalizedText(QStringLiteral("传真")),
         LocalizedText(QStringLiteral("电子邮箱")), LocalizedText(QStringLiteral("关闭"))},
        {0, 0, 0, 1}, [self](int index, const QString &) {
            // The header may be destroyed while the sheet is open, so its fields are read only
            // after this test.
            if (!self)
                return;
            switch (index) {
            case 0:
                PhoneCall::call(self->m_phoneStr, self);
                break;
            case 1:
                // The fax number is kept in m_otherStr. Like the e-mail address, it is only
                // displayed, and the alert appears even when the value is empty.
                AlertExtension::showWithTitle(LocalizedText(QStringLiteral("传真")),
                                              self->m_otherStr,
                                              LocalizedText(QStringLiteral("确定")), {});
                break;
            case 2:
                AlertExtension::showWithTitle(LocalizedText(QStringLiteral("邮箱")),
                                              self->m_emailStr,
                                              LocalizedText(QStringLiteral("确定")), {});
                break;
            default:
                break;
            }
        });
}
