#pragma once

// Told by a row of the user's cards that a removal from it has succeeded.
class MoreCouponCellDelegate {
public:
    virtual ~MoreCouponCellDelegate() = default;
    virtual void deleateCollection() = 0;
};
