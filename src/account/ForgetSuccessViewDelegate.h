#pragma once

// What step 2 of the password reset tells its screen.
class ForgetSuccessViewDelegate {
public:
    virtual ~ForgetSuccessViewDelegate() = default;
    // The new password passed its checks.
    virtual void foregetPwd() {}
};
