// The look of the front end: one style and one font for the whole program,
// chosen so that every caption and value fits its fixed box (labels 20 points
// high, fields and buttons 22) and scales with the screen.
#pragma once

class QApplication;
class QFont;

namespace tk::qt {

// Pixel size of the program's font. Sized in device-independent pixels, so a
// high-dpi screen scales text and boxes alike and nothing overflows.
inline constexpr int kFontPixelSize = 12;

// Height of a list row, in points.
int ListRowHeight();

// The program's font.
QFont ProgramFont();

// Installs the style, palette and font on the application. Called once,
// before the first window opens.
void ApplyAppearance(QApplication& app);

}  // namespace tk::qt
