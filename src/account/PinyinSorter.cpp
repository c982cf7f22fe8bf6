/*
 * Makes the key by which names are sorted and grouped. sortKey strips the name, then keeps a name
 * starting with an ASCII letter as words and sends any other through ICU to get the initials of
 * its syllables. Names that give no initial from A to Z share "#", which sorts ahead of the
 * letters.
 */
#include "account/PinyinSorter.h"

#include "account/AccountLog.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

const QString kNoLetter = QStringLiteral("#");

bool isAsciiLetter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Transliterators are not thread-safe: one per thread, made on first use.
icu::Transliterator *hanToLatin() {
    // A failed creation is kept as null, so each thread logs it once and does not try again.
    thread_local std::unique_ptr<icu::Transliterator> transliterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(
            icu::Transliterator::createInstance("Han-Latin; Latin-ASCII", UTRANS_FORWARD, status));
        if (U_FAILURE(status)) {
            qCWarning(lcAccount) << "no Han-Latin transliterator:" << u_errorName(status);
            made.reset();
        }
        return made;
    }();
    return transliterator.get();
}

QString capitalized(const QString &text) {
    // Lower-casing first makes keys independent of the letter case in the file: "NEW zealand"
    // gives "New Zealand".
    QString out = text.toLower();
    bool wordStart = true;
    for (QChar &c : out) {
        if (c.isSpace()) {
            wordStart = true;
        } else if (wordStart) {
            c = c.toUpper();
            wordStart = false;
        }
    }
    return out;
}

QString pinyinInitials(const QString &text) {
    icu::Transliterator *transliterator = hanToLatin();
    if (!transliterator)
        return {};
    icu::UnicodeString unicode(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
    transliterator->transliterate(unicode);
    const QString latin = QString::fromUtf16(
        reinterpret_cast<const char16_t *>(unicode.getBuffer()), unicode.length());
    QString initials;
    // "中国" reads as "zhong guo" and gives "ZG".
    for (const QString &syllable : latin.split(u' ', Qt::SkipEmptyParts))
        initials.append(syllable.at(0).toUpper());
    return initials;
}

} // namespace

QString PinyinSorter::sortKey(const QString &text) {
    QString name;
    name.reserve(text.size());
    for (QChar c : text.trimmed()) {
        if (!c.isPunct() && !c.isSymbol())
            name.append(c);
    }
    name = name.trimmed();
    if (name.isEmpty())
        return kNoLetter;
    // Only plain ASCII counts: "Åland Islands" goes through ICU, becomes "Aland Islands" and gives
    // "AI".
    if (isAsciiLetter(name.at(0)))
        return capitalized(name);
    const QString initials = pinyinInitials(name);
    if (initials.isEmpty() || initials.at(0) < u'A' || initials.at(0) > u'Z')
        return kNoLetter;
    return initials;
}
