/*
 * Plays a random user against the app's window and describes each action in one line of text.
 * step() draws a number that selects an action; the actions aimed at widgets collect candidates
 * that a tap would really reach, pick one and tap its centre. When nothing suitable is on screen
 * they fall back to a simpler action, down to tapAnywhere(), which needs only a window. All draws
 * come from the one generator m_random, so adding, removing or reordering a draw changes what a
 * given seed does from there on. A tap can destroy its target, so descriptions are built before it
 * and widgets used afterwards are held in QPointer.
 */
#include "Monkey.h"

#include "SampleService.h"
#include "account/LoginView.h"
#include "account/LoginViewController.h"
#include "app/session/AccountManager.h"
#include "app/shell/AppDelegate.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/lists/ReusableCell.h"
#include "platform/ui/overlays/AlertController.h"
#include "platform/ui/screens/NavigationBar.h"
#include "platform/ui/screens/NavigationController.h"
#include "platform/ui/screens/TabBar.h"
#include "platform/ui/screens/TabBarController.h"
#include "platform/ui/screens/Window.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/views/Button.h"
#include "platform/ui/views/Label.h"
#include "platform/ui/views/Switch.h"
#include "platform/ui/views/TextField.h"
#include "platform/ui/views/TextView.h"
#include "profile/LanguageChangeNotice.h"
#include "support/UiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

namespace soak {
namespace {

const QString kSamplePhone = QStringLiteral("13800138000");
const QString kSamplePassword = QStringLiteral("sample-pass-1");

// Works on its own copy. Line breaks become spaces so that a log entry stays on one line; a text
// of 30 units is cut to its first 24 plus the ellipsis, while one of exactly 24 stays whole.
QString shortText(QString text) {
    text.replace(u'\n', u' ');
    return text.size() > 24 ? text.left(24) + QStringLiteral("…") : text;
}

// Joins class name, object name and visible text, leaving out whichever of the last two is empty.
// The widget is read here and now, so this has to run before the action that may delete it.
QString describe(QWidget *w) {
    QString out = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        out += u' ' + w->objectName();
    QString text;
    if (auto *b = qobject_cast<ui::Button *>(w))
        text = b->currentTitle();
    else if (auto *l = qobject_cast<ui::Label *>(w))
        text = l->text();
    else if (auto *a = qobject_cast<QAbstractButton *>(w))
        text = a->text();
    if (!text.isEmpty())
        out += QStringLiteral(" \"%1\"").arg(shortText(text));
    return out;
}

// There are two switches to respect: Qt's own enabled state and, for a ui::View, its separate user
// interaction flag. A plain Qt widget has only the first.
bool isEnabledControl(QWidget *w) {
    if (!w->isEnabled())
        return false;
    if (auto *v = qobject_cast<ui::View *>(w))
        return v->isUserInteractionEnabled();
    return true;
}

bool isField(QWidget *w) {
    if (qobject_cast<ui::TextField *>(w) || qobject_cast<ui::TextView *>(w))
        return true;
    // Plain editors count unless they are the inside of one of ours.
    if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)) {
        // The whole parent chain is searched, since the inner editor may sit several levels down.
        // Without this a ui::TextField would be offered twice, once itself and once as its line
        // edit, and be picked twice as often.
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
            if (qobject_cast<ui::TextField *>(p) || qobject_cast<ui::TextView *>(p))
                return false;
        }
        return true;
    }
    return false;
}

// Finds the widget that takes focus and key events: the inner editor of a ui::TextField or
// ui::TextView, or the plain editor itself.
QWidget *editorOf(QWidget *field) {
    if (auto *f = qobject_cast<ui::TextField *>(field))
        return f->lineEdit();
    if (auto *t = qobject_cast<ui::TextView *>(field))
        return t->editor();
    return field;
}

// Text as an input method commits it: whole characters, emoji and Chinese included.
void commitText(QWidget *editor, const QString &text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    // sendEvent delivers at once, so the event may live on the stack. The processEvents after it
    // runs whatever the change has queued, which may include closing the screen; callers look at
    // their QPointer again afterwards.
    QApplication::sendEvent(editor, &event);
    QCoreApplication::processEvents();
}

// Key by key, as a user types: a screen that closes meanwhile (an expired session, a rebuilt
// app) takes the field with it, and the rest of the text goes nowhere.
void typeKeys(const QPointer<QWidget> &editor, const QString &text) {
    // toLatin1 gives 0 for a character outside Latin-1, so only text within that range may come
    // here; other text goes through commitText. The reference is to the caller's own QPointer,
    // which turns null as soon as the widget dies, even between two keys.
    for (const QChar c : text) {
        if (!editor)
            return;
        QTest::keyClick(editor.data(), c.toLatin1());
    }
}

