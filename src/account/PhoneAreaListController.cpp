/*
 * Feeds a table with countries that are filtered by a keyword and grouped by initial. The first
 * load and each change of the search text start a numbered run, which takes a copy of the source
 * list, builds new lists on a worker thread and posts them back to the main thread. There
 * showLists replaces the old lists and reloads the table, whose data source methods read only
 * these members. The country file is read until a run has delivered a source that is not empty;
 * later runs filter the stored one.
 */
#include "account/PhoneAreaListController.h"

#include "account/AccountLog.h"
#include "account/AccountSearchView.h"
#include "account/PhoneAreaCell.h"
#include "account/PhoneAreaHeadView.h"
#include "account/PhoneAreaList.h"
#include "account/PinyinSorter.h"
#include "app/session/AccountManager.h"
#include "kit/ui/HUDProgress.h"
#include "kit/ui/Theme.h"
#include "kit/util/ArrayGuard.h"
#include "platform/foundation/MainQueue.h"
#include "platform/model/RecordMapper.h"
#include "platform/ui/core/Screen.h"
#include "platform/ui/layout/AnchorLayout.h"
#include "platform/ui/lists/TableView.h"
#include "platform/ui/screens/NavigationItem.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/TextField.h"

#include <QFile>
#include <QJsonDocument>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr int kSearchX = 30;
// The field starts at 30 and is 55 narrower than the screen, which leaves 25 on its right: on a
// screen 375 wide it is 320 wide and ends at 350.
constexpr int kSearchWidthLess = 55;
constexpr int kSearchHeight = 44;
constexpr qreal kRowHeight = 50;
constexpr qreal kHeaderHeight = 30;
constexpr qreal kNoFooter = 0.01;
const QString kCellId = QStringLiteral("PhoneAreaCell");

} // namespace

PhoneAreaListController::~PhoneAreaListController() {
    qCDebug(lcAccount) << "country list released";
}

void PhoneAreaListController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    createUI();
    // Comes after createUI because the result is shown in the table made there. The null keyword
    // selects the whole list.
    loadListData(QString());
}

void PhoneAreaListController::createUI() {
    m_vSearch = new AccountSearchView(
        QRect(kSearchX, 0, ui::Screen::kWidth - kSearchWidthLess, kSearchHeight));
    QPointer<PhoneAreaListController> self(this);
    m_vSearch->shouldCancel = [self](ui::TextField *) {
        if (self)
            self->actionCancel();
    };
    m_vSearch->textChanged = [self](ui::TextField *field) {
        if (self)
            self->loadListData(field->text());
    };
    navigationItem()->setTitleView(m_vSearch);

    ui::View *root = view();
    m_tableView = new ui::TableView(ui::TableView::Style::Grouped, root);
    m_tableView->setObjectName(QStringLiteral("areaTable"));
    m_tableView->setBackgroundColor(Qt::transparent);
    m_tableView->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    m_tableView->setRowHeight(kRowHeight);
    m_tableView->setSectionIndexBackgroundColor(Qt::transparent);
    m_tableView->setSectionIndexColor(Theme::detailText());
    // cellForRow casts the dequeued cell without a check, so this identifier must stay registered
    // for PhoneAreaCell.
    m_tableView->registerClass<PhoneAreaCell>(kCellId);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    ui::AnchorLayout::make(m_tableView,
                           [root](ui::ConstraintMaker &make) { make.edges().equalTo(root); });
}

