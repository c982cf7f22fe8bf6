#pragma once

#include <QList>
#include <QStringList>
#include <algorithm>
#include <numeric>

// Groups records by the initial of a text field: Latin names by their own first letter, Chinese
// names by the pinyin initials of their syllables, anything else under "#". Safe to call from
// any thread.
class PinyinSorter {
public:
    // Trimmed, without punctuation and symbols; a Latin name capitalised word by word, any other
    // the upper-case initials of its Mandarin reading; "#" when that gives no letter A to Z.
    static QString sortKey(const QString &text);

    template <class T> struct Groups {
        QStringList titles;    // one per group: its keys' first character
        QList<QList<T>> items; // in ascending key order; equal keys keep the list's order
    };

    template <class T, class TextOf> static Groups<T> group(const QList<T> &list, TextOf textOf) {
        QStringList keys;
        keys.reserve(list.size());
        for (const T &item : list)
            keys.append(sortKey(textOf(item)));
        QList<qsizetype> order(list.size());
        std::iota(order.begin(), order.end(), qsizetype(0));
        std::stable_sort(order.begin(), order.end(),
                         [&keys](qsizetype a, qsizetype b) { return keys[a] < keys[b]; });
        Groups<T> groups;
        for (qsizetype index : order) {
            const QString title = keys[index].left(1);
            if (groups.titles.isEmpty() || groups.titles.last() != title) {
                groups.titles.append(title);
                groups.items.append(QList<T>());
            }
            groups.items.last().append(list[index]);
        }
        return groups;
    }
};
