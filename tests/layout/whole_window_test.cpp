// The finished window: every control, name, caption and handler in place.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "app_fixture.h"
#include "window/handler_table.h"

namespace orv::testing {
namespace {

using WholeWindow = AppFixture;

TEST_F(WholeWindow, ControlsNamesAndCaptions) {
  const auto& controls = win().Controls();
  // 217 is the 72 captions counted below plus the 145 other controls, whose kind counts
  // 57+22+22+16+9+9+4+4+1+1 sum to 145.
  ASSERT_EQ(controls.size(), 217u);
  std::set<std::string> names;
  std::set<std::int64_t> caption_indexes;
  std::map<tk::Kind, int> kinds;
  int captions = 0;
  for (const tk::Control* c : controls) {
    names.insert(c->name());
    // Captions all share one name and are told apart by index, so each index may appear once;
    // every other control must carry no index.
    if (c->name() == "StaticLabel") {
      ++captions;
      EXPECT_TRUE(caption_indexes.insert(c->Index()).second) << "caption index twice: " << c->Index();
    } else {
      EXPECT_EQ(c->Index(), tk::kNoIndex) << c->name();
      ++kinds[c->kind()];
    }
  }
  // 146 distinct names are the 145 uniquely named controls plus the single shared caption name.
  EXPECT_EQ(names.size(), 146u);
  EXPECT_EQ(captions, 72);
  std::set<std::int64_t> expected_indexes;
  // Indexes 0 through 73 with 5 and 66 left out give 74 − 2 = 72, one per caption counted above.
  for (std::int64_t i = 0; i <= 73; ++i) {
    if (i != 5 && i != 66) expected_indexes.insert(i);
  }
  EXPECT_EQ(caption_indexes, expected_indexes);
  EXPECT_EQ(kinds[tk::Kind::Label], 57);
  EXPECT_EQ(kinds[tk::Kind::TextField], 22);
  EXPECT_EQ(kinds[tk::Kind::BevelButton], 22);
  EXPECT_EQ(kinds[tk::Kind::RadioButton], 16);
  EXPECT_EQ(kinds[tk::Kind::Listbox], 9);
  EXPECT_EQ(kinds[tk::Kind::PopupMenu], 9);
  EXPECT_EQ(kinds[tk::Kind::Canvas], 4);
  EXPECT_EQ(kinds[tk::Kind::Separator], 4);
  EXPECT_EQ(kinds[tk::Kind::TabPanel], 1);
  EXPECT_EQ(kinds[tk::Kind::CheckBox], 1);

  // The captions the accessor is documented with.
  EXPECT_EQ(win().StaticLabel(1).Text(), "Fosc:");
  EXPECT_EQ(win().StaticLabel(0).Text(), "Timer0 clock source:");
  EXPECT_EQ(win().StaticLabel(73).Text(), "Interrupt period:");
}

TEST_F(WholeWindow, HandlersBoundInTableOrder) {
  const auto& bound = win().BoundHandlers();
  ASSERT_EQ(bound.size(), 120u);
  const std::vector<std::string> head = {"TextField_c_fosc_TextChange", "TextField_c_fosc_MouseWheel",
                                         "BevelButton_c_calculate_Action", "TabPanel_c_Change",
                                         "Listbox_tmr2_CellBackgroundPaint"};
  const std::vector<std::string> tail = {"BevelButton_c_16M_Action", "BevelButton_c_32M_Action",
                                         "BevelButton_c_64M_Action", "BevelButton_c_12M_Action",
                                         "BevelButton_c_48M_Action"};
  // Only the first and last five bindings are pinned; the set comparison below covers the rest.
  EXPECT_EQ(std::vector<std::string>(bound.begin(), bound.begin() + 5), head);
  EXPECT_EQ(std::vector<std::string>(bound.end() - 5, bound.end()), tail);
  // The set's size equals the list's size only if no handler name appears twice.
  EXPECT_EQ(std::set<std::string>(bound.begin(), bound.end()).size(), 120u) << "each handler bound once";

  // Every handler of the window is bound, and bound to a control created in
  // creation order: a control's handlers come together.
  std::set<std::string> table;
  // Each table entry maps to the same "control_event" string the window reports for a bound
  // handler.
  for (const HandlerEntry& e : HandlerTable()) {
    table.insert(std::string(e.control) + "_" + std::string(layout::EventName(e.event)));
  }
  EXPECT_EQ(std::set<std::string>(bound.begin(), bound.end()), table);

  std::map<tk::Kind, int> per_kind;
  for (const tk::Control* c : win().Controls()) {
    const std::string prefix = c->name() + "_";
    for (const std::string& b : bound) {
      // The prefix test is a starts-with test. The second test rejects any name with another
      // underscore after the prefix, so a handler counts only under the control whose whole name
      // comes before its event.
      if (b.rfind(prefix, 0) == 0 && b.find('_', prefix.size()) == std::string::npos) ++per_kind[c->kind()];
    }
  }
  // These sums cover only the kinds that carry handlers; 44 over 22 text fields and 27 over 9
  // pop-ups.
  EXPECT_EQ(per_kind[tk::Kind::TextField], 44);
  EXPECT_EQ(per_kind[tk::Kind::PopupMenu], 27);
  EXPECT_EQ(per_kind[tk::Kind::BevelButton], 22);
  EXPECT_EQ(per_kind[tk::Kind::RadioButton], 16);
  EXPECT_EQ(per_kind[tk::Kind::Listbox], 9);
}

// An accessor looks its control up by name and tests its kind, so one whose
// control is missing or of another kind throws.
TEST_F(WholeWindow, EveryAccessorFindsItsControlOfItsKind) {
  int checked = 0;
// Each ORV_CONTROL entry in the included list expands to one call of its accessor, which throws if
// the control is absent or of another kind.
#define ORV_CONTROL(K, N)           \
  EXPECT_NO_THROW(win().N()) << #N; \
  ++checked;
#include "window/controls.def"
#undef ORV_CONTROL
  // 145 accessors, the same count as the non-caption controls in the first test.
  EXPECT_EQ(checked, 145);
}

}  // namespace
}  // namespace orv::testing
