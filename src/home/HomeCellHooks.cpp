/*
 * Holds the one shared set of hooks, created on first use.
 */
#include "home/HomeCellHooks.h"

HomeCellHooks &HomeCellHooks::shared() {
    static HomeCellHooks hooks;
    return hooks;
}
