/*
 * Lays out a table as a stack of sections and asks for cells just for the rows in view.
 * rebuildGeometry gets counts and heights from the data source and delegate and stores running y
 * positions in m_sections; layoutContent, the rect methods and hit testing read those positions
 * and ask for no heights. reloadData rebuilds headers and footers, then the geometry, the
 * selection and the index titles, and ends in layoutContent. Changed counts or heights therefore
 * need a reload before they show. m_layingOut keeps layoutContent from running inside itself or
 * inside rebuildGeometry.
 */
#include "platform/ui/lists/TableView.h"

#include "platform/ui/core/Screen.h"
#include "platform/ui/core/UiLog.h"
#include "platform/ui/lists/TableViewCell.h"
#include "platform/ui/lists/TableViewDataSource.h"
#include "platform/ui/lists/TableViewDelegate.h"
#include "platform/ui/views/Color.h"
#include "platform/ui/views/Font.h"
#include "platform/ui/views/Label.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace ui {
namespace {

const QColor kPlainBackground(Qt::white);
const QColor kGroupedBackground(242, 242, 247);
const QColor kPlainHeaderBackground(247, 247, 247);
const QColor kHeaderTextColor(109, 109, 114);
constexpr qreal kHeaderFontSize = 13;
constexpr int kTitleInset = Screen::kSideInset;
constexpr int kIndexBarWidth = 16;
constexpr int kIndexLineHeight = 14;
constexpr qreal kIndexFontSize = 11;

// The letters at the right edge; a press or a drag over them picks a title.
class SectionIndexBar : public View {
public:
    explicit SectionIndexBar(QWidget *parent)
        : View(parent) {
        setObjectName(QStringLiteral("sectionIndex"));
    }
    QStringList titles;
    QColor color = Color::tint();
    std::function<void(int)> picked;

protected:
    void paintContent(QPainter &p) override {
        p.setFont(Font::boldSystem(kIndexFontSize));
        p.setPen(color);
        const qreal line = titles.isEmpty() ? 0 : qreal(height()) / titles.size();
        for (int i = 0; i < titles.size(); ++i)
            p.drawText(QRectF(0, i * line, width(), line), Qt::AlignCenter, titles[i]);
    }
    void mousePressEvent(QMouseEvent *e) override {
        e->accept();
        pick(e->position().y());
    }
    void mouseMoveEvent(QMouseEvent *e) override {
        e->accept();
        if (e->buttons() & Qt::LeftButton)
            pick(e->position().y());
    }
    void mouseReleaseEvent(QMouseEvent *e) override { e->accept(); }

private:
    void pick(qreal y) {
        if (titles.isEmpty() || height() <= 0)
            return;
        // Scales y to a title index and clamps it, as a drag can leave the bar: with 26 titles in
        // 364 pixels, y = 100 gives int(7.14) = 7, and a y past the end gives 25.
        const int i = qBound(0, int(y * titles.size() / height()), int(titles.size()) - 1);
        if (i == m_last)
            return;
        m_last = i;
        if (picked)
            picked(i);
        m_last = -1;
    }
    int m_last = -1;
};

// The default header or footer for a section title.
class TitleView : public View {
public:
    TitleView(const QString &title, bool plainHeader, QWidget *parent)
        : View(parent)
        , m_label(new Label(this)) {
        m_label->setText(title);
        m_label->setFont(Font::system(kHeaderFontSize));
        m_label->setTextColor(kHeaderTextColor);
        m_label->setNumberOfLines(0);
        if (plainHeader)
            setBackgroundColor(kPlainHeaderBackground);
    }

protected:
    void layoutSubviews() override {
        m_label->setGeometry(kTitleInset, 0, qMax(0, width() - 2 * kTitleInset), height());
    }

private:
    Label *m_label;
};

// The cast is unchecked: pass only m_indexBar, which the constructor creates as a SectionIndexBar.
SectionIndexBar *indexBarOf(View *v) {
    return static_cast<SectionIndexBar *>(v);
}

} // namespace

