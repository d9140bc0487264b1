// The 16-bit PWM without the window: clock, bit time, frequency and period,
// and each mode's active, passive and duty texts. Expected texts were worked
// out from the page's formulas in IEEE doubles with exact decimal rounding
// (a few lines of Python: Decimal(x).quantize(1e-6, ROUND_HALF_EVEN), the
// time units by the shared rule), not by running this code.
#include "pwm/pwm16.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace orv::pwm16 {
namespace {

const std::string kMicro = " \u00B5s";
const std::string kInf = "\u221E s";
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::uint32_t kMax = 0xFFFFFFFFu;

// Fosc 8 MHz through a prescaler of 255: 31 250 Hz, t = 32 us.
const double kT = 1 / (8000000.0 / 256);

// --- clock, bit time, frequency, period -------------------------------------------

TEST(Pwm16Clock, TextsOfThePage) {
  const struct {
    double clock, prescaler, period_register;
    bool halved;
    const char *pwm_clock, *bit_time, *frequency, *period;
  } cases[] = {
      // The page as designed: 8e6 / 256 = 31 250 Hz; / 65 536 = 0.476837158... Hz; 2.097152 s.
      {8e6, 255, 65535, false, "31.250000 kHz", "32.000000 \u00B5s", "0.476837 Hz", "2.097152 s"},
      {8e6, 255, 65535, true, "31.250000 kHz", "32.000000 \u00B5s", "0.238419 Hz", "4.194304 s"},
      {8e6, 255, 99, false, "31.250000 kHz", "32.000000 \u00B5s", "312.500000 Hz", "3.200000 ms"},
      {8e6, 255, 99, true, "31.250000 kHz", "32.000000 \u00B5s", "156.250000 Hz", "6.400000 ms"},
      // 1 000 000 Hz is divided twice; exactly 1000 Hz becomes kHz.
      {8e6, 7, 999, false, "1.000000 MHz", "1.000000 \u00B5s", "1.000000 kHz", "1.000000 ms"},
      // There is no step beyond MHz; 1/999999999 s is 1.000000001 ns.
      {999999999, 0, 0, false, "999.999999 MHz", "1.000000 ns", "999.999999 MHz", "1.000000 ns"},
      {1, 0, 0, false, "1.000000 Hz", "1.000000 s", "1.000000 Hz", "1.000000 s"},
      {0.5, 0, 0, false, "0.500000 Hz", "2.000000 s", "0.500000 Hz", "2.000000 s"},
      // A fractional prescaler is used as it stands: 8e6 / 1.5.
      {8e6, 0.5, 0, false, "5.333333 MHz", "187.500000 ns", "5.333333 MHz", "187.500000 ns"},
      // Nothing is guarded: a divisor of zero carries infinity into the texts.
      {8e6, -1, 0, false, "inf MHz", "0.000000 ns", "inf MHz", "0.000000 ns"},
      {8e6, 0, -1, false, "8.000000 MHz", "125.000000 ns", "inf MHz", "0.000000 ns"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.clock << " Hz, prescaler " << c.prescaler << ", PR " << c.period_register
                                      << (c.halved ? ", halved" : ""));
    const ClockTexts clock = Clock(c.clock, c.prescaler);
    EXPECT_EQ(clock.clock, c.pwm_clock);
    EXPECT_EQ(clock.bit_time_text, c.bit_time);
    const FrequencyTexts f = Frequency(c.clock, c.prescaler, c.period_register, c.halved);
    EXPECT_EQ(f.frequency, c.frequency);
    EXPECT_EQ(f.period_text, c.period);
  }
}

TEST(Pwm16Clock, FrequencyUnitIsChosenBeforeRounding) {
  EXPECT_EQ(FrequencyText(999.9999996), "1000.000000 Hz");
  EXPECT_EQ(FrequencyText(1000), "1.000000 kHz");
  EXPECT_EQ(FrequencyText(999999.9994), "999.999999 kHz");
  EXPECT_EQ(FrequencyText(999999.9999), "1000.000000 kHz");
  EXPECT_EQ(FrequencyText(1e9), "1000.000000 MHz");
  EXPECT_EQ(FrequencyText(0), "0.000000 Hz");
  EXPECT_EQ(FrequencyText(kNaN), "nan Hz");
}

TEST(Pwm16Clock, HalvedInCenterAlignedToggledAndPushPull) {
  for (std::int64_t m = -1; m <= 6; ++m) {
    EXPECT_EQ(HalvesFrequency(m), m == 1 || m == 4 || m == 5) << m;
  }
}

// --- registers ---------------------------------------------------------------------

TEST(Pwm16Registers, ReadAsTheUnsignedBitsOfASigned32BitValue) {
  const struct {
    double number;
    std::uint32_t value;
  } cases[] = {
      {65535, 65535}, {65535.9, 65535},   {-0.5, 0},           {-1, kMax},
      {-2, kMax - 1}, {3e9, 0x80000000u}, {kNaN, 0x80000000u}, {std::numeric_limits<double>::infinity(), 0x80000000u},
  };
  for (const auto& c : cases) EXPECT_EQ(RegisterValue(c.number), c.value) << c.number;
}

// --- the modes, one output each ------------------------------------------------------

struct OutputCase {
  std::uint32_t compare;
  std::uint32_t period_register;
  OutputTexts texts;
};

using OneOutput = OutputTexts (*)(std::uint32_t, std::uint32_t, double);

void ExpectOutputs(OneOutput rule, const std::initializer_list<OutputCase>& cases) {
  for (const OutputCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "P " << c.compare << ", PR " << c.period_register);
    EXPECT_EQ(rule(c.compare, c.period_register, kT), c.texts);
  }
}

