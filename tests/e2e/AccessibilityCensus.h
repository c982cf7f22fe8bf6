#pragma once

#include <QStringList>

class QWidget;

// What a screen reader reaches of a window: every visible text and every control that takes
// taps must be found walking Qt's accessibility down from the window, with a role and a name
// (decorative pictures are left alone). A view that a named ancestor speaks for, without
// showing its insides, counts as reached.
class AccessibilityCensus {
public:
    void inspect(const QString &screen, QWidget *window);
    // "screen > path | object name | problem", one line each.
    const QStringList &failures() const { return m_failures; }

private:
    QStringList m_failures;
};
