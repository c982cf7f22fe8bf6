#pragma once

#include <QString>
#include <QUrl>

class QWidget;

// Dials a number the way the phone's dialler does: "tel:<number>" goes to the platform's outside
// opener, which shows the number and asks first. Only the dial characters of the number are kept
// (digits, "*", "#" and a leading "+"), and nothing is added to any view.
class PhoneCall {
public:
    // `view` is the on-screen view the call is made from. False when the number holds no dial
    // character: then nothing is asked.
    static bool call(const QString &number, QWidget *view);
    static QString dialString(const QString &number);
    static QUrl telUrl(const QString &number);
};
