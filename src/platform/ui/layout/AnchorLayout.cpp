/*
 * Each view carries its own constraints in a child object, and a superview's children are placed
 * by solving each axis from the equalities and then clamping it by the inequalities. Changing
 * constraints through make(), remake() or update() queues one pass per superview for a later event
 * loop turn. That pass goes from the top down, as a view's children can be solved only once its
 * own size is known. The solver keeps its results in a table and touches no widget until all
 * frames are worked out; siblings that refer to each other are solved on demand by recursion.
 */
#include "platform/ui/layout/AnchorLayout.h"

#include "platform/ui/layout/LayoutItem.h"

#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <cmath>
#include <optional>

namespace ui {
namespace {

constexpr auto kStoreName = "ui.constraints";

// Owned by the view as a child object, so the constraints go when the view does.
class ConstraintStore : public QObject {
public:
    explicit ConstraintStore(QWidget *owner)
        : QObject(owner) {
        setObjectName(QString::fromLatin1(kStoreName));
    }
    QList<Constraint> constraints;
};

// Relays resizes of superviews that are not layout items to the layout.
class ResizeRelay : public QObject {
public:
    static ResizeRelay &shared() {
        static ResizeRelay *relay = new ResizeRelay;
        return *relay;
    }
    bool eventFilter(QObject *watched, QEvent *event) override {
        // The cast holds because watchSuperview() installs this filter on widgets only. Returning
        // false below lets the widget handle the event as usual.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            AnchorLayout::layoutChildren(static_cast<QWidget *>(watched));
        return false;
    }
};

// ConstraintStore has no Q_OBJECT, so the lookup cannot tell it from other child objects by type.
// The name singles it out, and no other direct child may use it. Without the direct-children
// option a subview's store could be taken for the view's own.
ConstraintStore *storeOf(const QWidget *view, bool create) {
    auto *store = view->findChild<ConstraintStore *>(QString::fromLatin1(kStoreName),
                                                     Qt::FindDirectChildrenOnly);
    if (!store && create) {
        store = new ConstraintStore(const_cast<QWidget *>(view));
    }
    return store;
}

// A view without a parent gets no relay, and scheduleLayout() ignores a null superview, so
// constraints made before the view is parented wait for a later pass.
void watchSuperview(QWidget *view) {
    QWidget *super = view->parentWidget();
    if (!super || dynamic_cast<LayoutItem *>(super))
        return;
    if (!super->property("ui.relay").toBool()) {
        super->installEventFilter(&ResizeRelay::shared());
        super->setProperty("ui.relay", true);
    }
}

bool isHorizontal(Attribute a) {
    return a == Attribute::Left || a == Attribute::Right || a == Attribute::CenterX ||
           a == Attribute::Width;
}

// A negative forWidth means that no width is known yet. A negative width or height in the answer
// means the view has no size of its own there, and its present one is used: a plain widget of 120
// x 40 whose hint is (-1, -1) stays 120 x 40.
QSizeF intrinsicOf(QWidget *w, qreal forWidth) {
    if (auto *v = dynamic_cast<LayoutItem *>(w)) {
        const QSizeF s = forWidth >= 0 ? QSizeF(v->intrinsicSizeForWidth(int(forWidth)))
                                       : QSizeF(v->intrinsicContentSize());
        return QSizeF(s.width() < 0 ? w->width() : s.width(),
                      s.height() < 0 ? w->height() : s.height());
    }
    const QSize hint = w->sizeHint();
    return QSizeF(hint.width() < 0 ? w->width() : hint.width(),
                  hint.height() < 0 ? w->height() : hint.height());
}

// Solves the frames of one superview's constrained children.
class Solver {
public:
    explicit Solver(QWidget *super)
        : m_super(super) {}