// PR 99 with t = 32 us: a period of 100 bit times, 3.2 ms.
TEST(Pwm16Modes, LeftRightAligned) {
  ExpectOutputs(LeftRightAligned,
                {
                    {100, 99, {kInf, "0 s", "100 %"}},                               // beyond the period: always on
                    {99, 99, {"3.168000 ms", "32.000000" + kMicro, "99.000000 %"}},  // equal: computed
                    {10, 99, {"320.000000" + kMicro, "2.880000 ms", "10.000000 %"}},
                    {0, 99, {"0.000000 ns", "3.200000 ms", "0.000000 %"}},  // a zero time in ns
                    {1, 0, {kInf, "0 s", "100 %"}},
                    {0, 0, {"0.000000 ns", "32.000000" + kMicro, "0.000000 %"}},
                    // The design page: 65535 x t = 2.09712 s, 65535 / 65536 = 99.998474...%.
                    {65535, 65535, {"2.097120 s", "32.000000" + kMicro, "99.998474 %"}},
                    // PR + 1 is 2^32 here, never 0: 4294967295 / 4294967296 x 100.
                    {kMax, kMax, {"137.438953 ks", "32.000000" + kMicro, "100.000000 %"}},
                    {kMax, 65535, {kInf, "0 s", "100 %"}},  // -1 read unsigned is beyond
                });
}

TEST(Pwm16Modes, CenterAlignedDoublesTheTimesNotTheRatio) {
  ExpectOutputs(CenterAligned, {
                                   {100, 99, {kInf, "0 s", "100 %"}},
                                   {99, 99, {"6.336000 ms", "64.000000" + kMicro, "99.000000 %"}},
                                   {10, 99, {"640.000000" + kMicro, "5.760000 ms", "10.000000 %"}},
                                   {0, 99, {"0.000000 ns", "6.400000 ms", "0.000000 %"}},
                                   {1, 0, {kInf, "0 s", "100 %"}},
                                   {0, 0, {"0.000000 ns", "64.000000" + kMicro, "0.000000 %"}},
                                   {65535, 65535, {"4.194240 s", "64.000000" + kMicro, "99.998474 %"}},
                                   {kMax, kMax, {"274.877907 ks", "64.000000" + kMicro, "100.000000 %"}},
                               });
}

TEST(Pwm16Modes, PulsedCompareIsOneBitTimeAPeriod) {
  ExpectOutputs(PulsedCompare, {
                                   {100, 99, {"0 s", kInf, "0 %"}},  // beyond the period: never fires
                                   {99, 99, {"32.000000" + kMicro, "3.168000 ms", "1.000000 %"}},
                                   {0, 99, {"32.000000" + kMicro, "3.168000 ms", "1.000000 %"}},
                                   {1, 0, {"0 s", kInf, "0 %"}},
                                   {0, 0, {"32.000000" + kMicro, "0.000000 ns", "100.000000 %"}},
                                   // 1 / 65536 x 100 = 0.0015258...%.
                                   {65535, 65535, {"32.000000" + kMicro, "2.097120 s", "0.001526 %"}},
                                   {kMax, kMax, {"32.000000" + kMicro, "137.438953 ks", "0.000000 %"}},
                               });
}

