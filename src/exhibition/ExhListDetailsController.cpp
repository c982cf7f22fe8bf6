/*
 * Adds a venue header and a contact bar to the shared detail screen. createUI places both on the
 * page, fillHeader passes the details on to the header, and setDetailUrlDM keeps the phone number
 * that actionContact later offers.
 */
#include "exhibition/ExhListDetailsController.h"

#include "app/components/PhoneCall.h"
#include "app/shell/LocalizedText.h"
#include "exhibition/ExhListDetailHeaderView.h"
#include "kit/ui/AlertExtension.h"
#include "kit/ui/Theme.h"
#include "kit/ui/UIKitFactory.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Font.h"

#include <QPointer>

ExhListDetailsController::ExhListDetailsController(QObject *parent)
    : ExhDetailsController(ExhListDetailHeaderView::kHeight, parent) {}

void ExhListDetailsController::createUI() {
    // The base call builds the page. addHeader and page() below need it, as the page pointer is
    // null until then.
    ExhDetailsController::createUI();
    m_detailView = addHeader<ExhListDetailHeaderView>();

    m_contactBtn = UIKitFactory::buttonWithTitle(
        LocalizedText(QStringLiteral("联系展馆")), Qt::white, Theme::regular(Theme::kTitleFontSize),
        this, [this] { actionContact(); }, page());
    m_contactBtn->setObjectName(QStringLiteral("contactBtn"));
    m_contactBtn->setBackgroundColor(Theme::accent());
    page()->setBottomBar(m_contactBtn);
}

void ExhListDetailsController::fillHeader(const InformDetailsDM &detail) {
    m_detailView->setDetailDM(detail);
}

void ExhListDetailsController::setDetailUrlDM(const InformDetailsDM &detailUrlDM) {
    ExhDetailsController::setDetailUrlDM(detailUrlDM);
    m_phoneStr = detailUrlDM.phone;
    m_emailStr = detailUrlDM.email;
    m_otherStr = detailUrlDM.fax;
}

// Close is placed first so that its index stays 0 with or without a number. With one, the titles
// are close and number, and index 1 calls; without one, no title has index 1.
void ExhListDetailsController::actionContact() {
    QStringList titles{LocalizedText(QStringLiteral("关闭"))};
    // Without a number there is nothing to call.
    if (!m_phoneStr.isEmpty())
        titles << m_phoneStr;
    // The choice arrives later, when the screen may already be gone; the guarded pointer then
    // reads as null and the choice is ignored.
    QPointer<ExhListDetailsController> self(this);
    AlertExtension::showWithStyle(AlertExtension::Style::ActionSheet, QString(), QString(), titles,
                                  {1, 2}, [self](int index, const QString &) {
                                      if (self && index == 1)
                                          PhoneCall::call(self->m_phoneStr, self->view());
                                  });
}
