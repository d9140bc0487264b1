// Reading the system's font configuration is the largest single step before
// the first text can be measured. It needs nothing from Qt, so it can run on
// a thread of its own while Qt connects to the display.
#pragma once

namespace tk::qt {

// Starts loading the font configuration on a thread of its own, when Qt finds
// its fonts through fontconfig. Call once, before the QApplication is made.
void StartFontConfigurationLoad();

// Waits until that load has ended (at once when none was started); called
// before the first widget measures text, so that Qt finds the configuration
// loaded instead of loading a second one beside it.
void AwaitFontConfiguration();

}  // namespace tk::qt
