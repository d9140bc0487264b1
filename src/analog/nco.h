// The NCO without the window: the increment as the three register bytes
// NCOxINCU, NCOxINCH, NCOxINCL, and what the oscillator gives from its clock,
// its increment and the chosen pulse width. Inputs in, texts out; the page's
// window members read the controls, call these and write the results.
#pragma once

#include <string>

namespace orv::nco {

// --- the increment register ---------------------------------------------------

struct IncrementBytes {
  std::string upper;  // "0x0" and the hexadecimal digit of bits 16-19
  std::string high;   // "0x" and two hexadecimal digits of bits 8-15
  std::string low;    // "0x" and two hexadecimal digits of bits 0-7
};

// The increment is truncated toward zero to a 64-bit integer first; a
// negative value shows the bits of its two's complement.
IncrementBytes IncrementRegisters(double increment);

// --- the live results -----------------------------------------------------------

// A result as the page shows it: the number with the mask "#.000000" in one
// label and its unit, without a leading blank, in the next.
struct Reading {
  std::string number;
  std::string unit;
};

// Seconds: "s", then up to three steps down while the value is below 1
// ("ms", "µs", "ns"). There is no step up: 1048575 s stays in "s".
Reading TimeReading(double seconds);
// Hertz: "kHz" from 1000 up, and "MHz" from 1000 kHz up (unlike an entry's
// frequency echo, which switches only above 999).
Reading FrequencyReading(double hz);

struct Inputs {
  double clock;        // the NCO's clock in hertz: Fosc, or the Other entry's number as it stands
  double fosc;         // Fosc in hertz, whichever clock drives the NCO
  double increment;    // the increment entry's number, neither truncated nor limited
  double pulse_width;  // the chosen pulse-width item's number (0 when none is chosen)
};

struct Results {
  Reading overflow_period;  // "n/a" and an empty unit for an increment of 0
  Reading fdc_frequency;
  Reading fdc_period;  // "n/a" and an empty unit for an increment of 0
  Reading overflow_frequency;
  Reading pulse_width_time;
  bool caution;  // the pulse-width time is not shorter than the overflow period at Fosc
};

// Overflow frequency F = (clock * increment) / 1048575, overflow period 1 / F,
// FDC frequency F * 0.5 and period 2 / F; the pulse-width time is
// pulse width / Fosc and is compared with 1 / ((Fosc * increment) / 1048575).
// A zero clock gives infinite periods in "s"; nothing is corrected here.
Results Calculate(const Inputs& in);

}  // namespace orv::nco
