/*
 * Shows a venue's details above two tappable rows, one for the address and one for public
 * transport. The constructor builds the rows once before any details have arrived, and setDetailDM
 * builds them again from the reply. The area label sits under the name and is the view handed to
 * addActionViews, so it is created first.
 */
#include "exhibition/ExhListDetailHeaderView.h"

#include "app/shell/LocalizedText.h"
#include "kit/ui/AlertExtension.h"
#include "kit/ui/Theme.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

namespace {

constexpr int kAreaTop = 10;
constexpr qreal kAreaFontSize = 10;
constexpr int kTableHeight = 95;

// The venue's rows: separator to the left edge, larger and lighter detail text.
const QMarginsF kSeparatorInsets(0, 0, 15, 0);

} // namespace

ExhListDetailHeaderView::ExhListDetailHeaderView(QWidget *parent)
    : ExhActionHeaderView({kSeparatorInsets, Theme::quietText(), Theme::kBodyFontSize}, parent) {
    createUI();
}

void ExhListDetailHeaderView::createUI() {
    setupData();
    m_areaLabel = new ui::Label(this);
    m_areaLabel->setObjectName(QStringLiteral("areaLabel"));
    m_areaLabel->setTextColor(Theme::slateGrey());
    m_areaLabel->setFont(Theme::regular(kAreaFontSize));
    addSubview(m_areaLabel);
    addActionViews(m_areaLabel, kTableHeight);

    ui::AnchorLayout::make(m_areaLabel, [this](ui::ConstraintMaker &make) {
        make.left().equalTo(nameLabel());
        make.top().equalTo(ui::Anchor::bottom(nameLabel())).offset(kAreaTop);
    });
}

void ExhListDetailHeaderView::setupData() {
    auto traffic = itemArrow(LocalizedText(QStringLiteral("公共交通")), QString(),
                             QStringLiteral("exhibition_details_traffic"));
    // Captures only the header, so the tap shows the details held at that moment.
    traffic->cellClick = [this] { actionTraffic(); };
    setRows({addressRow(detailDM().address), traffic});
}

void ExhListDetailHeaderView::setDetailDM(const InformDetailsDM &detailDM) {
    fillCommon(detailDM);
    // An empty area leaves the label untouched instead of showing the caption with nothing after
    // it.
    if (!detailDM.area.isEmpty())
        m_areaLabel->setText(LocalizedLine(QStringLiteral("展馆面积"), detailDM.area));
    fillCollect(detailDM);
    // Comes after the fill calls because the address row is built from detailDM(), not from the
    // parameter.
    setupData();
}

// The transport text is the reply's `close` field, shown as the alert's message.
void ExhListDetailHeaderView::actionTraffic() {
    AlertExtension::showWithTitle(LocalizedText(QStringLiteral("附近交通")), detailDM().close,
                                  LocalizedText(QStringLiteral("确定")), {});
}