// Selects all and deletes by keys, so the editor reacts as it does to a user. Pending events run
// at the end, so the editor may be gone on return.
void clearField(QWidget *editor) {
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QCoreApplication::processEvents();
}

} // namespace

// Descends from the top presentation level into the selected tab and the top of its navigation
// stack. A tab controller showing a navigation controller takes two steps, and the third pass
// stops at the plain screen. An empty container is itself the answer; null comes back only when
// there is no window or no controller.
ui::ViewController *topScreen(ui::Window *window) {
    if (!window)
        return nullptr;
    ui::ViewController *vc = window->topLevelViewController();
    // The limit of 8 levels ends the loop even if containers were nested in a circle.
    for (int depth = 0; vc && depth < 8; ++depth) {
        if (auto *tabs = qobject_cast<ui::TabBarController *>(vc)) {
            if (!tabs->selectedViewController())
                break;
            vc = tabs->selectedViewController();
        } else if (auto *nav = qobject_cast<ui::NavigationController *>(vc)) {
            if (!nav->topViewController())
                break;
            vc = nav->topViewController();
        } else {
            break;
        }
    }
    return vc;
}

// Accepts null, so callers can log a window without a screen without testing for it first.
QString describeScreen(ui::ViewController *screen) {
    if (!screen)
        return QStringLiteral("(no screen)");
    QString out = QString::fromLatin1(screen->metaObject()->className());
    if (!screen->title().isEmpty())
        out += QStringLiteral(" \"%1\"").arg(shortText(screen->title()));
    return out;
}

// The view must be a descendant of the window, or mapTo has no meaning. childAt finds the
// innermost widget at the point, so a hit on a label inside a button counts for the button, while
// a hit on something lying over it does not.
bool isHittable(ui::Window *window, QWidget *view) {
    if (!window || !view || !view->isVisible())
        return false;
    const QPoint centre = view->mapTo(window, view->rect().center());
    if (!window->rect().contains(centre))
        return false;
    QWidget *hit = window->childAt(centre);
    return hit && (hit == view || view->isAncestorOf(hit));
}

// The order of the result matters: back() and the soak's probe tap the first entry. Within the
// left and right groups widgets keep the order of findChildren.
QList<QWidget *> waysBack(ui::Window *window) {
    QList<QWidget *> left, right;
    if (!window)
        return left;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // The back names must match in full, while "cancel" or "close" may stand anywhere in the
        // name and in either case, so "btnCancel" matches. Being static, both patterns are
        // compiled once and not for each widget.
        static const QRegularExpression kBackName(
            QStringLiteral("^(navigationBack|returnBtn|btnBack|backBtn)$"));
        static const QRegularExpression kCloseName(QStringLiteral("cancel|close"),
                                                   QRegularExpression::CaseInsensitiveOption);
        const bool named = kBackName.match(w->objectName()).hasMatch();
        const bool closes = kCloseName.match(w->objectName()).hasMatch();
        bool inBar = false;
        for (QWidget *p = w->parentWidget(); p && !inBar; p = p->parentWidget())
            inBar = qobject_cast<ui::NavigationBar *>(p) != nullptr;
        const bool control = qobject_cast<ui::Button *>(w) || qobject_cast<QAbstractButton *>(w);
        // A widget qualifies by its name or by being a button inside a navigation bar, and must
        // also be enabled and reachable by a tap. The hit test comes last because it costs the
        // most.
        if (!(named || closes || (inBar && control)) || !isEnabledControl(w) ||
            !isHittable(window, w))
            continue;
        // In a window 400 wide, a bar button centred at x 30 goes left and one at x 370 goes
        // right. A known back name goes left wherever it sits, and a cancel or close control goes
        // right even at x 30, so it is used only when no real back control exists.
        const bool onLeft = w->mapTo(window, w->rect().center()).x() < window->width() / 2;
        (named || (onLeft && !closes) ? left : right) << w;
    }
    return left + right;
}

// The window is held in a QPointer and may vanish during the run. The service is a plain pointer
// that fillLogin() dereferences, so it has to outlive the monkey.
Monkey::Monkey(quint32 seed, ui::Window *window, sample::SampleService *service)
    : m_random(seed)
    , m_window(window)
    , m_service(service) {}

// Walks the whole widget tree anew on each call, as any action may have replaced the screens. An
// empty list also covers a missing window, so a caller with a non-empty list may use m_window. The
// pointers hold only until events run again.
QList<QWidget *> Monkey::hittable(const std::function<bool(QWidget *)> &kind) const {
    QList<QWidget *> found;
    if (!m_window)
        return found;
    for (QWidget *w : m_window->findChildren<QWidget *>()) {
        if (w->isVisible() && kind(w) && isHittable(m_window, w))
            found << w;
    }
    return found;
}