TableView::TableView(Style style, QWidget *parent)
    : CellListView(parent)
    , m_style(style)
    , m_indexBar(new SectionIndexBar(this)) {
    setBackgroundColor(style == Style::Plain ? kPlainBackground : kGroupedBackground);
    setAlwaysBounceVertical(true);
    m_indexBar->hide();
    indexBarOf(m_indexBar)->picked = [this](int index) {
        if (!m_dataSource)
            return;
        const QStringList titles = indexBarOf(m_indexBar)->titles;
        const int section =
            m_dataSource->sectionForSectionIndexTitle(this, titles.value(index), index);
        scrollToSection(section, false);
    };
    connect(this, &ScrollView::willBeginDragging, this, &TableView::endEditing);
}

TableView::~TableView() = default;

void TableView::setDelegate(TableViewDelegate *delegate) {
    m_delegate = delegate;
    setScrollDelegate(delegate);
}

void TableView::registerClass(const QString &identifier, CellFactory factory) {
    registerCellFactory(identifier,
                        [factory = std::move(factory)](QWidget *parent) -> ReusableCell * {
                            return factory(parent);
                        });
}

TableViewCell *TableView::dequeueReusableCell(const QString &identifier) {
    return static_cast<TableViewCell *>(dequeueCell(identifier));
}

// Takes the view over: a replaced one is deleted. The height is read here and stored, so after
// resizing the view, call this again with it; the same view is then kept and just measured anew.
void TableView::setTableHeaderView(QWidget *view) {
    if (m_tableHeader && m_tableHeader != view)
        m_tableHeader->deleteLater();
    m_tableHeader = view;
    m_tableHeaderHeight = view ? view->height() : 0;
    if (view)
        addContentSubview(view, QRectF(0, 0, width(), m_tableHeaderHeight));
    rebuildGeometry();
    layoutContent();
}

void TableView::setTableFooterView(QWidget *view) {
    if (m_tableFooter && m_tableFooter != view)
        m_tableFooter->deleteLater();
    m_tableFooter = view;
    m_tableFooterHeight = view ? view->height() : 0;
    if (view)
        addContentSubview(view, QRectF(0, 0, width(), m_tableFooterHeight));
    rebuildGeometry();
    layoutContent();
}

int TableView::numberOfRows(int section) const {
    if (section < 0 || section >= numberOfSections())
        return 0;
    return int(m_sections[section].rows.size()) - 1;
}

// The first answer that applies wins: the delegate's height if it is not negative, the fixed title
// height when there is both a view and a title, the view's size hint, then the table's default. An
// explicit 0 from the delegate counts as an answer.
qreal TableView::resolvedHeight(bool header, int section, QWidget *view,
                                const QString &title) const {
    auto *self = const_cast<TableView *>(this);
    qreal h = TableViewDelegate::kAutomatic;
    if (m_delegate)
        h = header ? m_delegate->heightForHeader(self, section)
                   : m_delegate->heightForFooter(self, section);
    if (h >= 0)
        return h;
    if (view && !title.isEmpty())
        return kTitleHeaderHeight;
    if (view)
        return qMax(0, view->sizeHint().height());
    return header ? m_headerHeight : m_footerHeight;
}

// Title views made by the table are deleted; the delegate's views are just hidden, since it may
// return the same one again.
void TableView::dropSupplementary(int section) {
    auto drop = [](QPointer<QWidget> &view, bool own) {
        if (view && own)
            view->deleteLater();
        else if (view)
            view->hide();
        view = nullptr;
    };
    drop(m_headers[section], m_ownHeader[section]);
    drop(m_footers[section], m_ownFooter[section]);
}

