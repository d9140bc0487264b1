// Events raised from code and from the user, radio groups, pop-ups, tab pages
// and list cells of the headless control model.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "toolkit/controls.h"
#include "toolkit/listbox.h"
#include "toolkit/window.h"

namespace {

// A window that records the handlers it runs.
class Recorder : public tk::Window {
 public:
  // One entry per handler run, in the order the handlers ran.
  std::vector<std::string> log;

  // Makes a C owned by this window and places it on page number page of parent, where null means
  // outside any panel. It registers the control under name and returns it typed as C. Pages count
  // from 1 in these tests.
  template <class C>
  C& Add(std::string_view name, tk::TabPanel* parent = nullptr, std::int64_t page = 0) {
    auto c = std::make_unique<C>(*this);
    c->SetParent(parent);
    c->SetTabPanelIndex(page);
    return static_cast<C&>(AddControl(name, std::move(c)));
  }

  void FieldChanged(tk::TextField& f) { log.push_back(f.name() + "=" + f.Text()); }
  // Writes to the field registered as "inner" in the middle of its own run, so the log shows
  // whether inner's handler finishes before this one resumes.
  void ChainChanged(tk::TextField& f) {
    log.push_back("outer begins " + f.Text());
    tk::ControlAs<tk::TextField>(*this, "inner").SetText("nested");
    log.push_back("outer ends");
  }
  // A broken clamp: always rewrites its own entry.
  void Rewrites(tk::TextField& f) {
    ++runs;
    f.SetText(f.Text() + "1");
  }
  // How many times Rewrites ran before the depth limit stopped it.
  int runs = 0;
  void RadioAction(tk::RadioButton& r) { log.push_back(r.name()); }
  void PopupChanged(tk::PopupMenu& p) { log.push_back(p.name() + ":" + std::to_string(p.ListIndex())); }
  void PopupOpened(tk::PopupMenu& p) { log.push_back(p.name() + " opened"); }
  void PageChanged(tk::TabPanel& t) { log.push_back("page " + std::to_string(t.Value())); }
  void Checked(tk::CheckBox& c) { log.push_back(c.Value() ? "on" : "off"); }
  // Only dy is logged; the returned false is all the handler answers.
  bool Wheel(tk::TextField& f, std::int64_t, std::int64_t, std::int64_t, std::int64_t dy) {
    log.push_back(f.name() + " wheel " + std::to_string(dy));
    return false;
  }
  bool Stripe(tk::Listbox&, tk::Graphics& g, std::int64_t row, std::int64_t) {
    // Odd rows are painted white and even rows light blue; row 7 is odd, so it gives white. The
    // fill covers the whole surface handed in.
    g.SetForeColor(row % 2 ? tk::RGB(255, 255, 255) : tk::RGB(237, 243, 254));
    g.FillRect(0, 0, g.Width(), g.Height());
    return false;
  }
};

TEST(TextField, CodeWritesRaiseTheEventEvenWhenUnchanged) {
  Recorder w;
  auto& f = w.Add<tk::TextField>("f");
  // Only the two writes made after binding are logged, and both carry the same unchanged text.
  f.SetText("5");  // no handler yet: nothing recorded
  f.on_text_change = tk::TextField::TextChangeHandler::Bind<&Recorder::FieldChanged>(&w);
  f.SetText("5");
  f.SetText("5");
  EXPECT_EQ(w.log, (std::vector<std::string>{"f=5", "f=5"}));
}

TEST(TextField, NestedHandlersRunToTheirEndFirst) {
  Recorder w;
  auto& outer = w.Add<tk::TextField>("outer");
  auto& inner = w.Add<tk::TextField>("inner");
  outer.on_text_change = tk::TextField::TextChangeHandler::Bind<&Recorder::ChainChanged>(&w);
  inner.on_text_change = tk::TextField::TextChangeHandler::Bind<&Recorder::FieldChanged>(&w);
  outer.SetText("x");
  EXPECT_EQ(w.log, (std::vector<std::string>{"outer begins x", "inner=nested", "outer ends"}));
}

TEST(TextField, EndlessRewritingEndsInAnErrorAtAFixedDepth) {
  Recorder w;
  auto& f = w.Add<tk::TextField>("loop");
  f.on_text_change = tk::TextField::TextChangeHandler::Bind<&Recorder::Rewrites>(&w);
  // Each run appends "1" and writes it back, which enters the handler again one level deeper. The
  // write at the limit's depth is refused and throws. With a limit of 3, "7", "71" and "711" are
  // stored, and the write of "7111" is refused.
  EXPECT_THROW(f.UserEdit("7"), tk::StackOverflowException);
  EXPECT_EQ(w.runs, tk::kMaxNestedTextChanges);
  // The refused write stored nothing; the depth is whole again afterwards.
  EXPECT_EQ(f.Text(), "7" + std::string(tk::kMaxNestedTextChanges - 1, '1'));
  f.on_text_change = tk::TextField::TextChangeHandler::Bind<&Recorder::FieldChanged>(&w);
  // After the error the nesting depth is back to zero, so an ordinary write runs its handler
  // again.
  EXPECT_NO_THROW(f.SetText("2"));
  EXPECT_EQ(w.log.back(), "loop=2");
}

TEST(TextField, UserEditsFollowTheMaskButCodeWritesDoNot) {
  Recorder w;
  auto& f = w.Add<tk::TextField>("f");
  f.SetMask("###");
  f.on_text_change = tk::TextField::TextChangeHandler::Bind<&Recorder::FieldChanged>(&w);
  // With "###", "255" passes; "2555" is one character too long and "2a" holds a letter. Refused
  // edits change nothing and log nothing.
  EXPECT_TRUE(f.UserEdit("255"));
  EXPECT_FALSE(f.UserEdit("2555"));
  EXPECT_FALSE(f.UserEdit("2a"));
  // A write from code ignores the mask but still raises the event.
  f.SetText("-0.5");
  EXPECT_EQ(f.Text(), "-0.5");
  // A text that does not fit the mask can still be edited: removing always,
  // typing as far as the characters typed are admitted.
  EXPECT_TRUE(f.UserEdit("-0."));
  EXPECT_FALSE(f.UserEdit("-0.-"));
  // "-40." only inserts a 4 into a text that already failed the mask, and that insertion is
  // admitted; "-0.-" added a minus sign, which is not.
  EXPECT_TRUE(f.UserEdit("-40."));
  EXPECT_EQ(w.log, (std::vector<std::string>{"f=255", "f=-0.5", "f=-0.", "f=-40."}));
}

TEST(TextField, WheelReachesItsHandlerOnly) {
  Recorder w;
  auto& f = w.Add<tk::TextField>("f");
  // With no handler bound, the wheel returns false.
  EXPECT_FALSE(f.UserWheel(0, 0, 0, -120));  // no handler: nothing happens
  f.on_mouse_wheel = tk::TextField::MouseWheelHandler::Bind<&Recorder::Wheel>(&w);
  f.UserWheel(3, 4, 0, -120);
  EXPECT_EQ(w.log, (std::vector<std::string>{"f wheel -120"}));
}

// Buttons on the same page of the same panel form one group; a button outside any panel stands
// apart from them.
TEST(RadioButton, OneGroupPerPageAndActionForTheButtonTurnedOnOnly) {
  Recorder w;
  auto& panel = w.Add<tk::TabPanel>("panel");
  panel.SetTabDefinition("A\rB");
  auto& a1 = w.Add<tk::RadioButton>("a1", &panel, 1);
  auto& a2 = w.Add<tk::RadioButton>("a2", &panel, 1);
  auto& a3 = w.Add<tk::RadioButton>("a3", &panel, 1);
  auto& b1 = w.Add<tk::RadioButton>("b1", &panel, 2);
  auto& loose = w.Add<tk::RadioButton>("loose");
  for (auto* r : {&a1, &a2, &a3, &b1, &loose}) {
    r->on_action = tk::RadioButton::ActionHandler::Bind<&Recorder::RadioAction>(&w);
  }
  a1.SetValue(true);
  b1.SetValue(true);
  loose.SetValue(true);
  // The log is cleared after these writes from code, so only the click below is checked.
  w.log.clear();

  a3.UserClick();
  EXPECT_EQ(w.log, (std::vector<std::string>{"a3"}));
  EXPECT_FALSE(a1.Value());
  EXPECT_FALSE(a2.Value());
  EXPECT_TRUE(a3.Value());
  EXPECT_TRUE(b1.Value());     // another page keeps its choice
  EXPECT_TRUE(loose.Value());  // so does a button outside the panel

  a3.SetValue(false);  // turning a button off raises nothing
  EXPECT_EQ(w.log.size(), 1u);
}

TEST(RadioButton, HandlerSeesTheGroupAlreadySwitched) {
  Recorder w;
  auto& a = w.Add<tk::RadioButton>("a");
  auto& b = w.Add<tk::RadioButton>("b");
  a.SetValue(true);
  struct Probe {
    tk::RadioButton* other;
    bool other_was_off = false;
    // Runs during b's click, so it sees whether a had already been turned off.
    void Action(tk::RadioButton&) { other_was_off = !other->Value(); }
  } probe{&a};
  b.on_action = tk::RadioButton::ActionHandler::Bind<&Probe::Action>(&probe);
  b.UserClick();
  EXPECT_TRUE(probe.other_was_off);
}

TEST(PopupMenu, ItemsSelectionAndEvents) {
  Recorder w;
  auto& p = w.Add<tk::PopupMenu>("p");
  // Items are separated by CR; a new pop-up has no selection, index -1, and an empty text.
  p.SetItemsText("1:1\r1:2\r1:4");
  EXPECT_EQ(p.ListCount(), 3);
  EXPECT_EQ(p.ListIndex(), -1);
  EXPECT_EQ(p.Text(), "");
  p.on_change = tk::PopupMenu::ChangeHandler::Bind<&Recorder::PopupChanged>(&w);
  p.on_open = tk::PopupMenu::OpenHandler::Bind<&Recorder::PopupOpened>(&w);
  p.UserChoose(2);
  // Setting the index it already holds still raises change (the second "p:2"), and UserOpen raises
  // open.
  p.SetListIndex(2);
  p.UserOpen();
  EXPECT_EQ(p.Text(), "1:4");
  EXPECT_EQ(w.log, (std::vector<std::string>{"p:2", "p:2", "p opened"}));
  // Valid indexes run from -1 to ListCount - 1; a refused write keeps index 2.
  EXPECT_THROW(p.SetListIndex(3), tk::OutOfBoundsException);
  EXPECT_THROW(p.SetListIndex(-2), tk::OutOfBoundsException);
  EXPECT_EQ(p.ListIndex(), 2);
  // Index -1 clears the selection and empties Text.
  p.SetListIndex(-1);
  EXPECT_EQ(p.Text(), "");
  EXPECT_THROW(p.List(5), tk::OutOfBoundsException);
}

TEST(TabPanel, SelectedPageDecidesWhatIsShown) {
  Recorder w;
  auto& panel = w.Add<tk::TabPanel>("panel");
  // Three tabs give values 0 to 2, showing pages 1 to 3; value 0 at the start shows page 1.
  panel.SetTabDefinition("TMR0\rTMR1\rTMR2");
  panel.on_change = tk::TabPanel::ChangeHandler::Bind<&Recorder::PageChanged>(&w);
  auto& on_first = w.Add<tk::Label>("first", &panel, 1);
  auto& on_third = w.Add<tk::Label>("third", &panel, 3);
  auto& outside = w.Add<tk::Label>("outside");
  EXPECT_TRUE(on_first.IsShown());
  EXPECT_FALSE(on_third.IsShown());
  // Selecting value 2 shows page 3 and hides page 1; a label outside the panel is shown on every
  // page.
  panel.UserSelect(2);
  EXPECT_FALSE(on_first.IsShown());
  EXPECT_TRUE(on_third.IsShown());
  EXPECT_TRUE(outside.IsShown());
  EXPECT_THROW(panel.SetValue(3), tk::OutOfBoundsException);
  // The refused SetValue raised nothing: only the user's selection is logged.
  EXPECT_EQ(w.log, (std::vector<std::string>{"page 2"}));
  // A control hidden itself stays hidden even on the page being shown.
  on_third.SetVisible(false);
  EXPECT_FALSE(on_third.IsShown());
}

TEST(CheckBox, ClickTogglesAndRaisesAction) {
  Recorder w;
  auto& c = w.Add<tk::CheckBox>("all");
  c.on_action = tk::CheckBox::ActionHandler::Bind<&Recorder::Checked>(&w);
  // Clicks toggle off to on to off; SetValue(false) on a box already off still raises action,
  // giving the third "off".
  c.UserClick();
  c.UserClick();
  c.SetValue(false);
  EXPECT_EQ(w.log, (std::vector<std::string>{"on", "off", "off"}));
}

TEST(Listbox, RowsCellsAlignmentAndBold) {
  Recorder w;
  auto& l = w.Add<tk::Listbox>("list");
  l.SetColumnCount(3);
  // With three columns, AddRow("title") fills column 0 and leaves the other two empty,
  // default-aligned and not bold.
  l.AddRow("title");
  l.AddRow();
  l.SetCell(1, 2, "7 812.500000");
  l.SetCellAlignment(1, 2, tk::Listbox::kAlignRight);
  l.SetCellBold(0, 0, true);
  EXPECT_EQ(l.ListCount(), 2);
  EXPECT_EQ(l.Cell(0, 0), "title");
  EXPECT_EQ(l.Cell(0, 1), "");
  EXPECT_EQ(l.Cell(1, 2), "7 812.500000");
  EXPECT_EQ(l.CellAlignment(1, 2), tk::Listbox::kAlignRight);
  EXPECT_EQ(l.CellAlignment(1, 1), tk::Listbox::kAlignDefault);
  EXPECT_TRUE(l.CellBold(0, 0));
  EXPECT_FALSE(l.CellBold(1, 2));

  // Rows must be below ListCount and columns below ColumnCount, and an alignment of 4 is refused.
  EXPECT_THROW(l.Cell(2, 0), tk::OutOfBoundsException);
  EXPECT_THROW(l.Cell(0, 3), tk::OutOfBoundsException);
  EXPECT_THROW(l.SetCell(-1, 0, "x"), tk::OutOfBoundsException);
  EXPECT_THROW(l.SetCellAlignment(0, 0, 4), tk::OutOfBoundsException);

  // Removing row 0 moves row 1 up with its text and formatting.
  l.RemoveRow(0);
  EXPECT_EQ(l.ListCount(), 1);
  EXPECT_EQ(l.Cell(0, 2), "7 812.500000");
  l.SetScrollPosition(5);
  EXPECT_EQ(l.ScrollPosition(), 0);
  l.DeleteAllRows();
  EXPECT_EQ(l.ListCount(), 0);
  // On an empty list every row index is out of range.
  EXPECT_THROW(l.RemoveRow(0), tk::OutOfBoundsException);
}

// Counts what the list tells its front end.
struct AspectCounter : tk::ControlObserver {
  int rows = 0;
  int cells = 0;
  // Only the Rows and Cells aspects are counted; other aspects are ignored.
  void ControlChanged(tk::Control&, tk::Aspect aspect) override {
    if (aspect == tk::Aspect::Rows) ++rows;
    if (aspect == tk::Aspect::Cells) ++cells;
  }
};

TEST(Listbox, AWholeRowAtOnceWithOneNotification) {
  Recorder w;
  auto& l = w.Add<tk::Listbox>("list");
  l.SetColumnCount(4);
  AspectCounter seen;
  l.SetObserver(&seen);
  // Each cell gives text, alignment and bold. {} gives an empty, default cell, and the fourth
  // column gets no cell at all.
  const tk::Listbox::NewCell row[] = {
      {"1:16", tk::Listbox::kAlignCenter}, {}, {"62.500000 ns", tk::Listbox::kAlignRight, true}};
  // A whole row arrives with one Rows notification and no Cells ones.
  l.AddRowCells(row);
  EXPECT_EQ(seen.rows, 1);
  EXPECT_EQ(seen.cells, 0);
  ASSERT_EQ(l.ListCount(), 1);
  EXPECT_EQ(l.Cell(0, 0), "1:16");
  EXPECT_EQ(l.CellAlignment(0, 0), tk::Listbox::kAlignCenter);
  EXPECT_EQ(l.Cell(0, 1), "");
  EXPECT_EQ(l.Cell(0, 2), "62.500000 ns");
  EXPECT_EQ(l.CellAlignment(0, 2), tk::Listbox::kAlignRight);
  EXPECT_TRUE(l.CellBold(0, 2));
  EXPECT_EQ(l.Cell(0, 3), "");  // beyond the cells given
  EXPECT_FALSE(l.CellBold(0, 3));

  // A faulty row appends nothing.
  const tk::Listbox::NewCell too_wide[5] = {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}};
  // Five cells cannot fit four columns, and an alignment of 4 is refused; both throw before
  // anything is appended.
  EXPECT_THROW(l.AddRowCells(too_wide), tk::OutOfBoundsException);
  const tk::Listbox::NewCell bad_alignment[] = {{"a", 4}};
  EXPECT_THROW(l.AddRowCells(bad_alignment), tk::OutOfBoundsException);
  EXPECT_EQ(l.ListCount(), 1);
  // Detaches the counter before it goes out of scope.
  l.SetObserver(nullptr);
}

