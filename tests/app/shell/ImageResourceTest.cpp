/*
 * Finds the image names written in the app's sources and checks that each one loads, so a misspelt
 * name fails here and not as a blank spot on screen. Sources are read as text: comments are
 * blanked, calls are collected with their arguments, and the functions that take an image name are
 * worked out by following parameters from one helper to the next. The string literals and
 * constants passed at those positions are the names to check. A separate test goes the other way
 * and renders the SVG drawings among the resources.
 */
#include "platform/ui/images/Image.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// A call, declaration or definition: `callee(args)`; `body` holds what follows it in braces,
// when it is a definition.
struct Call {
    QString callee;
    // Split at top-level commas and trimmed. For a declaration these are the parameters, types
    // included.
    QStringList args;
    // Offset of the callee in the text that was searched, so it is meaningful only together with
    // that same text.
    qsizetype start = 0;
    QString body;
};

struct Source {
    QString path;
    QString code; // comments blanked out, line breaks kept
    QList<Call> calls;
};

// Blanks // and /* */ comments (outside string and character literals) so that commented-out
// calls are not read as uses.
QString withoutComments(const QString &text) {
    QString code = text;
    enum { Code, Line, Block, Text, Char } state = Code;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        // At the last character `next` is a null QChar, which matches none of the comment markers.
        const QChar next = i + 1 < code.size() ? code[i + 1] : QChar();
        switch (state) {
        case Code:
            if (c == u'/' && next == u'/')
                state = Line;
            else if (c == u'/' && next == u'*')
                state = Block;
            else if (c == u'"')
                state = Text;
            else if (c == u'\'')
                state = Char;
            break;
        case Text:
        case Char:
            // An escaped character is stepped over, so the quote in "a\"b" does not end the
            // literal. The `continue` keeps literals out of the blanking below, and a `//` inside
            // an address survives.
            if (c == u'\\')
                ++i;
            else if (c == (state == Text ? u'"' : u'\''))
                state = Code;
            continue;
        case Line:
            // The state is back to Code before the blanking step, so the line break itself is
            // kept.
            if (c == u'\n')
                state = Code;
            break;
        case Block:
            if (c == u'*' && next == u'/') {
                // Both closing characters are blanked here, because once the state is Code the
                // step below no longer touches them.
                code[i] = code[i + 1] = u' ';
                ++i;
                state = Code;
                continue;
            }
            break;
        }
        // One space replaces one character, so offsets and line numbers still agree with the
        // original file.
        if (state == Line || state == Block) {
            if (c != u'\n')
                code[i] = u' ';
        }
    }
    return code;
}

