#pragma once

#include <QHash>
#include <QPoint>
#include <QString>
#include <functional>

class QImage;
class QWidget;

namespace ui {

// The views as assistive technology (AT-SPI screen readers) sees them: each kind answers Qt's
// accessibility with its role, name, state and press action.
class Accessibility {
public:
    using TextLookup = std::function<QString(const QString &key)>;

    // Installs the interfaces of the views (once; later calls only change the lookup), before
    // any window shows: Qt keeps the first interface it makes for a view. The lookup gives the
    // interface language's wording of the names the toolkit gives itself.
    static void install(TextLookup lookup = {});
    // The wording of `key` in the interface language: the key itself without a lookup.
    static QString text(const QString &key);
    // Names of pictures that stand for words (a back arrow, a magnifier): a button that shows
    // one of them and no title is named by the wording of its key.
    static void setImageNames(const QHash<QString, QString> &keysByImage);
    static QString imageName(const QImage &image);

    // What a finger does at `point` of the view: a press and a release through its window.
    static void tap(QWidget *view, const QPoint &point);
    static void tap(QWidget *view);
};

} // namespace ui