// The cells share one text buffer: whatever is written, removed or moved
// (a longer text, a shorter one, another cell's text, rows removed, columns
// changed, enough overwrites to make the buffer rewrite itself), every cell
// reads what was last written to it. Checked against plain strings, step by
// step, over a seeded run.
TEST(Listbox, EveryCellKeepsItsTextThroughAnyEdit) {
  Recorder w;
  auto& l = w.Add<tk::Listbox>("list");
  l.SetColumnCount(3);
  std::vector<std::vector<std::string>> expected;
  // The fixed seed makes each run repeat the same steps. pick(n) is uniform over 0 to n - 1 and
  // must not get 0. text() gives 0 to 39 copies of one letter followed by a number below 1000,
  // that is 1 to 42 characters.
  std::mt19937 random(24);
  const auto pick = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  const auto text = [&] {
    return std::string(pick(40), static_cast<char>('a' + pick(26))) + std::to_string(pick(1000));
  };
  for (int step = 0; step < 4000; ++step) {
    const std::size_t columns = static_cast<std::size_t>(l.ColumnCount());
    // With no rows, only the two appending operations are drawn, so no later pick is handed a row
    // count of 0.
    const std::size_t op = expected.empty() ? pick(2) : pick(10);
    if (op == 0) {
      const std::string first = text();
      l.AddRow(first);
      expected.emplace_back(columns);
      expected.back()[0] = first;
    } else if (op == 1) {
      // From 1 to columns cells are given; the model pads the rest with empty strings, as the list
      // is expected to.
      std::vector<std::string> texts(pick(columns) + 1);
      std::vector<tk::Listbox::NewCell> cells;
      for (std::string& t : texts) {
        t = text();
        cells.push_back({t});
      }
      l.AddRowCells(cells);
      texts.resize(columns);
      expected.push_back(texts);
    } else if (op <= 5) {
      const std::size_t r = pick(expected.size());
      const std::size_t c = pick(columns);
      const std::string t = text();
      l.SetCell(static_cast<std::int64_t>(r), static_cast<std::int64_t>(c), t);
      expected[r][c] = t;
    } else if (op == 6) {
      // Another cell's text, read from the list itself.
      const std::size_t r = pick(expected.size()), c = pick(columns);
      const std::size_t from_r = pick(expected.size()), from_c = pick(columns);
      // The source is read from the list itself and may be the very cell being written.
      l.SetCell(static_cast<std::int64_t>(r), static_cast<std::int64_t>(c),
                l.Cell(static_cast<std::int64_t>(from_r), static_cast<std::int64_t>(from_c)));
      expected[r][c] = expected[from_r][from_c];
    } else if (op == 7) {
      const std::size_t r = pick(expected.size());
      l.RemoveRow(static_cast<std::int64_t>(r));
      expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(r));
    } else if (op == 8) {
      // Between 1 and 4 columns. Rows are cut or padded, so dropped columns lose their text and
      // new ones start empty.
      const std::size_t now = pick(4) + 1;
      l.SetColumnCount(static_cast<std::int64_t>(now));
      for (auto& row : expected) row.resize(now);
    } else if (pick(20) == 0) {
      l.DeleteAllRows();
      expected.clear();
    }
    // The whole table is compared after every step, so a failure names the first step that broke
    // it.
    ASSERT_EQ(l.ListCount(), static_cast<std::int64_t>(expected.size())) << "step " << step;
    for (std::size_t r = 0; r < expected.size(); ++r) {
      for (std::size_t c = 0; c < expected[r].size(); ++c) {
        ASSERT_EQ(l.Cell(static_cast<std::int64_t>(r), static_cast<std::int64_t>(c)), expected[r][c])
            << "step " << step << " cell " << r << "," << c;
      }
    }
  }
}

