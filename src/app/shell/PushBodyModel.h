#pragma once

#include "app/shell/PushContentModel.h"

// A notification payload; nothing in the app fills or reads it.
struct PushBodyModel {
    PushContentModel wrap;
};
BOOST_DESCRIBE_STRUCT(PushBodyModel, (), (wrap))
