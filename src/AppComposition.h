#pragma once

// Fills the app's registry with the feature screens and services, before launch.
void composeApp();