std::optional<QJsonObject> PhoneAreaListController::readLocalFileWithName(const QString &name) {
    QFile file(QStringLiteral(":/data/%1.json").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // A root that is an array is turned down as well, although it is valid JSON, because callers
    // look up fields by name.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// Static and fed by value, so a worker thread can run it without touching the controller's
// members.
PhoneAreaListController::Lists PhoneAreaListController::buildLists(QList<PhoneAreaDM> source,
                                                                   const QString &keyword,
                                                                   bool english) {
    Lists lists;
    if (source.isEmpty()) {
        const QString name =
            english ? QStringLiteral("phoneCodeEn") : QStringLiteral("phoneCodeZh");
        // When the file can't be read, the source stays empty and so do all the lists. The
        // controller then still holds no source, and its next load tries the file again.
        if (const std::optional<QJsonObject> object = readLocalFileWithName(name))
            source = model::RecordMapper::fromJson<PhoneAreaList>(*object).data;
        else
            qCWarning(lcAccount) << "country list" << name << "is missing or not JSON";
    }
    if (keyword.isEmpty()) {
        lists.shown = source;
    } else {
        // The const view keeps the loop from detaching the list, which may share its data with the
        // controller's copy.
        for (const PhoneAreaDM &area : std::as_const(source)) {
            if (area.countryName.contains(keyword, Qt::CaseSensitive))
                lists.shown.append(area);
        }
    }
    // Grouping follows the filter, so the side index has only letters with a match: of France,
    // Japan and Peru, the keyword "an" leaves the titles F and J.
    auto groups =
        PinyinSorter::group(lists.shown, [](const PhoneAreaDM &area) { return area.countryName; });
    lists.titles = std::move(groups.titles);
    lists.groups = std::move(groups.items);
    lists.source = std::move(source);
    return lists;
}

void PhoneAreaListController::loadListData(const QString &keyword) {
    // The spinner is shown only while there is no source yet; later searches work on the list in
    // memory and show none.
    if (m_srcData.isEmpty())
        HUDProgress::showIndicatorWithText(view(), QString());
    // Runs count from 1 while m_shownRun starts at 0, so isLoading is true from here until this
    // run's lists arrive.
    const quint64 run = ++m_startedRun;
    const QList<PhoneAreaDM> source = m_srcData;
    // The language flag is read here: the account record belongs to the main thread.
    const bool english = AccountManager::shared().account().is_en == 1;
    QPointer<PhoneAreaListController> self(this);
    (void)QtConcurrent::run([self, run, source, keyword, english] {
        Lists lists = buildLists(source, keyword, english);
        // The controller is checked and used only inside the posted call, on the main thread,
        // since it may be destroyed while the worker is still building.
        platform::MainQueue::async(nullptr, [self, run, lists = std::move(lists)]() mutable {
            if (self)
                self->showLists(run, std::move(lists));
        });
    });
}

void PhoneAreaListController::showLists(quint64 run, Lists lists) {
    // A run that ends after a later one was shown is stale: the field has moved on.
    if (run < m_shownRun)
        return;
    m_shownRun = run;
    // The first source that is not empty is kept for the controller's lifetime, so a later change
    // of the language flag does not reload it.
    if (m_srcData.isEmpty())
        m_srcData = std::move(lists.source);
    m_listData = std::move(lists.shown);
    m_arrPinyin = std::move(lists.titles);
    m_arrSort = std::move(lists.groups);
    // The table asks for sections, rows and titles again, so all the lists must be in place before
    // this call.
    m_tableView->reloadData();
    // With run 3 started and run 2 just shown, the spinner stays until the newest run is in.
    if (!isLoading())
        HUDProgress::dismissHUD(view());
}

// The pointer leads into m_arrSort and is valid only until showLists replaces the groups, so it
// must not be stored.
const QList<PhoneAreaDM> *PhoneAreaListController::groupAt(int section) const {
    return ArrayGuard::objectAtIndex(m_arrSort, section);
}

// Returns a copy, which a caller can keep across a reload.
std::optional<PhoneAreaDM> PhoneAreaListController::areaAt(const ui::IndexPath &indexPath) const {
    if (const QList<PhoneAreaDM> *group = groupAt(indexPath.section)) {
        if (const PhoneAreaDM *area = ArrayGuard::objectAtIndex(*group, indexPath.row))
            return *area;
    }
    return std::nullopt;
}

int PhoneAreaListController::numberOfSections(ui::TableView *) {
    return int(m_arrSort.size());
}

int PhoneAreaListController::numberOfRows(ui::TableView *, int section) {
    const QList<PhoneAreaDM> *group = groupAt(section);
    return group ? int(group->size()) : 0;
}

ui::TableViewCell *PhoneAreaListController::cellForRow(ui::TableView *table,
                                                       const ui::IndexPath &indexPath) {
    auto *cell = static_cast<PhoneAreaCell *>(table->dequeueReusableCell(kCellId));
    if (const std::optional<PhoneAreaDM> area = areaAt(indexPath))
        cell->setDmArea(*area);
    return cell;
}

QStringList PhoneAreaListController::sectionIndexTitles(ui::TableView *) {
    // There is one title per group in the same order, so a title's position is also its section
    // number.
    return m_arrPinyin;
}

double PhoneAreaListController::heightForHeader(ui::TableView *, int) {
    return kHeaderHeight;
}

double PhoneAreaListController::heightForFooter(ui::TableView *, int) {
    return kNoFooter;
}

QWidget *PhoneAreaListController::viewForHeader(ui::TableView *table, int section) {
    // Grows the list up to the asked section: the first request for section 3 adds four empty
    // slots, 0 to 3.
    while (m_headers.size() <= section)
        m_headers.append(nullptr);
    // The table is the header's parent and may delete it; the QPointer then reads null and a new
    // header is made.
    if (!m_headers[section])
        m_headers[section] = new PhoneAreaHeadView(table);
    // Set on each request because a search can turn section 0 from "A" into "F". A section beyond
    // the titles gets an empty text.
    m_headers[section]->setContent(m_arrPinyin.value(section));
    return m_headers[section];
}
