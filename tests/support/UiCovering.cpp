/*
 * Finds views in a live window whose text or taps are covered by something drawn above them, and
 * scrolling lists whose last content stays behind a floating control. Both checks first reduce
 * widgets to Shown records, with rectangles in window coordinates, then let stacking decide which
 * of two views is on top, and only then compare areas. They read geometry as it stands at the
 * call, so layout and animations should have settled before.
 */
#include "support/UiCovering.h"

#include "platform/ui/images/ImageView.h"
#include "platform/ui/lists/CollectionViewCell.h"
#include "platform/ui/lists/TableViewCell.h"
#include "platform/ui/overlays/Hud.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/Switch.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegion>
#include <QSet>

namespace testsupport {
namespace {

constexpr int kLeastOverlap = 3; // points each way two views must share to count as covering

// What one view shows and takes, in window coordinates, clipped by its ancestors.
struct Shown {
    const QWidget *w = nullptr;
    QRect visible;       // the part of the view the window shows
    QList<QRect> texts;  // where its text is drawn
    QList<QRect> paints; // where it paints anything (its texts included)
    bool takesTaps = false;
    QRegion touches; // where a touch stops on it, whether it acts or not
};

bool isHudPart(const QWidget *w) {
    for (const QWidget *at = w; at; at = at->parentWidget()) {
        if (qobject_cast<const ui::Hud *>(at))
            return true;
    }
    return false;
}

// Starts from the view's full rectangle and cuts it by each ancestor below the window. A view at x
// 300, 100 wide, in a parent that ends at 350 keeps 50. One hidden or nearly transparent ancestor
// empties the result.
QRect visibleRect(const QWidget *w) {
    const QWidget *top = w->window();
    QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
    for (const QWidget *at = w; at && at != top; at = at->parentWidget()) {
        if (at->isHidden())
            return {};
        if (auto *view = qobject_cast<const ui::View *>(at); view && view->alpha() < 0.01)
            return {};
        r &= QRect(at->mapTo(top, QPoint(0, 0)), at->size());
    }
    return r;
}

QRect toWindow(const QWidget *w, const QRectF &r) {
    return r.translated(w->mapTo(w->window(), QPoint(0, 0))).toAlignedRect();
}

// Qt applies this attribute to a widget's children too, so the whole parent chain has to be
// checked.
bool touchable(const QWidget *w) {
    for (const QWidget *at = w; at; at = at->parentWidget()) {
        if (at->testAttribute(Qt::WA_TransparentForMouseEvents))
            return false;
    }
    return true;
}

QList<QRect> buttonTitle(const ui::Button *button) {
    QList<QRect> out;
    if (button->currentTitle().trimmed().isEmpty())
        return out;
    const QFontMetricsF metrics(button->currentTitleFont());
    for (const ui::Button::TitleLine &line : button->shownTitleLines()) {
        // Each line is taken as centred in its rectangle, and the height is that of the glyphs,
        // not of the line. With centre y 22, ascent 15 and descent 5 the baseline is 27; a tight
        // top of -11 and height 11 then give ink from 16 to 27.
        const qreal advance = qMin<qreal>(metrics.horizontalAdvance(line.text), line.rect.width());
        const qreal baseline = line.rect.center().y() + (metrics.ascent() - metrics.descent()) / 2;
        const QRectF tight = metrics.tightBoundingRect(line.text);
        out << toWindow(button, QRectF(line.rect.center().x() - advance / 2, baseline + tight.top(),
                                       advance, tight.height()));
    }
    return out;
}

Shown shownOf(const QWidget *w) {
    Shown s;
    s.w = w;
    s.visible = visibleRect(w);
    if (s.visible.isEmpty())
        return s;
    const auto *view = qobject_cast<const ui::View *>(w);
    const bool ground = view && view->backgroundColor().alpha() > 0;
    if (auto *label = qobject_cast<const ui::Label *>(w)) {
        for (const QRectF &ink : labelInk(label))
            s.texts << toWindow(label, ink);
    } else if (auto *button = qobject_cast<const ui::Button *>(w)) {
        s.texts = buttonTitle(button);
        s.takesTaps = button->isEnabled();
        if (!button->currentBackgroundImage().isNull())
            s.paints << s.visible;
        else if (!button->currentImage().isNull())
            s.paints << toWindow(button, button->imageRect());
    } else if (auto *label = qobject_cast<const QLabel *>(w)) {
        if (!label->text().trimmed().isEmpty() || !label->pixmap().isNull())
            s.texts << s.visible;
    } else if (auto *edit = qobject_cast<const QLineEdit *>(w)) {
        s.takesTaps = !edit->isReadOnly() && edit->isEnabled();
        s.texts << s.visible;
    } else if (auto *edit = qobject_cast<const QPlainTextEdit *>(w)) {
        s.takesTaps = !edit->isReadOnly() && edit->isEnabled();
        s.paints << s.visible;
    } else if (auto *image = qobject_cast<const ui::ImageView *>(w)) {
        if (!image->image().isNull())
            s.paints << s.visible;
    }
    // Cells, switches and views with a tap handler take taps whenever they are enabled, whichever
    // branch above matched.
    if (qobject_cast<const ui::TableViewCell *>(w) ||
        qobject_cast<const ui::CollectionViewCell *>(w) || qobject_cast<const ui::Switch *>(w) ||
        (view && view->hasTapHandler()))
        s.takesTaps = w->isEnabled();
    if (ground)
        s.paints << s.visible;
    // Text counts as paint as well, so a bare label without a background can still cover another
    // view.
    s.paints << s.texts;
    for (QRect &r : s.texts)
        r &= s.visible;
    for (QRect &r : s.paints)
        r &= s.visible;
    s.takesTaps = s.takesTaps && touchable(w);
    // A masked view draws and takes touches only inside its mask.
    QRegion shape(s.visible);
    if (!w->mask().isEmpty())
        shape &= w->mask().translated(w->mapTo(w->window(), QPoint(0, 0)));
    // A ui::View stops a touch even when it has no handler or is disabled, so it can block a
    // control beneath it while painting nothing.
    if (touchable(w) &&
        (view || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)))
        s.touches = shape;
    // The masked paint is kept as one bounding rectangle, so a round mask still counts with its
    // corners.
    for (QRect &r : s.paints)
        r = (shape & r).boundingRect();
    return s;
}

// The chain from the view up to its window, the view first.
QList<const QWidget *> chainOf(const QWidget *w) {
    QList<const QWidget *> chain;
    for (const QWidget *at = w; at; at = at->parentWidget())
        chain << at;
    return chain;
}

// 1: a is drawn over b, -1: b over a, 0: one holds the other.
int stacking(const QList<const QWidget *> &a, const QList<const QWidget *> &b) {
    // Walk down from the window while both chains agree.
    qsizetype i = a.size() - 1, j = b.size() - 1;
    // Views in different windows have no common root and are not compared.
    if (i < 0 || j < 0 || a.at(i) != b.at(j))
        return 0;
    while (i > 0 && j > 0 && a.at(i - 1) == b.at(j - 1)) {
        --i;
        --j;
    }
    // One chain ran out, so that view is an ancestor of the other, or the same view.
    if (i == 0 || j == 0)
        return 0;
    // Here a.at(i) is the nearest common ancestor, and the entries just below it are siblings. Qt
    // paints children in list order, later ones on top. For a label inside a card at index 2 and a
    // bar at index 5 of the same window, the bar wins and the label's side gets -1.
    const QObjectList &siblings = a.at(i)->children();
    const qsizetype ia = siblings.indexOf(const_cast<QWidget *>(a.at(i - 1)));
    const qsizetype ib = siblings.indexOf(const_cast<QWidget *>(b.at(j - 1)));
    return ia > ib ? 1 : -1;
}

// An overlap of 2 by 40 does not count, one of 3 by 3 does. On failure the output rectangle is
// left untouched, so an earlier hit survives.
bool meets(const QRect &a, const QRect &b, QRect *where) {
    const QRect both = a & b;
    if (both.width() < kLeastOverlap || both.height() < kLeastOverlap)
        return false;
    *where = both;
    return true;
}

QStringList namesOf(const QWidget *w) {
    QStringList names;
    for (const QWidget *at = w; at; at = at->parentWidget())
        names << viewName(at);
    return names;
}

// The root is taken without the visibility test used for its descendants; callers check it first.
// Parts of a Hud are left out because an overlay is meant to lie over the screen.
QList<Shown> shownIn(const QWidget *root) {
    QList<Shown> out;
    const Shown first = shownOf(root);
    if (!first.visible.isEmpty())
        out << first;
    for (const QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisible() || isHudPart(w))
            continue;
        Shown s = shownOf(w);
        if (!s.visible.isEmpty())
            out << s;
    }
    return out;
}

} // namespace

