// The UART page through the whole window: "Calculate" lays out the baud-rate
// list by "All" and fills the rate rows from Fosc.
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "list_check.h"
#include "serial/uart.h"
#include "toolkit/controls.h"

namespace orv::testing {
namespace {

class UartPage : public AppFixture {
 protected:
  tk::Listbox& Calculate() {
    win().BevelButton_c_calculate().UserPush();
    return win().Listbox_uart();
  }
};

// The rows of the plan for "All" at an oscillator frequency, in list order.
std::vector<uart::Row> PlanRows(bool all, std::uint32_t fosc) {
  std::vector<uart::Row> rows;
  for (const uart::PlanLine& line : uart::TablePlan(all)) rows.push_back(uart::PlanRow(line, fosc));
  return rows;
}

TEST_F(UartPage, CalculateLaysOutTheListByAll) {
  tk::Listbox& list = Calculate();
  EXPECT_TRUE(ListIs(list, PlanRows(false, 8000000)));
  // 9600 baud, BRG16=1 BRGH=1: n = 207.33 -> 207 = 0x00CF, 9615.38 baud.
  EXPECT_EQ(list.Cell(11, 0), "9600");
  EXPECT_EQ(list.Cell(11, 1), "9615.38");
  EXPECT_EQ(list.Cell(11, 2), "+0.16");
  EXPECT_EQ(list.Cell(11, 4), "0xCF");

  // "All" changes nothing until the next "Calculate".
  win().CheckBox_c_All().UserClick();
  EXPECT_EQ(list.ListCount(), 37);
  Calculate();
  EXPECT_TRUE(ListIs(list, PlanRows(true, 8000000)));
  EXPECT_EQ(list.Cell(73, 2), "##########");
  EXPECT_EQ(list.Cell(75, 0), "UART:");
  EXPECT_TRUE(list.CellBold(75, 0));

  win().CheckBox_c_All().UserClick();
  Calculate();
  EXPECT_EQ(list.ListCount(), 37);
}

TEST_F(UartPage, EveryRateKeepsItsRowWhenNoneIsReachable) {
  // At 1 Hz no mode reaches any rate: each row shows its desired rate alone.
  win().TextField_c_fosc().UserEdit("1");
  tk::Listbox& list = Calculate();
  ASSERT_EQ(list.ListCount(), 37);
  EXPECT_TRUE(ListIs(list, PlanRows(false, 1)));
  for (std::int64_t r : {3, 17, 22, 36}) {
    EXPECT_FALSE(list.Cell(r, 0).empty()) << r;
    for (std::int64_t c = 1; c < 5; ++c) {
      EXPECT_EQ(list.Cell(r, c), "") << r << "," << c;
      EXPECT_EQ(list.CellAlignment(r, c), c < 3 ? tk::Listbox::kAlignRight : tk::Listbox::kAlignCenter);
    }
  }
}

TEST_F(UartPage, BuiltOnAListWithRowsItFollowsThem) {
  tk::Listbox& list = Calculate();
  win().Calculate_UART();
  ASSERT_EQ(list.ListCount(), 74);
  EXPECT_EQ(CellAt(list, 37, 0), (ListCell{"EUSART:", tk::Listbox::kAlignDefault, true}));
  EXPECT_EQ(CellAt(list, 37 + 11, 4), (ListCell{"0xCF", tk::Listbox::kAlignCenter, false}));
}

}  // namespace
}  // namespace orv::testing