// Fills both slots of a section, a delegate's view taking precedence over a data source title. The
// own flag records which of the two it is, and so whether the table may delete it.
void TableView::rebuildSupplementary(int section) {
    auto make = [this, section](bool header, QPointer<QWidget> &slot, bool &own) {
        QWidget *view = nullptr;
        if (m_delegate)
            view = header ? m_delegate->viewForHeader(this, section)
                          : m_delegate->viewForFooter(this, section);
        own = false;
        if (!view && m_dataSource) {
            const QString title = header ? m_dataSource->titleForHeader(this, section)
                                         : m_dataSource->titleForFooter(this, section);
            if (!title.isEmpty()) {
                view = new TitleView(title, header && m_style == Style::Plain, this);
                own = true;
            }
        }
        if (slot && slot != view)
            slot->hide();
        slot = view;
        // setParent hides a widget, so show has to come after it.
        if (view && view->parentWidget() != this)
            view->setParent(this);
        if (view)
            view->show();
    };
    bool ownH = m_ownHeader[section], ownF = m_ownFooter[section];
    // A title view from the last round is deleted before make runs; make would only hide it and
    // overwrite the pointer to it.
    if (ownH && m_headers[section]) {
        m_headers[section]->deleteLater();
        m_headers[section] = nullptr;
    }
    if (ownF && m_footers[section]) {
        m_footers[section]->deleteLater();
        m_footers[section] = nullptr;
    }
    make(true, m_headers[section], ownH);
    make(false, m_footers[section], ownF);
    m_ownHeader[section] = ownH;
    m_ownFooter[section] = ownF;
}

void TableView::rebuildGeometry() {
    // Blocks layoutContent while m_sections is half built. The old value is put back at the end
    // instead of false, so a call from within a layout does not lift that layout's guard.
    const bool wasLayingOut = std::exchange(m_layingOut, true);
    const int count = m_dataSource ? qMax(0, m_dataSource->numberOfSections(this)) : 0;
    // Keeps the four supplementary lists as long as m_sections; new sections start with empty
    // slots, which rebuildSupplementary fills.
    while (m_headers.size() > count) {
        dropSupplementary(int(m_headers.size()) - 1);
        m_headers.removeLast();
        m_footers.removeLast();
        m_ownHeader.removeLast();
        m_ownFooter.removeLast();
    }
    while (m_headers.size() < count) {
        m_headers.append(nullptr);
        m_footers.append(nullptr);
        m_ownHeader.append(false);
        m_ownFooter.append(false);
    }
    m_sections.resize(count);
    qreal y = m_tableHeaderHeight;
    for (int s = 0; s < count; ++s) {
        Section &sec = m_sections[s];
        const QString headerTitle = m_dataSource->titleForHeader(this, s);
        const QString footerTitle = m_dataSource->titleForFooter(this, s);
        sec.top = y;
        sec.header = qMax<qreal>(0, resolvedHeight(true, s, m_headers[s], headerTitle));
        y += sec.header;
        const int rows = qMax(0, m_dataSource->numberOfRows(this, s));
        // One y per row top plus the end of the last row, so a row's height is the difference of
        // two neighbours. With top 0, a header of 28 and three rows of 44 this becomes 28, 72,
        // 116, 160.
        sec.rows.resize(rows + 1);
        for (int r = 0; r < rows; ++r) {
            sec.rows[r] = y;
            qreal h = m_delegate ? m_delegate->heightForRow(this, IndexPath{s, r})
                                 : TableViewDelegate::kAutomatic;
            y += h >= 0 ? h : m_rowHeight;
        }
        sec.rows[rows] = y;
        sec.footer = qMax<qreal>(0, resolvedHeight(false, s, m_footers[s], footerTitle));
        y += sec.footer;
    }
    if (m_tableFooter)
        setContentFrame(m_tableFooter, QRectF(0, y, width(), m_tableFooterHeight));
    y += m_tableFooterHeight;
    setContentSize(QSizeF(width(), y));
    m_layingOut = wasLayingOut;
}

void TableView::reloadData() {
    // Set first, so that the layoutContent at the end places the rows and does not start another
    // load.
    m_loaded = true;
    recycleAllVisible();
    // Two passes: the views first, so their heights can count.
    const int count = m_dataSource ? qMax(0, m_dataSource->numberOfSections(this)) : 0;
    m_sections.clear();
    for (int s = 0; s < m_headers.size(); ++s)
        dropSupplementary(s);
    m_headers = QList<QPointer<QWidget>>(count);
    m_footers = QList<QPointer<QWidget>>(count);
    m_ownHeader = QList<bool>(count, false);
    m_ownFooter = QList<bool>(count, false);
    for (int s = 0; s < count; ++s)
        rebuildSupplementary(s);
    rebuildGeometry();
    // Compares with the new counts, so it has to follow rebuildGeometry; the test picks the paths
    // that no longer exist.
    clearSelectionIf([this](const IndexPath &ip) {
        return ip.section >= numberOfSections() || ip.row >= numberOfRows(ip.section);
    });
    // Comes before the layout because rectForRow narrows the rows when there are index titles.
    updateIndexTitles();
    layoutContent();
}

