// The SPI page through the whole window: "Calculate" builds the list from the
// chosen clock and turns a zero Other clock into "1"; the inputs themselves
// change no list. (The radio codes, the Other entry's echo and its wheel are
// tested for every page in tests/window/entry_rules_test.cpp.)
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "list_check.h"
#include "serial/spi.h"
#include "toolkit/controls.h"

namespace orv::testing {
namespace {

class SpiPage : public AppFixture {
 protected:
  tk::TextField& Other() { return win().TextField_spi_other(); }
  tk::Listbox& Calculate() {
    win().BevelButton_c_calculate().UserPush();
    return win().Listbox_spi();
  }
};

TEST_F(SpiPage, CalculateFillsTheListFromTheChosenClock) {
  ASSERT_TRUE(win().RadioButton_spi_fosc().Value());
  tk::Listbox& list = Calculate();
  EXPECT_TRUE(ListIs(list, spi::Table(8000000)));
  EXPECT_EQ(list.Cell(1, 1), "4 000 000.000000");

  // Other: the entry's clock, whatever Fosc is.
  win().RadioButton_spi_other().UserClick();
  Other().UserEdit("32768");
  win().TextField_c_fosc().UserEdit("20000000");
  Calculate();
  EXPECT_TRUE(ListIs(list, spi::Table(32768)));
  EXPECT_EQ(list.Cell(256, 2), "125.000000 ms");

  // Back on Fosc: the new oscillator frequency.
  win().RadioButton_spi_fosc().UserClick();
  Calculate();
  EXPECT_TRUE(ListIs(list, spi::Table(20000000)));
}

TEST_F(SpiPage, InputsChangeTheListOnlyAtTheNextCalculate) {
  tk::Listbox& list = Calculate();
  win().RadioButton_spi_other().UserClick();
  Other().UserEdit("1000");
  EXPECT_EQ(list.ListCount(), 257);
  EXPECT_EQ(list.Cell(1, 1), "4 000 000.000000");
  Calculate();
  EXPECT_EQ(list.ListCount(), 257);
  EXPECT_EQ(list.Cell(1, 1), "500.000000");
}

TEST_F(SpiPage, ZeroOtherClockBecomesOneHertzWhenChosen) {
  win().RadioButton_spi_other().UserClick();
  // Nothing before "Calculate" corrects it: stored and echoed as typed.
  for (const char* zero : {"0", ""}) {
    SCOPED_TRACE(zero);
    Other().UserEdit(zero);
    EXPECT_EQ(app().p_spi_other, zero);

    tk::Listbox& list = Calculate();
    EXPECT_EQ(Other().Text(), "1");
    EXPECT_EQ(app().p_spi_other, "1");
    EXPECT_EQ(win().Label_spi_other().Text(), "1.000000");
    EXPECT_EQ(win().Label_spi_otherstuffix().Text(), "Hz");
    EXPECT_TRUE(ListIs(list, spi::Table(1)));
    EXPECT_EQ(list.Cell(1, 1), "0.500000");
    EXPECT_EQ(list.Cell(1, 2), "16.000000 s");
    EXPECT_EQ(list.Cell(100, 2), "1.600000 ks");
  }

  // A number below 1 truncates to 0 as well (a settings file can hold one).
  Other().SetText("0.5");
  Calculate();
  EXPECT_EQ(Other().Text(), "1");
}

TEST_F(SpiPage, ZeroOtherClockIsLeftAloneWhileFoscIsChosen) {
  Other().UserEdit("0");
  tk::Listbox& list = Calculate();
  EXPECT_EQ(Other().Text(), "0");
  EXPECT_EQ(app().p_spi_other, "0");
  EXPECT_EQ(win().Label_spi_other().Text(), "0.000000");
  EXPECT_EQ(list.Cell(1, 1), "4 000 000.000000");
}

}  // namespace
}  // namespace orv::testing
