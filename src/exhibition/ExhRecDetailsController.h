#pragma once

#include "exhibition/ExhDetailsController.h"

class ExhRecDetailHeaderView;

// The detail screen of one exhibition: its service page under a header with the save button
// and the address, website and organiser rows, its follow-up links under the page.
class ExhRecDetailsController : public ExhDetailsController {
    Q_OBJECT
public:
    explicit ExhRecDetailsController(QObject *parent = nullptr);

    ExhRecDetailHeaderView *detailView() const { return m_detailView; }

protected:
    void createUI() override;
    void fillHeader(const InformDetailsDM &detail) override;

private:
    ExhRecDetailHeaderView *m_detailView = nullptr;
};