    void run() {
        const auto children = m_super->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *child : children) {
            if (!child->isWindow() && AnchorLayout::hasConstraints(child))
                resolve(child);
        }
        // Applied only after all are solved, as setGeometry() can run resize handlers at once, and
        // rectOf() must not read a mix of old and new geometry.
        for (auto it = m_frames.cbegin(); it != m_frames.cend(); ++it) {
            {
                const QRectF &f = it.value();
                const QRect r(qRound(f.x()), qRound(f.y()), qMax(0, qRound(f.width())),
                              qMax(0, qRound(f.height())));
                if (it.key()->geometry() != r)
                    it.key()->setGeometry(r);
            }
        }
    }

private:
    // Gives the item's rectangle in the superview's coordinates, the one system all frames here
    // use.
    QRectF rectOf(QWidget *item, bool safeArea) {
        QRectF r;
        if (item == m_super) {
            r = QRectF(QPointF(0, 0), QSizeF(m_super->size()));
        } else if (item->parentWidget() == m_super) {
            // The sibling is solved first, so the order of the children does not matter. If it is
            // already being solved, the two refer to each other: resolve() returns at once, no
            // frame is found, and the sibling's present geometry is used.
            if (AnchorLayout::hasConstraints(item))
                resolve(item);
            r = m_frames.contains(item) ? m_frames.value(item) : QRectF(item->geometry());
        } else {
            // An item elsewhere in the tree is taken where it stands now, mapped up to its window
            // and down again, so it must share a window with the superview.
            const QPoint origin = item->mapTo(item->window(), QPoint(0, 0));
            const QPoint local = m_super->mapFrom(item->window(), origin);
            r = QRectF(QPointF(local), QSizeF(item->size()));
        }
        // An inset of 44 at the top turns a view 812 high into a rectangle from 44 to 812. An item
        // that is no LayoutItem has no insets and gives its whole rectangle.
        if (safeArea) {
            QMarginsF insets;
            if (auto *v = dynamic_cast<LayoutItem *>(item))
                insets = v->safeAreaInsets();
            r = r.marginsRemoved(insets);
        }
        return r;
    }

    static qreal valueOf(const QRectF &r, Attribute a) {
        switch (a) {
        case Attribute::Left:
            return r.left();
        case Attribute::Right:
            return r.left() + r.width();
        case Attribute::Top:
            return r.top();
        case Attribute::Bottom:
            return r.top() + r.height();
        case Attribute::CenterX:
            return r.left() + r.width() / 2;
        case Attribute::CenterY:
            return r.top() + r.height() / 2;
        case Attribute::Width:
            return r.width();
        case Attribute::Height:
            return r.height();
        case Attribute::None:
            break;
        }
        return 0;
    }

    qreal target(QWidget *self, const Constraint &c, const QRectF &selfSoFar) {
        QWidget *item = c.second.item;
        const Attribute attr = c.second.attribute == Attribute::None ? c.first : c.second.attribute;
        // Without an item, a size is the constant itself, and an edge or centre is measured from
        // the same one of the superview: a right of -16 in a superview 300 wide gives 284. The
        // multiplier plays no part.
        if (!item) {
            if (c.first == Attribute::Width || c.first == Attribute::Height)
                return c.constant;
            return valueOf(rectOf(m_super, false), c.first) + c.constant;
        }
        // A view that refers to itself reads the frame solved so far; rectOf() would find it still
        // being solved and return the old geometry.
        const QRectF r = item == self ? selfSoFar : rectOf(item, c.second.safeArea);
        return valueOf(r, attr) * c.multiplier + c.constant;
    }

    // What the equalities say about one axis, in the same terms for both directions. An empty slot
    // was not given, and its priority means nothing.
    struct Axis {
        std::optional<qreal> start, end, center, length;
        int startP = 0, endP = 0, centerP = 0, lengthP = 0;
    };

    static void put(std::optional<qreal> &slot, int &slotP, qreal v, int p) {
        // On equal priority the constraint given first stays.
        if (!slot || p > slotP) {
            slot = v;
            slotP = p;
        }
    }

    // Solves one axis from the strongest equalities; returns (origin, length).
    static std::pair<qreal, qreal> solveAxis(Axis ax, qreal intrinsic, qreal curOrigin) {
        int positions = int(bool(ax.start)) + int(bool(ax.end)) + int(bool(ax.center));
        // Over-determined: drop the weakest until two facts remain.
        while (positions + int(bool(ax.length)) > 2) {
            struct Slot {
                std::optional<qreal> *v;
                int p;
            };
            Slot slots[] = {{&ax.length, ax.lengthP},
                            {&ax.center, ax.centerP},
                            {&ax.end, ax.endP},
                            {&ax.start, ax.startP}};
            Slot *weakest = nullptr;
            // On a tie the slot listed first goes. Left 10, right 290 and width 100 at one
            // priority lose the width, and the view becomes 280 wide.
            for (Slot &s : slots) {
                if (*s.v && (!weakest || s.p < weakest->p))
                    weakest = &s;
            }
            weakest->v->reset();
            positions = int(bool(ax.start)) + int(bool(ax.end)) + int(bool(ax.center));
        }
        qreal length = ax.length ? *ax.length : intrinsic;
        // Two positions fix the length, and the intrinsic size is not used. Start 10 and centre 60
        // give a length of 100. The result is negative when the end lies before the start; the
        // callers cut it to 0 after the inequalities.
        if (ax.start && ax.end)
            return {*ax.start, *ax.end - *ax.start};
        if (ax.start && ax.center)
            return {*ax.start, 2 * (*ax.center - *ax.start)};
        if (ax.end && ax.center)
            return {2 * *ax.center - *ax.end, 2 * (*ax.end - *ax.center)};
        if (ax.start)
            return {*ax.start, length};
        if (ax.end)
            return {*ax.end - length, length};
        if (ax.center)
            return {*ax.center - length / 2, length};
        // Nothing says where the view goes, so it stays where it is.
        return {curOrigin, length};
    }