// Index of the bracket closing the one at `open`, skipping string and character literals.
qsizetype closing(const QString &code, qsizetype open, QStringList *args = nullptr) {
    QString current;
    int depth = 0;
    for (qsizetype i = open + 1; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"' || c == u'\'') {
            // A literal is copied whole, so commas and brackets inside it neither split arguments
            // nor change the depth.
            const qsizetype start = i;
            for (++i; i < code.size() && code[i] != c; ++i)
                if (code[i] == u'\\')
                    ++i;
            current += code.mid(start, i - start + 1);
            continue;
        }
        if (c == u'(' || c == u'{' || c == u'[')
            ++depth;
        // The depth is compared before it is lowered, and only for closing brackets. In `f(a, {b,
        // c})` the brace raises it to 1 and the `}` brings it back to 0, so the `)` is the one
        // that ends the scan. The comma inside the braces is seen at depth 1 and does not split,
        // which gives "a" and "{b, c}".
        if ((c == u')' || c == u'}' || c == u']') && depth-- == 0) {
            // Nothing is added for `f()`, so an empty list has no arguments rather than one empty
            // one.
            if (args && !current.trimmed().isEmpty())
                *args << current.trimmed();
            return i;
        }
        if (c == u',' && depth == 0) {
            if (args)
                *args << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    // With no closing bracket the length of the code is returned, one past the last index.
    return code.size();
}

QList<Call> callsIn(const QString &code) {
    // Any word before a bracket matches, `if (` included. The search goes on right after the
    // bracket, so calls nested in the arguments get entries of their own.
    static const QRegularExpression open(QStringLiteral(R"(\b(\w+)\s*\()"));
    static const QRegularExpression bodyStart(
        QStringLiteral(R"(\s*(?:const\s*)?(?:override\s*)?(?:noexcept\s*)?\{)"));
    QList<Call> calls;
    for (auto m = open.globalMatch(code); m.hasNext();) {
        const auto match = m.next();
        Call call{match.captured(1), {}, match.capturedStart(), {}};
        const qsizetype close = closing(code, match.capturedEnd() - 1, &call.args);
        // Anchored directly behind the closing bracket, so a brace further on is not taken for
        // this call's body. Only `const`, `override` and `noexcept` may stand between.
        const auto body = bodyStart.match(code, close + 1, QRegularExpression::NormalMatch,
                                          QRegularExpression::AnchorAtOffsetMatchOption);
        // The text between the braces, without the braces themselves.
        if (body.hasMatch())
            call.body = code.mid(body.capturedEnd(),
                                 closing(code, body.capturedEnd() - 1) - body.capturedEnd());
        calls.append(call);
    }
    return calls;
}

using Sinks = QHash<QString, QSet<int>>; // function name -> positions of its image-name arguments

// Only the image loader's `named`, not a font's or a colour's.
bool isSink(const Sinks &sinks, const Call &call, const QString &code) {
    if (!sinks.contains(call.callee))
        return false;
    // In `ui::Font::named(...)` the text before the callee ends in "Font::", so it is left out.
    // `code` must be the text that `call.start` was measured in, which for calls inside a function
    // is that function's body.
    return call.callee != u"named" || code.left(call.start).endsWith(QStringLiteral("Image::"));
}

// The entry points that load a named image, and every function with a text parameter that is
// named like an image (image, icon...) or that it hands on to one of them.
Sinks imageSinks(const QList<Source> &sources) {
    Sinks sinks{{QStringLiteral("named"), {0}},
                {QStringLiteral("setImageNamed"), {0}},
                {QStringLiteral("imageViewWithNamed"), {0}}};
    // Matches a parameter with its type, such as `const QString &icon = {}`, and captures `icon`.
    // An argument such as `QStringLiteral("x")` does not match, so plain calls add nothing here.
    static const QRegularExpression parameter(
        QStringLiteral(R"(^(?:const\s+)?QString\b\s*&?\s*(\w+)\s*(?:=.*)?$)"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression imageLike(QStringLiteral("image|icon|img"),
                                              QRegularExpression::CaseInsensitiveOption);
    // A helper may hand its parameter to another that is recognised later, so passes repeat until
    // one adds nothing. This ends because known positions are skipped and a further pass needs a
    // newly added one.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Source &source : sources) {
            for (const Call &function : source.calls) {
                for (int i = 0; i < function.args.size(); ++i) {
                    const auto param = parameter.match(function.args[i]);
                    if (!param.hasMatch() || sinks.value(function.callee).contains(i))
                        continue;
                    const QString name = param.captured(1);
                    // A name such as `imageUrl` holds an address, not the name of a resource, so
                    // it does not count by its name alone.
                    bool image = name.contains(imageLike) &&
                                 !name.contains(QStringLiteral("url"), Qt::CaseInsensitive);
                    // Whole words only, so that `icon` is not found in `iconSize`.
                    const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(name));
                    for (const Call &inner : callsIn(function.body)) {
                        if (image || !isSink(sinks, inner, function.body))
                            continue;
                        // The parameter may be just part of the argument, as in `on ? icon :
                        // other`.
                        for (int index : sinks.value(inner.callee))
                            image = image ||
                                    (index < inner.args.size() && inner.args[index].contains(word));
                    }
                    if (image) {
                        // Example: `makeIcon(const QString &placeholder, ...)` passes
                        // `placeholder` to imageViewWithNamed at position 0, so makeIcon gets
                        // position 0 as well. Entries go by the bare function name, which
                        // overloads and methods of the same name share.
                        sinks[function.callee].insert(i);
                        grew = true;
                    }
                }
            }
        }
    }
    return sinks;
}

