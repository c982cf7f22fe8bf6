/*
 * Keeps the installed Qt translator in step with the chosen interface language. One shared state
 * holds the locale and owns the translator; locale() falls back to the default QLocale until a
 * choice is made.
 */
#include "platform/ui/core/ToolkitTexts.h"

#include "platform/ui/core/UiLog.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <optional>

namespace ui {

namespace {

struct State {
    std::optional<QLocale> locale;
    std::unique_ptr<QTranslator> translator;
};

State &state() {
    static State s;
    return s;
}

} // namespace

void ToolkitTexts::setLocale(const QLocale &locale) {
    State &s = state();
    if (s.locale == locale)
        return;
    // Stored before loading, so a language without translations is not tried again on a repeated
    // call.
    s.locale = locale;
    if (s.translator) {
        // Uninstalled before it is destroyed, so the application holds no dangling pointer.
        QCoreApplication::removeTranslator(s.translator.get());
        s.translator.reset();
    }
    // The toolkit's texts are written in English: other languages come from its translations.
    if (locale.language() == QLocale::English)
        return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qCWarning(lcUi) << "no toolkit translations for" << locale.name();
        return;
    }
    QCoreApplication::installTranslator(translator.get());
    // Installing does not pass ownership, so the translator must be kept alive here.
    s.translator = std::move(translator);
}

QLocale ToolkitTexts::locale() {
    return state().locale.value_or(QLocale());
}

} // namespace ui