QString Monkey::step() {
    // Read before the action, because afterwards another screen may be on top.
    const QString where = QStringLiteral(" on ") + describeScreen(topScreen(m_window));
    // The roll is 0 to 999 and each limit is the running total of shares in thousandths:
    // tapControl gets 340 of them, typeText 80 (720 to 799) and rebuild the last 5. To change one
    // share, shift the limits after it too.
    const quint32 roll = m_random.bounded(1000u);
    QString did;
    if (roll < 340)
        did = tapControl();
    else if (roll < 500)
        did = tapRow();
    else if (roll < 570)
        did = tapAnywhere();
    else if (roll < 720)
        did = dragScroll();
    else if (roll < 800)
        did = typeText();
    else if (roll < 880)
        did = back();
    else if (roll < 950)
        did = switchTab();
    else if (roll < 970)
        did = signIn();
    else if (roll < 980)
        did = signOut();
    else if (roll < 995)
        did = switchLanguage();
    else
        did = rebuild();

    // The user's pause before the next action: mostly none, sometimes long enough for replies.
    const quint32 pause = m_random.bounded(100u);
    // Of 100 draws, 96 to 99 pump events for 300 to 1499 ms, 80 to 95 for 20 to 199 ms, and the
    // other 80 only handle what is already queued.
    if (pause >= 96)
        testsupport::pump(int(300 + m_random.bounded(1200u)));
    else if (pause >= 80)
        testsupport::pump(int(20 + m_random.bounded(180u)));
    else
        QCoreApplication::processEvents();
    return did + where;
}

// The tap goes to the window at the control's centre instead of to the control itself, so it takes
// the route of a real tap.
QString Monkey::tapControl() {
    const QList<QWidget *> controls = hittable([](QWidget *w) {
        return (qobject_cast<ui::Button *>(w) || qobject_cast<QAbstractButton *>(w) ||
                qobject_cast<ui::Switch *>(w)) &&
               isEnabledControl(w);
    });
    if (controls.isEmpty())
        return tapAnywhere();
    QWidget *target = pick(controls);
    const QString what = QStringLiteral("tap ") + describe(target);
    testsupport::tapAt(m_window, target->mapTo(m_window, target->rect().center()));
    return what;
}

// Rows are taken without the enabled test that tapControl() makes.
QString Monkey::tapRow() {
    const QList<QWidget *> rows =
        hittable([](QWidget *w) { return qobject_cast<ui::ReusableCell *>(w) != nullptr; });
    if (rows.isEmpty())
        return tapControl();
    QWidget *row = pick(rows);
    const QString what = QStringLiteral("tap row ") + describe(row);
    testsupport::tapAt(m_window, row->mapTo(m_window, row->rect().center()));
    return what;
}

QString Monkey::tapAnywhere() {
    if (!m_window)
        return QStringLiteral("no window");
    // bounded(n) gives 0 to n - 1, so the point lies inside the window.
    const QPoint at(int(m_random.bounded(quint32(m_window->width()))),
                    int(m_random.bounded(quint32(m_window->height()))));
    QWidget *hit = m_window->childAt(at);
    const QString what = QStringLiteral("tap at %1,%2 (%3)")
                             .arg(at.x())
                             .arg(at.y())
                             .arg(hit ? describe(hit) : QStringLiteral("window"));
    testsupport::tapAt(m_window, at);
    return what;
}

QString Monkey::dragScroll() {
    const QList<QWidget *> scrolls =
        hittable([](QWidget *w) { return qobject_cast<ui::ScrollView *>(w) != nullptr; });
    if (scrolls.isEmpty())
        return tapRow();
    QWidget *scroll = pick(scrolls);
    // A scroll view may reach beyond the window; only the part inside can be dragged.
    const QRect area =
        QRect(scroll->mapTo(m_window, QPoint(0, 0)), scroll->size()).intersected(m_window->rect());
    if (area.width() < 4 || area.height() < 4)
        return tapControl();
    // Keeps two pixels away from the edges: with left 10 and width 100 the start lies between 12
    // and 107. The size test above keeps the subtraction from going below zero, which would wrap
    // to a huge unsigned number.
    const QPoint from(area.left() + 2 + int(m_random.bounded(quint32(area.width() - 4))),
                      area.top() + 2 + int(m_random.bounded(quint32(area.height() - 4))));
    // Three drags in four are vertical. The distance runs from -300 to 299, negative meaning up or
    // left.
    const bool vertical = m_random.bounded(4u) != 0;
    const int distance = int(m_random.bounded(600u)) - 300;
    QPoint to =
        vertical ? QPoint(from.x(), from.y() + distance) : QPoint(from.x() + distance, from.y());
    // The end is clamped to the window, while the description keeps the drawn distance: from y 700
    // by 250 in a window 800 high ends at 799 but is logged as 250.
    to =
        QPoint(qBound(0, to.x(), m_window->width() - 1), qBound(0, to.y(), m_window->height() - 1));
    // Described first: the drag may release the view (a refresh, a screen that closes).
    const QString what =
        QStringLiteral("drag %1 %2 by %3")
            .arg(describe(scroll), vertical ? QStringLiteral("down") : QStringLiteral("right"))
            .arg(distance);
    testsupport::drag(m_window, from, to);
    return what;
}

