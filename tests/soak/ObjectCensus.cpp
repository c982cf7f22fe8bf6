/*
 * Keeps a set of the addresses of live QObjects through two callbacks in Qt's hook table, one run
 * as an object is made, the other as it is destroyed. install() has to come first: until then the
 * counts are empty. Callbacks and readers share the set under one mutex, while growth() only
 * compares two byClass() results.
 */
#include "ObjectCensus.h"

#include <QMutex>
#include <QObject>

#include <algorithm>
#include <unordered_set>

// Qt's hook table (qhooks_p.h): not in the public headers, but stable for tools.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace soak {
namespace {

enum HookIndex { kHookDataSize = 1, kAddQObject = 3, kRemoveQObject = 4 };
using ObjectCallback = void (*)(QObject *);

QMutex g_mutex;
std::unordered_set<QObject *> *g_live = nullptr;
ObjectCallback g_nextAdd = nullptr;
ObjectCallback g_nextRemove = nullptr;

// Qt calls this from the QObject constructor, before the derived class exists, so only the address
// is kept and byClass() asks for the name later.
void added(QObject *object) {
    {
        QMutexLocker lock(&g_mutex);
        g_live->insert(object);
    }
    if (g_nextAdd)
        g_nextAdd(object);
}

void removed(QObject *object) {
    {
        QMutexLocker lock(&g_mutex);
        g_live->erase(object);
    }
    if (g_nextRemove)
        g_nextRemove(object);
}

} // namespace

void ObjectCensus::install() {
    if (g_live || qtHookData[kHookDataSize] <= kRemoveQObject)
        return;
    // The set and the earlier hooks must be in place before the table points here, since the
    // callbacks use them.
    g_live = new std::unordered_set<QObject *>;
    g_nextAdd = reinterpret_cast<ObjectCallback>(qtHookData[kAddQObject]);
    g_nextRemove = reinterpret_cast<ObjectCallback>(qtHookData[kRemoveQObject]);
    qtHookData[kAddQObject] = reinterpret_cast<quintptr>(&added);
    qtHookData[kRemoveQObject] = reinterpret_cast<quintptr>(&removed);
}

bool ObjectCensus::isInstalled() {
    return g_live != nullptr;
}

qsizetype ObjectCensus::liveCount() {
    if (!g_live)
        return 0;
    QMutexLocker lock(&g_mutex);
    return qsizetype(g_live->size());
}

QHash<QString, int> ObjectCensus::byClass() {
    QHash<QString, int> out;
    if (!g_live)
        return out;
    QMutexLocker lock(&g_mutex);
    for (QObject *object : *g_live)
        ++out[QString::fromLatin1(object->metaObject()->className())];
    return out;
}

QStringList ObjectCensus::growth(const QHash<QString, int> &before,
                                 const QHash<QString, int> &after, int lines) {
    QList<std::pair<int, QString>> grown;
    for (auto it = after.begin(); it != after.end(); ++it) {
        // A class missing from `before` counts as 0: {A: 3} to {A: 5, B: 2} gives "A +2 (5)", then
        // "B +2 (2)", ties going by name.
        if (const int more = it.value() - before.value(it.key()); more > 0)
            grown.append({more, it.key()});
    }
    std::sort(grown.begin(), grown.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QStringList out;
    for (int i = 0; i < grown.size() && i < lines; ++i)
        out << QStringLiteral("%1 +%2 (%3)")
                   .arg(grown[i].second)
                   .arg(grown[i].first)
                   .arg(after.value(grown[i].second));
    return out;
}

} // namespace soak
