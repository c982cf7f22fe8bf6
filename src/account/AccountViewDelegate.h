#pragma once

// What the registration form tells its screen; every method is optional.
class AccountViewDelegate {
public:
    virtual ~AccountViewDelegate() = default;
    // The register button's checks passed.
    virtual void onAffirmEvent() {}
    // The terms link was tapped.
    virtual void onAgreementEvent() {}
    // The privacy link was tapped.
    virtual void onPrivacyeEvent() {}
};
