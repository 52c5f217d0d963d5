#pragma once
#include <string>
#include <vector>

namespace platform::Application {

/// Opens an address through the system (a browser, the store app): on desktop `xdg-open` is
/// started with the address as its one argument, never through a shell. Headless runs only
/// record it. Every address asked for is recorded.
void OpenURL(const std::string& url);
/// Whether OpenURL starts the system's opener (off for headless runs).
void SetOpensThroughSystem(bool opens);
/// The addresses asked for since the last call, in order.
std::vector<std::string> TakeOpenedUrls();

}  // namespace platform::Application
