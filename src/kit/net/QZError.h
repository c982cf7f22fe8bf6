#pragma once

#include "platform/net/HttpClient.h"

// A transport error: the platform's URL error code and its description.
using QZError = platform::HttpError;
