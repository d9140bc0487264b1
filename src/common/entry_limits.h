// The limits of the window's numeric entries, written once: the wheel steps
// within them and the entries' handlers clamp to them.
#pragma once

#include <cstdint>

namespace tk {
class TextField;
}

namespace orv {

// How a wheel step writes the new value back into its entry.
inline constexpr const char* kHertzMask = "#########";   // the oscillator and Other entries
inline constexpr const char* kRegisterMask = "#######";  // NCO increment, Timer0/Timer1 preloads
inline constexpr const char* kVoltsMask = "0.000";       // DAC references
inline constexpr const char* kPlainText = nullptr;       // the plain number-to-text conversion

struct EntryLimit {
  double step;
  double lowest;
  double highest;
  const char* wheel_mask;  // kPlainText: tk::Str
};

namespace limits {
#define ORV_ENTRY(entry, step, lowest, highest, mask) inline constexpr EntryLimit entry{step, lowest, highest, mask};
#include "common/entry_limits.def"
#undef ORV_ENTRY
// Timer0's preload is held to the register of the chosen mode.
inline constexpr EntryLimit TextField_tmr0_preload_8bit{1, 0, 255, kRegisterMask};
inline constexpr EntryLimit TextField_tmr0_preload_16bit{1, 0, 65535, kRegisterMask};
}  // namespace limits

// An entry whose leading number is above the limit gets the limit's text
// ("65535", "5").
// That write runs the entry's handler again, nested, to its end, so a caller
// reads the entry afresh afterwards. True when the text was replaced.
bool ClampToLimit(tk::TextField& field, const EntryLimit& limit);

// One wheel turn: a negative vertical delta raises the value by one step, a
// positive one lowers it, each only while the value before the step is inside
// the limit on that side. The new value goes through the entry's own setter.
void StepWithinLimit(tk::TextField& field, std::int64_t dy, const EntryLimit& limit);

}  // namespace orv