    void solveHorizontal(QWidget *view, const QList<Constraint> &cs, QRectF &frame, bool sized) {
        Axis ax;
        for (const Constraint &c : cs) {
            if (!isHorizontal(c.first) || c.relation != Relation::Equal)
                continue;
            const qreal v = target(view, c, frame);
            switch (c.first) {
            case Attribute::Left:
                put(ax.start, ax.startP, v, c.priority);
                break;
            case Attribute::Right:
                put(ax.end, ax.endP, v, c.priority);
                break;
            case Attribute::CenterX:
                put(ax.center, ax.centerP, v, c.priority);
                break;
            default:
                put(ax.length, ax.lengthP, v, c.priority);
                break;
            }
        }
        // On the second pass the width already reached replaces the intrinsic one. A view centred
        // at 50, 40 wide by its content but at least 100, first comes out from 30 to 130; now it
        // is centred with its full width, from 0 to 100.
        const qreal intrinsic = sized ? frame.width() : intrinsicOf(view, -1).width();
        auto [x, w] = solveAxis(ax, intrinsic, view->x());
        bool startFixed = ax.start.has_value();
        applyInequalities(view, cs, frame, true, x, w, startFixed);
        // setX() keeps the right edge and so changes the width, which is why the width must be set
        // after it.
        frame.setX(x);
        frame.setWidth(qMax<qreal>(0, w));
    }

    void solveVertical(QWidget *view, const QList<Constraint> &cs, QRectF &frame) {
        Axis ax;
        for (const Constraint &c : cs) {
            if (isHorizontal(c.first) || c.relation != Relation::Equal)
                continue;
            const qreal v = target(view, c, frame);
            switch (c.first) {
            case Attribute::Top:
                put(ax.start, ax.startP, v, c.priority);
                break;
            case Attribute::Bottom:
                put(ax.end, ax.endP, v, c.priority);
                break;
            case Attribute::CenterY:
                put(ax.center, ax.centerP, v, c.priority);
                break;
            default:
                put(ax.length, ax.lengthP, v, c.priority);
                break;
            }
        }
        // The height of wrapped text depends on its width, so solveHorizontal() must have run on
        // this frame before.
        const qreal intrinsic = intrinsicOf(view, frame.width()).height();
        auto [y, h] = solveAxis(ax, intrinsic, view->y());
        bool startFixed = ax.start.has_value();
        applyInequalities(view, cs, frame, false, y, h, startFixed);
        // As with setX(), this moves only the top edge, so the height follows.
        frame.setY(y);
        frame.setHeight(qMax<qreal>(0, h));
    }

    // Inequalities clamp the solved axis: a size by its bound, an edge by shrinking the view when
    // its other edge is pinned, else by moving it.
    void applyInequalities(QWidget *view, const QList<Constraint> &cs, const QRectF &frame,
                           bool horizontal, qreal &origin, qreal &length, bool startFixed) {
        // Each one works on what those before it left, and priorities are not looked at: a width
        // of at most 100 followed by one of at least 120 ends at 120.
        for (const Constraint &c : cs) {
            if (c.relation == Relation::Equal || isHorizontal(c.first) != horizontal)
                continue;
            const qreal v = target(view, c, frame);
            const bool less = c.relation == Relation::LessOrEqual;
            const bool isLength = c.first == Attribute::Width || c.first == Attribute::Height;
            const bool isStart = c.first == Attribute::Left || c.first == Attribute::Top;
            const bool isEnd = c.first == Attribute::Right || c.first == Attribute::Bottom;
            if (isLength) {
                if (less ? length > v : length < v)
                    length = v;
            } else if (isEnd) {
                const qreal end = origin + length;
                if (less ? end > v : end < v) {
                    // For a view from 20 to 220 whose end may be at most 180, a pinned start gives
                    // a length of 160; otherwise the view keeps its 200 and moves to -20.
                    if (startFixed)
                        length = v - origin;
                    else
                        origin = v - length;
                }
            } else if (isStart) {
                if (less ? origin > v : origin < v) {
                    const qreal end = origin + length;
                    origin = v;
                    // With no start given the end stays: a view from 10 to 110 that must start at
                    // 30 or later becomes 80 long. With one given, it keeps its 100 and ends at
                    // 130.
                    if (!startFixed)
                        length = end - v;
                }
            } else {
                const qreal center = origin + length / 2;
                if (less ? center > v : center < v)
                    origin = v - length / 2;
            }
        }
    }