QString Monkey::randomText() {
    static const QStringList samples = {
        QStringLiteral("上海国际会展中心"),
        QStringLiteral("Hello fair"),
        QStringLiteral("🎉👍🏽🇨🇳"),
        QStringLiteral("13800138000"),
        QStringLiteral("a@b.c"),
        QStringLiteral("'; DROP TABLE x; --"),
        QStringLiteral("<b>&amp;</b>"),
    };
    // One draw in ten gives blank text, one gives a long text and the other eight give a single
    // sample.
    const quint32 kind = m_random.bounded(10u);
    if (kind == 0)
        return QString(); // blank
    if (kind == 1) {
        QString text;
        // Whole samples are appended, so the text ends at 1500 units or slightly above. The loop
        // ends because no sample is empty.
        while (text.size() < 1500)
            text += pick(samples);
        return text;
    }
    return pick(samples);
}

QString Monkey::typeText() {
    const QList<QWidget *> fields = hittable([](QWidget *w) { return isField(w); });
    if (fields.isEmpty())
        return tapControl();
    QWidget *field = pick(fields);
    // The tap, the clearing and the typing below all run event handlers that may delete the
    // editor, hence the repeated tests of this pointer.
    QPointer<QWidget> editor = editorOf(field);
    const QString text = randomText();
    // The typed text and the field go in through one arg() call, so a percent sign in the text
    // cannot be taken for a placeholder.
    const QString what = QStringLiteral("type %1 chars \"%2\" into %3")
                             .arg(text.size())
                             .arg(shortText(text), describe(field));
    testsupport::tapAt(m_window, field->mapTo(m_window, field->rect().center()));
    if (!editor || !editor->isVisible())
        return what + QStringLiteral(" (field went away)");
    editor->setFocus(Qt::OtherFocusReason);
    // Half the time the old content is removed first; otherwise the new text joins what is there.
    if (m_random.bounded(2u))
        clearField(editor);
    if (!editor)
        return what;
    // Blank text means emptying the field. Handling it first also makes at(0) valid in the next
    // test, which sends short text starting with an ASCII character key by key half the time;
    // long, Chinese and emoji text is committed in one piece.
    if (text.isEmpty())
        clearField(editor);
    else if (text.size() < 40 && text.at(0).unicode() < 0x80 && m_random.bounded(2u))
        typeKeys(editor, text);
    else
        commitText(editor, text);
    if (editor && m_random.bounded(3u) == 0)
        QTest::keyClick(editor, Qt::Key_Return);
    return what;
}

QString Monkey::back() {
    const QList<QWidget *> backs = waysBack(m_window);
    if (backs.isEmpty())
        return switchTab();
    QWidget *target = backs.first();
    const QString what = QStringLiteral("back ") + describe(target);
    testsupport::tapAt(m_window, target->mapTo(m_window, target->rect().center()));
    return what;
}

// The index is drawn from all items, so the current tab may be tapped again.
QString Monkey::switchTab() {
    const QList<QWidget *> bars =
        hittable([](QWidget *w) { return qobject_cast<ui::TabBar *>(w) != nullptr; });
    if (bars.isEmpty())
        return tapControl();
    // The cast is sound because the filter let only tab bars through.
    auto *bar = static_cast<ui::TabBar *>(bars.first());
    if (bar->itemCount() == 0)
        return tapControl();
    const int index = int(m_random.bounded(quint32(bar->itemCount())));
    const QPoint at = bar->mapTo(m_window, bar->itemRect(index).center());
    if (!m_window->rect().contains(at))
        return tapControl();
    testsupport::tapAt(m_window, at);
    return QStringLiteral("tab %1").arg(index);
}