// Reloads the named sections alone as long as the number of sections is unchanged; otherwise an
// index could mean another section, and everything is loaded again. Indices out of range are
// skipped.
void TableView::reloadSections(const QList<int> &sections) {
    const int count = m_dataSource ? qMax(0, m_dataSource->numberOfSections(this)) : 0;
    if (count != numberOfSections()) {
        reloadData();
        return;
    }
    recycleVisibleIf([&sections](const IndexPath &ip) { return sections.contains(ip.section); });
    for (int s : sections) {
        if (s >= 0 && s < count)
            rebuildSupplementary(s);
    }
    rebuildGeometry();
    recycleVisibleIf([this](const IndexPath &ip) { return ip.row >= numberOfRows(ip.section); });
    layoutContent();
}

// Recycles the given rows and measures the whole table anew, as their heights may have changed.
// Row counts taken beforehand are compared with the new ones; a difference leads to a full reload,
// since a path may then stand for another row.
void TableView::reloadRows(const QList<IndexPath> &rows) {
    QList<int> counts;
    for (int s = 0; s < numberOfSections(); ++s)
        counts.append(numberOfRows(s));
    for (const IndexPath &ip : rows)
        recycleVisible(ip);
    rebuildGeometry();
    for (int s = 0; s < numberOfSections(); ++s) {
        if (counts.value(s, -1) != numberOfRows(s) || counts.size() != numberOfSections()) {
            reloadData();
            return;
        }
    }
    layoutContent();
}

// An unknown path gives a null rectangle, which scrollToRow takes as nothing to do.
QRectF TableView::rectForRow(const IndexPath &ip) const {
    if (ip.section < 0 || ip.section >= numberOfSections() || ip.row < 0 ||
        ip.row >= numberOfRows(ip.section))
        return {};
    const Section &s = m_sections[ip.section];
    // Rows make room for the section index, so it never covers their content.
    const int indexWidth = indexBarOf(m_indexBar)->titles.isEmpty() ? 0 : kIndexBarWidth;
    return QRectF(0, s.rows[ip.row], width() - indexWidth, s.rows[ip.row + 1] - s.rows[ip.row]);
}

QRectF TableView::rectForSection(int section) const {
    if (section < 0 || section >= numberOfSections())
        return {};
    const Section &s = m_sections[section];
    return QRectF(0, s.top, width(), s.bottom() - s.top);
}

QRectF TableView::rectForHeader(int section) const {
    if (section < 0 || section >= numberOfSections())
        return {};
    const Section &s = m_sections[section];
    return QRectF(0, s.top, width(), s.header);
}

QRectF TableView::rectForFooter(int section) const {
    if (section < 0 || section >= numberOfSections())
        return {};
    const Section &s = m_sections[section];
    return QRectF(0, s.rowsEnd(), width(), s.footer);
}

QWidget *TableView::headerView(int section) const {
    return m_headers.value(section);
}

QWidget *TableView::footerView(int section) const {
    return m_footers.value(section);
}

std::optional<IndexPath> TableView::indexPathForRowAt(const QPointF &p) const {
    for (int s = 0; s < numberOfSections(); ++s) {
        const Section &sec = m_sections[s];
        if (p.y() < sec.rows.front() || p.y() >= sec.rowsEnd())
            continue;
        // Finds the first top beyond p.y and steps back one: with tops 28, 72, 116 and end 160, y
        // = 72 finds 116 at index 2 and gives row 1. A row of zero height shares its top with the
        // next one and is passed over. The range check above rules out an index of -1.
        const auto it = std::upper_bound(sec.rows.begin(), sec.rows.end(), p.y());
        return IndexPath{s, int(it - sec.rows.begin()) - 1};
    }
    return std::nullopt;
}

TableViewCell *TableView::cellForRow(const IndexPath &indexPath) const {
    return static_cast<TableViewCell *>(visibleCell(indexPath));
}

