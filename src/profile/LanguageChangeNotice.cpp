/*
 * Hands out one notice object for the process, built on first use.
 */
#include "profile/LanguageChangeNotice.h"

LanguageChangeNotice &LanguageChangeNotice::shared() {
    static LanguageChangeNotice notice;
    return notice;
}