TEST(Pwm16Modes, ToggledCompareHalvesThePeriodOrCautions) {
  ExpectOutputs(ToggledCompare, {
                                    {100, 99, {"0/\u221E s", "\u221E/0 s", "0/100 %", true}},
                                    {99, 99, {"3.200000 ms", "3.200000 ms", "50 %"}},
                                    {0, 99, {"3.200000 ms", "3.200000 ms", "50 %"}},
                                    {65535, 65535, {"2.097152 s", "2.097152 s", "50 %"}},
                                    {kMax, kMax, {"137.438953 ks", "137.438953 ks", "50 %"}},
                                    {kMax, 65535, {"0/\u221E s", "\u221E/0 s", "0/100 %", true}},
                                });
}

TEST(Pwm16Modes, PushPullNeverAboveHalf) {
  // The period is that of the halved frequency: 2 (PR + 1) t.
  const struct {
    std::uint32_t compare, period_register;
    double period;
    OutputTexts texts;
  } cases[] = {
      // Beyond the period the active count is PR + 1: exactly half.
      {100, 99, 0.0064, {"3.200000 ms", "3.200000 ms", "50.000000 %"}},
      {99, 99, 0.0064, {"3.168000 ms", "3.232000 ms", "49.500000 %"}},
      {10, 99, 0.0064, {"320.000000" + kMicro, "6.080000 ms", "5.000000 %"}},
      {0, 99, 0.0064, {"0.000000 ns", "6.400000 ms", "0.000000 %"}},
      {65535, 65535, 4.194304, {"2.097120 s", "2.097184 s", "49.999237 %"}},
      // 2 x PR + 2 - A = 2^32 + 1 counts: no wrap.
      {kMax, kMax, 2 * 4294967296.0 * kT, {"137.438953 ks", "137.438954 ks", "50.000000 %"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "P " << c.compare << ", PR " << c.period_register);
    EXPECT_EQ(PushPull(c.compare, c.period_register, kT, c.period), c.texts);
  }
}

TEST(Pwm16Modes, VariableAlignedFromP1UpToP2) {
  const struct {
    std::uint32_t p1, p2, period_register;
    OutputTexts texts;
  } cases[] = {
      {10, 30, 99, {"640.000000" + kMicro, "2.560000 ms", "20.000000 %"}},
      {30, 10, 99, {"2.560000 ms", "640.000000" + kMicro, "80.000000 %"}},  // cyclically
      {99, 0, 99, {"32.000000" + kMicro, "3.168000 ms", "1.000000 %"}},
      {0, 99, 99, {"3.168000 ms", "32.000000" + kMicro, "99.000000 %"}},
      {50, 50, 99, {"0 s", kInf, "0 %"}},
      {65535, 65535, 65535, {"0 s", kInf, "0 %"}},  // equal wins whatever PR is
      {200, 200, 99, {"0 s", kInf, "0 %"}},
      {10, 100, 99, {kInf, "0 s", "100 %"}},  // set, never cleared
      {99, 100, 99, {kInf, "0 s", "100 %"}},
      {100, 10, 99, {"0 s", kInf, "0 %"}},  // never set
      {100, 200, 99, {"0 s", kInf, "0 %"}},
      {kMax - 1, kMax, kMax, {"32.000000" + kMicro, "137.438953 ks", "0.000000 %"}},
      {kMax, 0, kMax, {"32.000000" + kMicro, "137.438953 ks", "0.000000 %"}},
      {10, kMax, 65535, {kInf, "0 s", "100 %"}},  // -1 is beyond, unsigned
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "P1 " << c.p1 << ", P2 " << c.p2 << ", PR " << c.period_register);
    EXPECT_EQ(VariableAligned(c.p1, c.p2, c.period_register, kT), c.texts);
  }
}

TEST(Pwm16Modes, NegativeTimesKeepTheirSign) {
  // A negative clock (only a settings file can give one) makes t negative.
  EXPECT_EQ(LeftRightAligned(10, 99, -kT), (OutputTexts{"-320.000000" + kMicro, "-2.880000 ms", "10.000000 %"}));
  EXPECT_EQ(LeftRightAligned(0, 99, -kT).active, "0.000000 ns");  // -0: no sign
}

