#pragma once

// Kept for the kit's completeness; holds nothing and nothing uses it.
class QZNetworkManager {
public:
    static QZNetworkManager &shared();
};