TEST(Listbox, ProportionalColumnWidthsFillTheList) {
  Recorder w;
  auto& l = w.Add<tk::Listbox>("list");
  l.SetColumnCount(4);
  // The shares add up to 100+100+212+212 = 624, exactly the width given, so each column gets its
  // own share in pixels.
  l.SetColumnWidths("100*,100*,212*,212*");
  EXPECT_EQ(l.ColumnPixelWidths(624), (std::vector<std::int64_t>{100, 100, 212, 212}));
  l.SetColumnCount(3);
  l.SetColumnWidths("");
  // An empty spec splits the width equally: 624 / 3 = 208.
  EXPECT_EQ(l.ColumnPixelWidths(624), (std::vector<std::int64_t>{208, 208, 208}));
  l.SetColumnCount(6);
  // These shares add up to 630, not 624, so they must be scaled, and the rounded widths must still
  // add up to exactly 624.
  l.SetColumnWidths("50*,85*,85*,130*,140*,140*");
  std::int64_t sum = 0;
  for (auto px : l.ColumnPixelWidths(624)) sum += px;
  EXPECT_EQ(sum, 624);
}

TEST(Listbox, CellPainterFillsTheCell) {
  Recorder w;
  auto& l = w.Add<tk::Listbox>("list");
  tk::Graphics g(100, 18);
  // With no painter, the call returns false and draws nothing.
  EXPECT_FALSE(l.PaintCellBackground(g, 0, 0));  // no handler
  EXPECT_TRUE(g.Fills().empty());
  l.on_cell_background_paint = tk::Listbox::CellBackgroundPaintHandler::Bind<&Recorder::Stripe>(&w);
  // Rows below the last one are painted too; the painter does not look.
  EXPECT_FALSE(l.PaintCellBackground(g, 7, 2));
  ASSERT_EQ(g.Fills().size(), 1u);
  EXPECT_EQ(g.Fills()[0], (tk::Graphics::Fill{tk::RGB(255, 255, 255), 0, 0, 100, 18}));
}

TEST(Graphics, FillsAreClippedToTheSurface) {
  tk::Graphics g(10, 10);
  // The first fill, starting at -5 with size 8 by 30, is clipped to 3 wide and 10 high. The second
  // lies wholly outside and is dropped. The third's huge width is clipped to 10 without
  // overflowing. No color was set, so each fill records a default Color.
  g.FillRect(-5, -5, 8, 30);
  g.FillRect(20, 0, 5, 5);
  g.FillRect(0, 0, std::numeric_limits<std::int64_t>::max(), 1);
  ASSERT_EQ(g.Fills().size(), 2u);
  EXPECT_EQ(g.Fills()[0], (tk::Graphics::Fill{tk::Color{}, 0, 0, 3, 10}));
  EXPECT_EQ(g.Fills()[1], (tk::Graphics::Fill{tk::Color{}, 0, 0, 10, 1}));
}

}  // namespace
