#pragma once
// Placeholder: the sample service's library.
