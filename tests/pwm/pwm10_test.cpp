// The PWM-10 panel's texts, worked out by hand from the register formulas.
#include <gtest/gtest.h>

#include "pwm/pwm10.h"

namespace orv {
namespace {

TEST(PwmResolution, Log2OfFourTimesPeriodPlusOne) {
  EXPECT_EQ(PwmResolutionText(255), "10.000000");
  EXPECT_EQ(PwmResolutionText(0), "2.000000");
  EXPECT_EQ(PwmResolutionText(1), "3.000000");
  EXPECT_EQ(PwmResolutionText(2), "3.584963");
  EXPECT_EQ(PwmResolutionText(63), "8.000000");
  EXPECT_EQ(PwmResolutionText(254), "9.994353");
}

TEST(PwmDuty, RatioRoundedToSevenDigitsThenWrittenWithSix) {
  EXPECT_EQ(PwmDutyText(1023, 255), "99.902340 %");  // 99.90234375 directly: 99.902344
  EXPECT_EQ(PwmDutyText(1001, 255), "97.753910 %");
  EXPECT_EQ(PwmDutyText(1000, 255), "97.656250 %");
  EXPECT_EQ(PwmDutyText(512, 127), "100.000000 %");
  EXPECT_EQ(PwmDutyText(1023, 100), "253.217800 %");
  EXPECT_EQ(PwmDutyText(1023, 0), "25575.000000 %");
  EXPECT_EQ(PwmDutyText(0, 255), "0.000000 %");
  EXPECT_EQ(PwmDutyText(420, 255), "41.015620 %");  // an exact half at the seventh digit: to even
}

TEST(PwmDeadTime, FourOscillatorPeriodsPerCountFromSecondsDown) {
  EXPECT_EQ(PwmDeadTimeText(8000000, 127), "63.500000 \u00B5s");
  EXPECT_EQ(PwmDeadTimeText(32000000, 1), "125.000000 ns");
  EXPECT_EQ(PwmDeadTimeText(12000000, 127), "42.333333 \u00B5s");
  EXPECT_EQ(PwmDeadTimeText(999999999, 127), "508.000001 ns");
  EXPECT_EQ(PwmDeadTimeText(4, 1), "1.000000 s");
  EXPECT_EQ(PwmDeadTimeText(4000000, 1), "1.000000 \u00B5s");  // exactly 1 is not below 1
  EXPECT_EQ(PwmDeadTimeText(1, 127), "508.000000 s");           // no step upwards
  EXPECT_EQ(PwmDeadTimeText(8000000, 0), "0.000000 ns");
  EXPECT_EQ(PwmDeadTimeText(0, 1), "inf s");
  EXPECT_EQ(PwmDeadTimeText(0, 0), "nan s");
}

struct DutyCase {
  double duty;
  const char* high;
  const char* low;
  const char* whole;
};

TEST(DutyRegisters, SplitIntoHighByteAndLowBits) {
  const DutyCase cases[] = {
      {1023, "0xFF", "0x03", "0x03FF"}, {0, "0x00", "0x00", "0x0000"}, {1, "0x00", "0x01", "0x0001"},
      {4, "0x01", "0x00", "0x0004"},    {63, "0x0F", "0x03", "0x003F"}, {64, "0x10", "0x00", "0x0040"},
      {100, "0x19", "0x00", "0x0064"},  {255, "0x3F", "0x03", "0x00FF"}, {512, "0x80", "0x00", "0x0200"},
      {1000, "0xFA", "0x00", "0x03E8"},
  };
  for (const auto& c : cases) {
    const DutyRegisterTexts t = DutyRegisters(c.duty);
    EXPECT_EQ(t.high, c.high) << c.duty;
    EXPECT_EQ(t.low, c.low) << c.duty;
    EXPECT_EQ(t.whole, c.whole) << c.duty;
  }
}

}  // namespace
}  // namespace orv
