#pragma once

#include "Call.h"
#include "Reply.h"
#include "VerifyCodes.h"

#include <optional>

namespace sample {

// The refusal for a call whose `tu_code` does not answer its `rand`; none when it does.
std::optional<Reply> captchaRefusal(const VerifyCodes &codes, const Call &call);

} // namespace sample
