#pragma once

#include "exhibition/ExhDetailsController.h"

namespace ui {
class Button;
}
class ExhListDetailHeaderView;

// The detail screen of a venue: its service page under a header with the save button and the
// address and public-transport rows, its follow-up links under the page, and a bottom bar
// that offers to call the venue.
class ExhListDetailsController : public ExhDetailsController {
    Q_OBJECT
public:
    explicit ExhListDetailsController(QObject *parent = nullptr);

    // Also keeps the venue's phone, e-mail and fax.
    void setDetailUrlDM(const InformDetailsDM &detailUrlDM) override;
    void actionContact();

    QString phoneStr() const { return m_phoneStr; }
    ExhListDetailHeaderView *detailView() const { return m_detailView; }
    ui::Button *contactBtn() const { return m_contactBtn; }

protected:
    void createUI() override;
    void fillHeader(const InformDetailsDM &detail) override;

private:
    QString m_phoneStr;
    QString m_emailStr;
    QString m_otherStr;
    ExhListDetailHeaderView *m_detailView = nullptr;
    ui::Button *m_contactBtn = nullptr;
};
