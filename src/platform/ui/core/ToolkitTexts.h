#pragma once

#include <QLocale>

namespace ui {

// The toolkit's own texts (the photo picker's file dialog, the edit menu of text fields) in the
// interface language, which the app sets at start and on every language change. Until then
// they follow the system locale's default, untranslated.
class ToolkitTexts {
public:
    static void setLocale(const QLocale &locale);
    static QLocale locale();
};

} // namespace ui
