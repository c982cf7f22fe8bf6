#include "SampleService.h"
