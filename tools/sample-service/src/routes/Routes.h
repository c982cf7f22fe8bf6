#pragma once

// Each path family registers its routes here; SampleService's constructor calls every one.
namespace sample {

class SampleService;

void addBaseRoutes(SampleService &service);    // base/...
void addAccountRoutes(SampleService &service); // usermember/...

} // namespace sample
