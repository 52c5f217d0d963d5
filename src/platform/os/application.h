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

/// Asks the application to end, as a quit the player confirmed does: the window's loop stops
/// after the frame, and so does a script run, as at its `quit` command.
void Quit();
/// Whether the application was asked to end since the last call: the loop that asks stops.
bool TakeQuitRequest();

}  // namespace platform::Application
