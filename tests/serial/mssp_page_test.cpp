// The MSSP page through the whole window: "Calculate" fills its list from
// Fosc alone.
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "list_check.h"
#include "serial/mssp.h"
#include "toolkit/controls.h"

namespace orv::testing {
namespace {

class MsspPage : public AppFixture {
 protected:
  tk::Listbox& Calculate() {
    win().BevelButton_c_calculate().UserPush();
    return win().Listbox_mssp();
  }
};

TEST_F(MsspPage, CalculateFillsTheListWithThePureRows) {
  EXPECT_TRUE(ListIs(Calculate(), mssp::Table(8000000)));

  // Again with a new Fosc: the list is emptied first and follows it.
  win().TextField_c_fosc().UserEdit("64000000");
  tk::Listbox& list = Calculate();
  EXPECT_TRUE(ListIs(list, mssp::Table(64000000)));
  EXPECT_EQ(list.Cell(2, 1), "16 000 000.000000");
  EXPECT_EQ(list.Cell(2, 2), "500.000000 ns");
}

TEST_F(MsspPage, BuiltOnAListWithRowsItFollowsThem) {
  tk::Listbox& list = Calculate();
  win().Calculate_MSSP();
  ASSERT_EQ(list.ListCount(), 2 * 272);
  // Every write lands on the row just appended: the second titles are row 272.
  EXPECT_EQ(list.Cell(272, 0), "Clock source");
  EXPECT_EQ(list.CellAlignment(272, 2), tk::Listbox::kAlignCenter);
  EXPECT_EQ(list.Cell(272 + 16, 0), "0");
  EXPECT_EQ(list.Cell(272 + 16, 2), "4.000000 \u00B5s");
  EXPECT_EQ(list.CellAlignment(272 + 16, 2), tk::Listbox::kAlignRight);
}

TEST_F(MsspPage, ZeroOscillatorIsCalculatedAtOneHertz) {
  // The button turns an oscillator entry of 0 into "1" before the build.
  win().TextField_c_fosc().UserEdit("0");
  tk::Listbox& list = Calculate();
  EXPECT_EQ(win().fosc, 1u);
  EXPECT_EQ(list.Cell(2, 1), "0.250000");
  EXPECT_EQ(list.Cell(2, 2), "32.000000 s");
  EXPECT_EQ(list.Cell(271, 2), "8.192000 ks");
}

}  // namespace
}  // namespace orv::testing