QList<IndexPath> TableView::indexPathsForVisibleRows() const {
    return visibleIndexPaths();
}

QList<TableViewCell *> TableView::visibleCells() const {
    return visibleCellsAs<TableViewCell>();
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell *cell) const {
    return indexPathOfVisibleCell(cell);
}

void TableView::selectRow(const IndexPath &ip, bool animated, ScrollPosition position) {
    markSelected(ip, animated);
    if (position != ScrollPosition::None)
        scrollToRow(ip, position, animated);
}

void TableView::deselectRow(const IndexPath &ip, bool animated) {
    markDeselected(ip, animated);
}

void TableView::scrollToRow(const IndexPath &ip, ScrollPosition position, bool animated) {
    const QRectF r = rectForRow(ip);
    if (r.isNull())
        return;
    const QPointF min = minimumContentOffset();
    const QPointF max = maximumContentOffset();
    qreal y = contentOffset().y();
    // With a row from 500 to 544, a view 400 high and no insets, Top gives 500, Middle 522 - 200 =
    // 322 and Bottom 544 - 400 = 144. Insets shift Top and Bottom so that the row clears them.
    switch (position) {
    case ScrollPosition::None:
        scrollRectToVisible(r, animated);
        return;
    case ScrollPosition::Top:
        y = r.top() - contentInset().top();
        break;
    case ScrollPosition::Middle:
        y = r.center().y() - height() / 2.0;
        break;
    case ScrollPosition::Bottom:
        y = r.bottom() - height() + contentInset().bottom();
        break;
    }
    // The clamp keeps a row near either end from scrolling past the content; x stays as it is.
    setContentOffset(QPointF(contentOffset().x(), qBound(min.y(), y, max.y())), animated);
}

void TableView::scrollToSection(int section, bool animated) {
    if (section < 0 || section >= numberOfSections())
        return;
    const QPointF min = minimumContentOffset();
    const QPointF max = maximumContentOffset();
    // A section's top is that of its header, so the header comes into view along with the rows.
    const qreal y = m_sections[section].top - contentInset().top();
    setContentOffset(QPointF(contentOffset().x(), qBound(min.y(), y, max.y())), animated);
}

void TableView::setSectionIndexColor(const QColor &color) {
    indexBarOf(m_indexBar)->color = color;
    m_indexBar->update();
}

void TableView::setSectionIndexBackgroundColor(const QColor &color) {
    m_indexBar->setBackgroundColor(color);
}

void TableView::updateIndexTitles() {
    const QStringList titles =
        m_dataSource ? m_dataSource->sectionIndexTitles(this) : QStringList();
    indexBarOf(m_indexBar)->titles = titles;
    m_indexBar->setVisible(!titles.isEmpty());
    m_indexBar->update();
    placeIndexBar();
}

void TableView::placeIndexBar() {
    const int n = int(indexBarOf(m_indexBar)->titles.size());
    if (n == 0)
        return;
    // 26 titles want 26 * 14 = 364 pixels and are centred; in a lower view the bar takes the full
    // height and paintContent sets the letters closer.
    const int h = qMin(height(), n * kIndexLineHeight);
    m_indexBar->setGeometry(width() - kIndexBarWidth, (height() - h) / 2, kIndexBarWidth, h);
    m_indexBar->raise();
}

void TableView::endEditing() {
    QWidget *focus = QApplication::focusWidget();
    // Focus is dropped only for a widget inside the table, so starting a drag leaves an input
    // elsewhere alone.
    if (focus && isAncestorOf(focus))
        focus->clearFocus();
}

// A table that does not scroll asks for the height of its whole content, rounded up so that the
// last fraction of a pixel is not cut off. A scrolling one reports -1 for both dimensions.
QSize TableView::intrinsicContentSize() const {
    if (isScrollEnabled())
        return QSize(-1, -1);
    const QMarginsF in = contentInset();
    return QSize(-1, int(std::ceil(contentSize().height() + in.top() + in.bottom())));
}