    void resolve(QWidget *view) {
        // The second test ends the recursion when constraints form a circle.
        if (m_frames.contains(view) || m_visiting.contains(view))
            return;
        m_visiting.insert(view, true);
        const QList<Constraint> cs = AnchorLayout::constraints(view);
        // Starts from the present geometry, so on the first pass a width of twice the view's own
        // height reads the old height. With the height fixed at 50, the second pass makes it 100.
        QRectF frame(view->geometry());
        solveHorizontal(view, cs, frame, false);
        solveVertical(view, cs, frame);
        // A second pass settles sizes given in terms of the view's own other axis.
        solveHorizontal(view, cs, frame, true);
        solveVertical(view, cs, frame);
        m_frames.insert(view, frame);
        m_visiting.remove(view);
    }

    QWidget *m_super;
    QHash<QWidget *, QRectF> m_frames;
    // The views whose resolve() is still running, used as a set.
    QHash<QWidget *, bool> m_visiting;
};

} // namespace

// Adds to the constraints the view already has. As the earlier one wins at equal priority, a
// second make() does not change a value; update() or remake() does.
void AnchorLayout::make(QWidget *view, const Maker &fn) {
    Q_ASSERT(view);
    ConstraintMaker maker;
    fn(maker);
    storeOf(view, true)->constraints.append(maker.finish());
    watchSuperview(view);
    scheduleLayout(view->parentWidget());
}

void AnchorLayout::remake(QWidget *view, const Maker &fn) {
    clear(view);
    make(view, fn);
}

void AnchorLayout::update(QWidget *view, const Maker &fn) {
    ConstraintMaker maker;
    fn(maker);
    const QList<Constraint> fresh = maker.finish();
    auto &list = storeOf(view, true)->constraints;
    for (const Constraint &c : fresh) {
        // Matched by attribute and relation alone, whatever the other item or priority. A new
        // height of exactly 60 replaces one of exactly 40 and leaves a minimum height in place; of
        // two such in one call, the last stays.
        list.removeIf([&](const Constraint &old) {
            return old.first == c.first && old.relation == c.relation;
        });
        list.append(c);
    }
    watchSuperview(view);
    scheduleLayout(view->parentWidget());
}

// Queues no pass. The view keeps its geometry, and the solver passes over it until it has
// constraints again.
void AnchorLayout::clear(QWidget *view) {
    if (auto *store = storeOf(view, false))
        store->constraints.clear();
}

QList<Constraint> AnchorLayout::constraints(const QWidget *view) {
    const auto *store = storeOf(view, false);
    return store ? store->constraints : QList<Constraint>{};
}

bool AnchorLayout::hasConstraints(const QWidget *view) {
    const auto *store = storeOf(view, false);
    return store && !store->constraints.isEmpty();
}

void AnchorLayout::layoutChildren(QWidget *superview) {
    if (!superview)
        return;
    // Reset before solving: a pass still queued for this superview then finds nothing to do, while
    // a change made by a resize handler during the run can queue a new one.
    superview->setProperty("ui.layoutPending", false);
    Solver(superview).run();
}

void AnchorLayout::layoutTree(QWidget *root) {
    if (!root)
        return;
    layoutChildren(root);
    if (auto *v = dynamic_cast<LayoutItem *>(root))
        v->runLayoutSubviews();
    // Listed after runLayoutSubviews(), so children added there are laid out too.
    const auto children = root->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (!child->isWindow())
            layoutTree(child);
    }
}

void AnchorLayout::scheduleLayout(QWidget *superview) {
    if (!superview || superview->property("ui.layoutPending").toBool())
        return;
    // Further calls in this turn stop at the check above, so a dozen make() calls share one pass
    // that sees all their constraints.
    superview->setProperty("ui.layoutPending", true);
    QTimer::singleShot(0, superview, [s = QPointer<QWidget>(superview)] {
        if (s && s->property("ui.layoutPending").toBool())
            layoutTree(s);
    });
}

} // namespace ui