// --- the page's modes from the entries' numbers ---------------------------------------

TEST(Pwm16Outputs, OnlyIndexesZeroToFiveSelectAMode) {
  for (std::int64_t m : {-1, 6, 100}) EXPECT_FALSE(ModeOutputs(m, 99, 10, 30, kT, 0.0032)) << m;
  for (std::int64_t m = 0; m <= 5; ++m) EXPECT_TRUE(ModeOutputs(m, 99, 10, 30, kT, 0.0032)) << m;
}

TEST(Pwm16Outputs, DesignInputsInEveryMode) {
  // PR, P1 and P2 65535 with t = 32 us; the period is 1/F of that mode.
  const OutputTexts left{"2.097120 s", "32.000000" + kMicro, "99.998474 %"};
  const struct {
    std::int64_t mode;
    double period;
    OutputTexts texts;
  } cases[] = {
      {0, 2.097152, left},
      {1, 4.194304, {"4.194240 s", "64.000000" + kMicro, "99.998474 %"}},
      {2, 2.097152, {"0 s", kInf, "0 %"}},
      {3, 2.097152, {"32.000000" + kMicro, "2.097120 s", "0.001526 %"}},
      {4, 4.194304, {"2.097152 s", "2.097152 s", "50 %"}},
      {5, 4.194304, {"2.097120 s", "2.097184 s", "49.999237 %"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    const auto out = ModeOutputs(c.mode, 65535, 65535, 65535, kT, c.period);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->sap1, c.texts);
    EXPECT_EQ(out->sap2, c.texts);
  }
}

TEST(Pwm16Outputs, OutputsAreJudgedEachOnItsOwn) {
  // PR 99, P1 100 beyond the period, P2 99 on it: the page's table through all modes.
  const struct {
    std::int64_t mode;
    double period;
    OutputTexts sap1, sap2;
  } cases[] = {
      {0, 0.0032, {kInf, "0 s", "100 %"}, {"3.168000 ms", "32.000000" + kMicro, "99.000000 %"}},
      {1, 0.0064, {kInf, "0 s", "100 %"}, {"6.336000 ms", "64.000000" + kMicro, "99.000000 %"}},
      {2, 0.0032, {"0 s", kInf, "0 %"}, {"0 s", kInf, "0 %"}},  // SaP2 copies SaP1
      {3, 0.0032, {"0 s", kInf, "0 %"}, {"32.000000" + kMicro, "3.168000 ms", "1.000000 %"}},
      {4, 0.0064, {"0/\u221E s", "\u221E/0 s", "0/100 %", true}, {"3.200000 ms", "3.200000 ms", "50 %"}},
      {5, 0.0064, {"3.200000 ms", "3.200000 ms", "50.000000 %"}, {"3.168000 ms", "3.232000 ms", "49.500000 %"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    const auto out = ModeOutputs(c.mode, 99, 100, 99, kT, c.period);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->sap1, c.sap1);
    EXPECT_EQ(out->sap2, c.sap2);
    // Swapped compare values swap the outputs, except where SaP2 copies SaP1.
    if (c.mode == 2) continue;
    const auto swapped = ModeOutputs(c.mode, 99, 99, 100, kT, c.period);
    EXPECT_EQ(swapped->sap1, c.sap2);
    EXPECT_EQ(swapped->sap2, c.sap1);
  }
}

TEST(Pwm16Outputs, EntryNumbersBecomeUnsignedRegisters) {
  // "-1" counts as 2^32 - 1, beyond PR 65535; a signed comparison would compute it.
  const auto out = ModeOutputs(0, 65535, -1, 65535.7, kT, 2.097152);
  EXPECT_EQ(out->sap1, (OutputTexts{kInf, "0 s", "100 %"}));
  EXPECT_EQ(out->sap2, (OutputTexts{"2.097120 s", "32.000000" + kMicro, "99.998474 %"}));
  // Mode 2 with P1 10 and P2 30.9, both truncated: 20 counts of 100.
  EXPECT_EQ(ModeOutputs(2, 99.5, 10.2, 30.9, kT, 0.0032)->sap1.duty, "20.000000 %");
}

}  // namespace
}  // namespace orv::pwm16
