#pragma once

#include <QObject>

// Where the language screen announces a saved language, just before the app is rebuilt.
class LanguageChangeNotice : public QObject {
    Q_OBJECT
public:
    static LanguageChangeNotice &shared();

Q_SIGNALS:
    void changeLanguage();

private:
    LanguageChangeNotice() = default;
};