void TableView::placeSupplementary() {
    const qreal stickTop = contentOffset().y() + contentInset().top();
    for (int s = 0; s < numberOfSections(); ++s) {
        const Section &sec = m_sections[s];
        if (QWidget *h = m_headers.value(s)) {
            qreal y = sec.top;
            // A plain header sticks to the top edge while its section is in view, until the
            // section's end pushes it out. For a section from 100 to 400 with a header of 28,
            // stickTop 50 gives 100, 250 gives 250, and 390 gives 400 - 28 = 372.
            if (m_style == Style::Plain)
                y = qMax(y, qMin(stickTop, sec.bottom() - sec.header));
            setContentFrame(h, QRectF(0, y, width(), sec.header));
            h->setVisible(sec.header > 0);
            h->raise();
        }
        if (QWidget *f = m_footers.value(s)) {
            setContentFrame(f, QRectF(0, sec.rowsEnd(), width(), sec.footer));
            f->setVisible(sec.footer > 0);
        }
    }
}

void TableView::layoutContent() {
    if (m_layingOut)
        return;
    if (!m_loaded && m_dataSource) {
        reloadData(); // the first placement loads the data, as the platform does
        return;
    }
    m_layingOut = true;
    // The 1 is added on both sides because qFuzzyCompare does not work against zero, and a width
    // can be zero.
    if (!qFuzzyCompare(contentSize().width() + 1, width() + 1))
        setContentSize(QSizeF(width(), contentSize().height()));
    const qreal y0 = contentOffset().y();
    const qreal y1 = y0 + height();
    QList<IndexPath> wanted;
    for (int s = 0; s < numberOfSections(); ++s) {
        const Section &sec = m_sections[s];
        if (sec.rowsEnd() <= y0 || sec.rows.front() >= y1 || sec.rows.size() < 2)
            continue;
        // Starts at the row that contains y0. With tops 28, 72, 116, end 160 and a window from 100
        // to 150, the search stops at index 2, so r is 1 and rows 1 and 2 are wanted. When y0 lies
        // above the first row the result is -1, which qMax turns into 0.
        auto first = std::upper_bound(sec.rows.begin(), sec.rows.end(), y0);
        int r = qMax(0, int(first - sec.rows.begin()) - 1);
        const int rows = int(sec.rows.size()) - 1;
        for (; r < rows && sec.rows[r] < y1; ++r)
            wanted.append(IndexPath{s, r});
    }
    placeVisible(wanted, {.makeCell = [this](const IndexPath &ip) -> ReusableCell * {
                              return m_dataSource ? m_dataSource->cellForRow(this, ip) : nullptr;
                          },
                          .frameFor = [this](const IndexPath &ip) { return rectForRow(ip); },
                          .cellAdded =
                              [this](ReusableCell *reusable, const IndexPath &ip) {
                                  auto *cell = static_cast<TableViewCell *>(reusable);
                                  cell->setSeparator(m_separatorStyle == SeparatorStyle::SingleLine,
                                                     m_separatorColor, m_separatorInset);
                                  // Puts a new cell beneath its sibling widgets. The delegate is
                                  // told last, when the separator is already set.
                                  cell->lower();
                                  if (m_delegate)
                                      m_delegate->willDisplayCell(this, cell, ip);
                              },
                          .cellPlaced = {}});
    if (m_tableHeader)
        setContentFrame(m_tableHeader, QRectF(0, 0, width(), m_tableHeaderHeight));
    // Headers are raised here, so this follows the cells; the index bar is raised last and ends on
    // top.
    placeSupplementary();
    placeIndexBar();
    m_layingOut = false;
}

// The closures read m_delegate when they run, so a delegate set or cleared later counts. Without
// one, rows can still be highlighted and selected, and just the notifications drop out.
CellListView::TapHandlers TableView::tapHandlers() {
    return {.shouldHighlight =
                [this](const IndexPath &ip) {
                    return !m_delegate || m_delegate->shouldHighlightRow(this, ip);
                },
            .didDeselect =
                [this](const IndexPath &ip) {
                    if (m_delegate)
                        m_delegate->didDeselectRow(this, ip);
                },
            .select = [this](const IndexPath &ip) { selectRow(ip, false); },
            .didSelect =
                [this](const IndexPath &ip) {
                    if (m_delegate)
                        m_delegate->didSelectRow(this, ip);
                }};
}

} // namespace ui