// The text of `QStringLiteral("...")` / "..." constants assigned to `name` in the file.
QString constantValue(const QString &code, const QString &name) {
    const QRegularExpression assignment(
        QStringLiteral(R"re(\b%1\s*=\s*(?:QStringLiteral\(\s*)?"((?:[^"\\]|\\.)*)")re")
            .arg(QRegularExpression::escape(name)));
    // The first assignment in the file counts. Without one the result is a null string, which the
    // caller drops as empty.
    return assignment.match(code).captured(1);
}

// Image name -> the first place ("path:line") that names it.
QMap<QString, QString> imageNamesUsedBy(const QList<Source> &sources) {
    const Sinks sinks = imageSinks(sources);
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    // Accepts a lone identifier such as `kArrow`, also when wrapped in QString::fromLatin1 or
    // fromUtf8. Longer expressions are not resolved.
    static const QRegularExpression identifier(
        QStringLiteral(R"(^(?:QString::from(?:Latin1|Utf8)\(\s*)?(\w+)\s*\)?$)"));
    QMap<QString, QString> used;
    for (const Source &source : sources) {
        for (const Call &call : source.calls) {
            if (!isSink(sinks, call, source.code))
                continue;
            // The line is the number of line breaks before the call plus one, which works because
            // blanking comments keeps the breaks.
            const QString where = QStringLiteral("%1:%2")
                                      .arg(source.path)
                                      .arg(source.code.left(call.start).count(u'\n') + 1);
            for (int index : sinks.value(call.callee)) {
                // A call can leave out an argument that has a default, so the position may lie
                // beyond its list. Translated text is meant for display and names no image.
                if (index >= call.args.size() ||
                    call.args[index].contains(QStringLiteral("LocalizedText")))
                    continue;
                QStringList names;
                // Every literal in the argument is taken, so a choice between "pin_on" and
                // "pin_off" yields both names.
                for (auto l = literal.globalMatch(call.args[index]); l.hasNext();)
                    names << l.next().captured(1);
                // A constant is looked up only when the argument holds no literal, and only in the
                // same file.
                if (const auto id = identifier.match(call.args[index]);
                    names.isEmpty() && id.hasMatch())
                    names << constantValue(source.code, id.captured(1));
                for (const QString &name : std::as_const(names))
                    if (!name.isEmpty() && !used.contains(name))
                        used.insert(name, where);
            }
        }
    }
    return used;
}

Source source(const QString &path, const QString &text) {
    const QString code = withoutComments(text);
    return {path, code, callsIn(code)};
}

QList<Source> appSources() {
    const QString root = QStringLiteral(BREVAN_SOURCE_DIR "/");
    QList<Source> sources;
    QDirIterator it(root + QStringLiteral("src"), {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // The root is cut off the front, so a failure names the file by its path within the source
        // tree.
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            sources.append(source(path.mid(root.size()), QString::fromUtf8(file.readAll())));
    }
    return sources;
}

} // namespace

// The scan follows a name through helpers that take an image parameter or hand one on, and
// through constants; it leaves fonts, texts and comments alone.
TEST(ImageResources, ScanFindsNamesTheWaysTheCodeGivesThem) {
    const QString code = QStringLiteral(R"cpp(
        ui::Button *iconButton(const QString &title, const QString &icon = {});
        const QString kArrow = QStringLiteral("arrow_const");
        ui::ImageView *makeIcon(const QString &placeholder, QWidget *parent) {
            return UIKitFactory::imageViewWithNamed(placeholder, parent);
        }
        void setPlaceholder(const QString &placeholder) { m_field->setPlaceholderText(placeholder); }
        void f(bool on) {
            view->setImage(ui::Image::named(QStringLiteral("direct")));
            iconButton(QStringLiteral("a title"), QStringLiteral("through_helper"));
            arrow->setImageNamed(kArrow);
            m_icon = makeIcon(QStringLiteral("handed_on"), this);
            setPlaceholder(QStringLiteral("a placeholder text"));
            pin->setImage(ui::Image::named(on ? QStringLiteral("pin_on") : QStringLiteral("pin_off")));
            label->setFont(ui::Font::named(QStringLiteral("PingFangSC-Regular"), 14));
            iconButton(LocalizedText("标题"), LocalizedText("not_an_image"));
            // ui::Image::named(QStringLiteral("commented_out"));
        })cpp");
    // `a title` stays out because `title` is not named like an image, and the placeholder text
    // because setPlaceholderText is no known entry point. QMap sorts its keys, hence the
    // alphabetical order expected below.
    const QMap<QString, QString> used = imageNamesUsedBy({source(QStringLiteral("f.cpp"), code)});
    EXPECT_EQ(QStringList(used.keys()), (QStringList{"arrow_const", "direct", "handed_on",
                                                     "pin_off", "pin_on", "through_helper"}));
}

TEST(ImageResources, EveryImageTheCodeNamesExists) {
    const QMap<QString, QString> used = imageNamesUsedBy(appSources());
    // A scan that found nothing would let the loop below pass without checking a single image.
    ASSERT_FALSE(used.isEmpty());
    for (auto it = used.cbegin(); it != used.cend(); ++it)
        EXPECT_FALSE(ui::Image::named(it.key()).isNull())
            << "no image \"" << it.key().toStdString() << "\" in resources/images (named at "
            << it.value().toStdString() << ")";
}

// Every drawing renders, and none holds text: lettering in an image makes the renderer load
// fonts at start-up.
TEST(ImageResources, DrawingsRenderWithoutText) {
    QDirIterator it(QStringLiteral(":/images"), {"*.svg"}, QDir::Files,
                    QDirIterator::Subdirectories);
    // Makes sure the drawings are built into the test, since an empty folder would otherwise pass.
    ASSERT_TRUE(it.hasNext());
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_FALSE(file.readAll().contains("<text")) << path.toStdString() << " holds text";
        // Cuts the 9 characters of ":/images/" and the 4 of ".svg". A subfolder stays in the name,
        // so ":/images/a/b.svg" becomes "a/b".
        const QString name = path.mid(int(qstrlen(":/images/"))).chopped(int(qstrlen(".svg")));
        EXPECT_FALSE(ui::Image::named(name).isNull()) << path.toStdString() << " does not render";
    }
}
