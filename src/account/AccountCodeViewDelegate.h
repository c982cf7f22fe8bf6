#pragma once

// What the captcha dialog tells its host.
class AccountCodeViewDelegate {
public:
    virtual ~AccountCodeViewDelegate() = default;
    // The service accepted an SMS code request: the host starts its countdown.
    virtual void accountCodeTime() {}
};
