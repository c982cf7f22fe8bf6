/*
 * Hands out one registry, built on the first call and shared by reference.
 */
#include "app/shell/AppRegistry.h"

AppRegistry &AppRegistry::shared() {
    static AppRegistry registry;
    return registry;
}