QList<QRectF> labelInk(const ui::Label *label) {
    QList<QRectF> out;
    const QString text = label->text();
    if (text.trimmed().isEmpty())
        return out;
    const ui::Label::ShownText shown = label->shownText();
    const QFontMetricsF metrics(shown.font);
    for (const ui::Label::ShownLine &line : shown.lines) {
        // Spaces at the ends of a line leave no ink, so they must not widen the rectangle.
        const QString part = text.mid(line.start, line.length).trimmed();
        const QRectF tight = metrics.tightBoundingRect(part);
        if (tight.isEmpty())
            continue;
        const qreal advance = qMin<qreal>(metrics.horizontalAdvance(part), label->width());
        qreal left = 0;
        if (label->alignment() & Qt::AlignHCenter)
            left = (label->width() - advance) / 2;
        else if (label->alignment() & Qt::AlignRight)
            left = label->width() - advance;
        out << QRectF(left, line.top + line.ascent + tight.top(), qMin(advance, tight.width()),
                      tight.height());
    }
    return out;
}

QString viewName(const QWidget *w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// Climbs until it meets an object name or has three entries. An unnamed ui::Label in an unnamed
// ui::View in "card" gives "card/ui::View/ui::Label"; a named view gives just its own name.
QString pathOf(const QWidget *w) {
    QStringList path;
    for (const QWidget *at = w; at && path.size() < 3; at = at->parentWidget()) {
        path.prepend(viewName(at));
        if (!at->objectName().isEmpty())
            break;
    }
    return path.join(u'/');
}

QList<Covering> coveredViews(QWidget *root) {
    QList<Covering> out;
    if (!root || !root->isVisible())
        return out;
    const QList<Shown> subjects = shownIn(root);
    // Taken from the whole window, since what covers a view may lie outside the root being
    // checked.
    const QList<Shown> others = shownIn(root->window());
    QHash<const QWidget *, QList<const QWidget *>> chains;
    const auto chain = [&chains](const QWidget *w) -> const QList<const QWidget *> & {
        auto it = chains.find(w);
        if (it == chains.end())
            it = chains.insert(w, chainOf(w));
        return *it;
    };
    QSet<QString> reported;
    for (const Shown &subject : subjects) {
        if (subject.texts.isEmpty() && !subject.takesTaps)
            continue;
        for (const Shown &other : others) {
            if (other.w == subject.w)
                continue;
            // A view that paints nothing matters only when it stops touches above something that
            // takes taps.
            if (other.paints.isEmpty() && !(subject.takesTaps && !other.touches.isEmpty()))
                continue;
            if ((subject.visible & other.visible).isEmpty())
                continue;
            if (stacking(chain(other.w), chain(subject.w)) != 1)
                continue;
            QRect where;
            bool overText = false;
            for (const QRect &text : subject.texts) {
                for (const QRect &paint : other.paints)
                    overText = overText || meets(text, paint, &where);
            }
            bool overTap = false;
            // Taps are tested only if no text was hit, so each pair yields one kind of finding,
            // and overText records which.
            if (!overText && subject.takesTaps) {
                for (const QRect &part : other.touches &subject.visible)
                    overTap = overTap || meets(part, part, &where);
            }
            if (!overText && !overTap)
                continue;
            // Repeated rows often share the same paths, so each pair of paths is reported once,
            // with the first place found.
            const QString key = pathOf(subject.w) + u'|' + pathOf(other.w);
            if (reported.contains(key))
                continue;
            reported.insert(key);
            out.append({namesOf(subject.w), namesOf(other.w), pathOf(subject.w), pathOf(other.w),
                        where, overText});
        }
    }
    return out;
}

QList<Covering> endsBehindFloatingControls(QWidget *root) {
    QList<Covering> out;
    if (!root || !root->isVisible())
        return out;
    const QList<Shown> others = shownIn(root->window());
    for (ui::ScrollView *list : root->findChildren<ui::ScrollView *>()) {
        const QRect area = visibleRect(list);
        if (!list->isVisible() || !list->isScrollEnabled() || area.height() < 200)
            continue;
        // A horizontal scroller (pages, a carousel) does not grow downwards.
        const QSizeF content = list->contentSize();
        // The extra point absorbs rounding between content and view sizes.
        if (content.width() > list->width() + 1 && content.height() <= list->height() + 1 &&
            !list->alwaysBounceVertical())
            continue;
        // Views placed past the content (in the bottom inset) come before its end.
        qreal beyond = 0;
        for (QObject *child : list->children()) {
            auto *w = qobject_cast<QWidget *>(child);
            if (w && !w->isHidden() && !list->contentFrame(w).isEmpty())
                beyond = qMax(beyond, list->contentFrame(w).bottom() - content.height());
        }
        // What stays empty below the last content when scrolled to the end. With an inset of 80
        // and a view reaching 30 past the content, the gap is 50; a view reaching 120 past it
        // leaves 0.
        const qreal gap =
            list->contentInset().bottom() - qMin(beyond, list->contentInset().bottom());
        // The window y where the content would end after scrolling fully down, worked out without
        // moving the list. A list 600 high at the window's top with a gap of 50 ends at 550.
        const int end = list->mapTo(list->window(), QPoint(0, int(list->height() - gap))).y();
        const QList<const QWidget *> listChain = chainOf(list);
        for (const Shown &other : others) {
            if (!other.takesTaps && other.paints.isEmpty())
                continue;
            // Only a control centred in the lower half of the list can hide its end. With the end
            // at 550, one whose top is at 520 is reported with a strip 30 high, while one at 560
            // is clear.
            const QRect over = other.visible & area;
            if (over.width() < kLeastOverlap || over.height() < kLeastOverlap ||
                other.visible.center().y() < area.center().y() || end <= other.visible.top() + 1)
                continue;
            // The list's own descendants give 0 here, so its rows are never taken for floating
            // controls.
            if (stacking(chainOf(other.w), listChain) != 1)
                continue;
            out.append(
                {namesOf(list), namesOf(other.w), pathOf(list), pathOf(other.w),
                 QRect(area.left(), other.visible.top(), area.width(), end - other.visible.top())});
        }
    }
    return out;
}

} // namespace testsupport