QString Monkey::fillLogin() {
    auto *login = qobject_cast<LoginViewController *>(topScreen(m_window));
    if (!login)
        return QStringLiteral("sign in: no login screen");
    // Waiting runs the event loop, in which the login screen may close. The condition below is
    // therefore also met when the guard turns null, and the test after the wait tells the two
    // outcomes apart.
    QPointer<LoginViewController> guard(login);
    // The captcha may be late or lost to a fault: a tap on it asks again.
    if (!testsupport::waitUntil([guard] { return !guard || !guard->vLogin()->rand().isEmpty(); },
                                4000)) {
        if (QWidget *image = testsupport::findByName(login->view(), QStringLiteral("codeImg")))
            testsupport::tapAt(m_window, image->mapTo(m_window, image->rect().center()));
        return QStringLiteral("sign in: no captcha yet, asked again");
    }
    if (!guard)
        return QStringLiteral("sign in: login screen went away");
    // The in-process service knows the answer to the captcha it issued, looked up by the id the
    // screen holds. If it has none, a filler is typed and the form is still submitted.
    const auto captcha = m_service->verifyCodes().captcha(guard->vLogin()->rand());
    const std::pair<const char *, QString> fields[] = {
        {"tfPhone", kSamplePhone},
        {"tfPassword", kSamplePassword},
        {"tfCode", captcha ? captcha->answer : QStringLiteral("xxxx")}};
    for (const auto &[name, text] : fields) {
        if (!guard)
            return QStringLiteral("sign in: login screen went away");
        auto *field = qobject_cast<ui::TextField *>(
            testsupport::findByName(guard->view(), QString::fromLatin1(name)));
        if (!field)
            continue;
        // Emptied directly, then typed by keys, so that the editor sees the input as it would from
        // a user.
        field->setText(QString());
        QPointer<QWidget> editor = editorOf(field);
        if (!editor)
            continue;
        editor->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        typeKeys(editor, text);
    }
    if (!guard)
        return QStringLiteral("sign in: login screen went away");
    // The returned text says that the form was filled in, not that the sign-in succeeded; the
    // request can still meet a fault.
    if (QWidget *button = testsupport::findByName(guard->view(), QStringLiteral("loginBtn")))
        testsupport::tapAt(m_window, button->mapTo(m_window, button->rect().center()));
    return QStringLiteral("sign in with %1").arg(kSamplePhone);
}

QString Monkey::signIn() {
    if (!AccountManager::isNeedLogin())
        return QStringLiteral("sign in: signed in already");
    // A login screen already on top is filled in where it is, without asking for another.
    if (qobject_cast<LoginViewController *>(topScreen(m_window)))
        return fillLogin();
    if (m_window && m_window->isTransitioning())
        return QStringLiteral("sign in: window busy");
    AccountManager::showLoginView();
    // fillLogin() looks at the top screen, so the presentation has to finish first.
    testsupport::waitForAnimations();
    return fillLogin();
}

QString Monkey::signOut() {
    if (AccountManager::isNeedLogin())
        return QStringLiteral("sign out: signed out already");
    // What the settings screen's sign-out does.
    AccountManager &accounts = AccountManager::shared();
    // The credentials are cleared and saved before the reload, so the rebuilt screens start from
    // the cleared account.
    accounts.account().password.clear();
    accounts.account().accessToken.clear();
    accounts.saveAccount();
    if (AppDelegate *app = AppDelegate::shared())
        app->reloadApp();
    return QStringLiteral("sign out");
}

// Toggles: any stored value other than "en", including none, leads to English. The setting is
// stored before the signal so that listeners read the new value, the account's is_en is brought in
// line with it, and the rebuild comes last.
QString Monkey::switchLanguage() {
    // What the language screen's save does.
    const bool toEnglish =
        platform::UserDefaults::value(QStringLiteral("appLanguage")).toString() != u"en";
    platform::UserDefaults::setValue(QStringLiteral("appLanguage"),
                                     toEnglish ? QStringLiteral("en") : QStringLiteral("zh-Hans"));
    Q_EMIT LanguageChangeNotice::shared().changeLanguage();
    AccountManager &accounts = AccountManager::shared();
    accounts.account().is_en = toEnglish ? 1 : 0;
    accounts.saveAccount();
    if (AppDelegate *app = AppDelegate::shared())
        app->reloadApp();
    return toEnglish ? QStringLiteral("language en") : QStringLiteral("language zh-Hans");
}

// Reloads with account and language untouched; signOut() and switchLanguage() end in the same
// call.
QString Monkey::rebuild() {
    if (AppDelegate *app = AppDelegate::shared())
        app->reloadApp();
    return QStringLiteral("rebuild the app");
}

} // namespace soak
