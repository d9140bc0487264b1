// The SPI clock source and Other clock keep their settings.
#include "app_fixture.h"

namespace orv::testing {
namespace {

using SpiInputs = AppFixture;

TEST_F(SpiInputs, ClockSourceIsStoredAsItsCode) {
  win().RadioButton_spi_other().UserClick();
  // The stored code is the button's position in its row: Other is "1", and Fosc is "0".
  EXPECT_EQ(app().p_spi_radio, "1");
  win().RadioButton_spi_fosc().UserClick();
  EXPECT_EQ(app().p_spi_radio, "0");
}

TEST_F(SpiInputs, OtherClockIsStoredUncorrectedAndEchoed) {
  tk::TextField& field = win().TextField_spi_other();
  ASSERT_TRUE(field.UserEdit("12345"));
  EXPECT_EQ(app().p_spi_other, "12345");
  // 12345 Hz echoes scaled to kHz with six decimals.
  EXPECT_EQ(win().Label_spi_other().Text(), "12.345000");
  EXPECT_EQ(win().Label_spi_otherstuffix().Text(), "kHz");

  // Zero is kept exactly as typed; only "Calculate" turns it into "1", and only while Other is
  // chosen.
  ASSERT_TRUE(field.UserEdit("0"));
  EXPECT_EQ(field.Text(), "0");
  EXPECT_EQ(app().p_spi_other, "0");
  // Below 1 kHz the echo stays in plain Hz.
  EXPECT_EQ(win().Label_spi_other().Text(), "0.000000");
  EXPECT_EQ(win().Label_spi_otherstuffix().Text(), "Hz");
}

}  // namespace
}  // namespace orv::testing
