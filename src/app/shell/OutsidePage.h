#pragma once

#include <QString>

// The address of an outside page (weather, translation, chat, the official app) from its build
// setting. A page the build places on its own service (under the build's base address, as the
// development defaults do) moves with BREVAN_BASE_URL in the environment, like the service
// itself; a page on a host of its own keeps its setting.
class OutsidePage {
public:
    static QString address(const char *setting);
};
