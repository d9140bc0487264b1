// Random user actions: seeded runs of actions on the headless window over
// every control, each through the same guarded entry the Qt front end uses:
// typing any text through the masks, wheel turns, clicks, pop-up choices, tab
// changes, "Calculate", list scrolling and painting, resizing, moving, the
// window commands, closing and starting again on the file written. Half the
// runs start on a damaged settings file. No action may crash, upset a
// sanitizer or reach the error report; after every action each setting is in
// its stored form and agrees with its control, Fosc follows the oscillator
// entry, and every live result follows the inputs as they stand. A failure
// prints its seed and the last actions. ORVENDALE_FUZZ_ITERATIONS,
// ORVENDALE_FUZZ_SEED and ORVENDALE_FUZZ_REPLAY make the runs longer, others,
// or one run again.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "damaged_settings.h"
#include "fuzz_support.h"
#include "live_results.h"
#include "stored_form.h"
#include "toolkit/graphics.h"
#include "toolkit/menu.h"

namespace orv::testing {
namespace {

using I = std::int64_t;

// What a user can type or paste: mostly digits and points, sometimes the
// characters the masks refuse.
std::string Typed(Rng& rng) {
  static const std::vector<std::string> odd = {
      "-", "+", "e", "E", "a", " ", "x", ",", "\xC2\xB5", std::string(1, '\0'), "\xFF", "\t", "nan", "inf"};
  const std::size_t kind = rng.Below(10);
  if (kind == 0) return rng.Pick(odd);
  if (kind == 1) {  // a long paste
    std::string s(rng.Between(10, 400), '9');
    for (char& c : s) c = static_cast<char>('0' + rng.Below(10));
    return s;
  }
  std::string s;
  const std::size_t n = rng.Between(1, 3);
  for (std::size_t i = 0; i < n; ++i) s += rng.OneIn(6) ? '.' : static_cast<char>('0' + rng.Below(10));
  return s;
}

// An edit of the entry's text as a keyboard or a paste makes it.
std::string Edited(Rng& rng, const std::string& text) {
  const std::size_t at = rng.Below(text.size() + 1);
  switch (rng.Below(6)) {
    case 0:  // select all and type
      return Typed(rng);
    case 1:  // clear
      return {};
    case 2: {  // delete a range
      if (text.empty()) return text;
      const std::size_t from = rng.Below(text.size());
      return text.substr(0, from) + text.substr(from + rng.Between(1, static_cast<I>(text.size() - from)));
    }
    default:  // type at the cursor
      return text.substr(0, at) + Typed(rng) + text.substr(at);
  }
}

I WheelDelta(Rng& rng) {
  static const I deltas[] = {-120, 120, -240, 240, -1, 1, -1200, 1200, 0};
  return rng.Pick(deltas);
}

I Coordinate(Rng& rng) {
  static const I extremes[] = {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), -1,
                               0, 1};
  return rng.OneIn(8) ? rng.Pick(extremes) : rng.Between(-3000, 5000);
}

constexpr int kParts = 4;

class UserActionsFuzz : public AppFixture, public ::testing::WithParamInterface<int> {
 protected:
  UserActionsFuzz() { start_ = false; }

  void Start() {
    DestroyAppInstance();
    front_.messages.clear();
    front_.opened.clear();
    RunApplication(front_, nullptr);
  }

  // The controls a user acts on, by kind; labels, pictures and separators
  // take no input.
  void Collect(WinApp& w) {
    entries_.clear();
    popups_.clear();
    buttons_.clear();
    others_.clear();
    for (tk::Control* c : w.Controls()) {
      switch (c->kind()) {
        case tk::Kind::TextField: entries_.push_back(c); break;
        case tk::Kind::PopupMenu: popups_.push_back(c); break;
        case tk::Kind::RadioButton:
        case tk::Kind::CheckBox:
        case tk::Kind::BevelButton: buttons_.push_back(c); break;
        case tk::Kind::TabPanel:
        case tk::Kind::Listbox: others_.push_back(c); break;
        default: break;
      }
    }
  }

  // One random action; its description goes into the log before it runs.
  void Act(Rng& rng, StepLog& log) {
    WinApp& w = win();
    const std::size_t choice = rng.Below(100);
    if (choice < 3) {
      const I width = rng.OneIn(6) ? Coordinate(rng) : rng.Between(600, 2500);
      const I height = rng.OneIn(6) ? Coordinate(rng) : rng.Between(400, 1600);
      log.Add("resize to " + std::to_string(width) + " x " + std::to_string(height));
      app().Guard([&] { w.UserResize(width, height); });
      return;
    }
    if (choice < 5) {
      const I left = Coordinate(rng);
      const I top = Coordinate(rng);
      log.Add("move to " + std::to_string(left) + ", " + std::to_string(top));
      app().Guard([&] { w.UserMove(left, top); });
      return;
    }
    if (choice < 6) {
      const bool zoom = rng.OneIn(2);
      log.Add(zoom ? "menu Zoom" : "menu Minimize");
      app().Guard([&] {
        tk::MenuItem* item = zoom ? w.ZoomItem() : w.MinimizeItem();
        ASSERT_NE(item, nullptr);
        app().ChooseMenuItem(*item);
      });
      return;
    }
    if (choice < 7) {
      // "Calculate" builds every list, the slowest action by far.
      log.Add("Calculate");
      app().Guard([&] { w.BevelButton_c_calculate().UserPush(); });
      return;
    }
    const std::vector<tk::Control*>& kind = choice < 60   ? entries_
                                            : choice < 75 ? popups_
                                            : choice < 92 ? buttons_
                                                          : others_;
    tk::Control& c = *rng.Pick(kind);
    const std::string name = c.name() + (c.Index() != tk::kNoIndex ? "(" + std::to_string(c.Index()) + ")" : "");
    switch (c.kind()) {
      case tk::Kind::TextField: {
        auto& field = static_cast<tk::TextField&>(c);
        if (rng.OneIn(4)) {
          const I dy = WheelDelta(rng);
          log.Add(name + " wheel " + std::to_string(dy));
          app().Guard([&] { field.UserWheel(5, 5, 0, dy); });
        } else {
          const std::string text = Edited(rng, field.Text());
          log.Add(name + " edit " + Shown(field.Text()) + " to " + Shown(text));
          app().Guard([&] { field.UserEdit(text); });
        }
        return;
      }
      case tk::Kind::PopupMenu: {
        auto& popup = static_cast<tk::PopupMenu&>(c);
        const std::size_t how = rng.Below(4);
        if (how == 0) {
          const I dy = WheelDelta(rng);
          log.Add(name + " wheel " + std::to_string(dy));
          app().Guard([&] { popup.UserWheel(5, 5, 0, dy); });
        } else if (how == 1) {
          log.Add(name + " open");
          app().Guard([&] { popup.UserOpen(); });
        } else if (popup.ListCount() > 0) {
          const I index = static_cast<I>(rng.Below(static_cast<std::uint64_t>(popup.ListCount())));
          log.Add(name + " choose " + std::to_string(index));
          app().Guard([&] { popup.UserChoose(index); });
        }
        return;
      }
      case tk::Kind::RadioButton:
        log.Add(name + " click");
        app().Guard([&] { static_cast<tk::RadioButton&>(c).UserClick(); });
        return;
      case tk::Kind::CheckBox:
        log.Add(name + " click");
        app().Guard([&] { static_cast<tk::CheckBox&>(c).UserClick(); });
        return;
      case tk::Kind::BevelButton:
        if (c.name() == "BevelButton_c_calculate") return;  // counted above
        log.Add(name + " push");
        app().Guard([&] { static_cast<tk::BevelButton&>(c).UserPush(); });
        return;
      case tk::Kind::TabPanel: {
        auto& panel = static_cast<tk::TabPanel&>(c);
        const I page = static_cast<I>(rng.Below(static_cast<std::uint64_t>(panel.PageCount())));
        log.Add(name + " select " + std::to_string(page));
        app().Guard([&] { panel.UserSelect(page); });
        return;
      }
      case tk::Kind::Listbox: {
        auto& list = static_cast<tk::Listbox&>(c);
        const I rows = list.ListCount();
        if (rows == 0) return;
        const I row = static_cast<I>(rng.Below(static_cast<std::uint64_t>(rows)));
        if (rng.OneIn(2)) {
          log.Add(name + " scroll to " + std::to_string(row));
          app().Guard([&] { list.UserScroll(row); });
        } else {
          // The front end paints the cells it shows.
          const I column = static_cast<I>(rng.Below(static_cast<std::uint64_t>(list.ColumnCount())));
          log.Add(name + " paint cell " + std::to_string(row) + ", " + std::to_string(column));
          app().Guard([&] {
            tk::Graphics g(100, 16);
            list.PaintCellBackground(g, row, column);
          });
        }
        return;
      }
      default: return;
    }
  }

  // After an action: no report; the window still running keeps every
  // setting in its stored form and Fosc equal to the oscillator entry.
  std::string Broken(WinApp& w) {
    if (!front_.messages.empty()) return "reported: " + front_.messages.front();
    if (app().Ended()) return "ended without a report";
    std::string fault = StoredFormFault(app().SettingsInFileOrder(), w);
    if (!fault.empty()) return "settings record: " + fault;
    if (w.fosc != FoscFromText(w.TextField_c_fosc().Text())) {
      return "fosc " + std::to_string(w.fosc) + " is not the entry's " + Shown(w.TextField_c_fosc().Text());
    }
    fault = StaleLiveResult(w);
    if (!fault.empty()) return "stale: " + fault;
    return {};
  }

  std::vector<tk::Control*> entries_, popups_, buttons_, others_;
};

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST_P(UserActionsFuzz, NoActionCrashesReportsOrBreaksTheSettings) {
  constexpr int kActionsPerRun = 150;
  StepLog log("user actions");
  for (const std::uint64_t seed : FuzzSeeds(24002, 16, GetParam(), kParts)) {
    Rng rng(seed);
    log.Begin(seed);
    // Half the runs start on a damaged settings file: texts no typing could
    // give reach the handlers and the lists that way.
    std::filesystem::remove(SettingsFile());
    if (rng.OneIn(2)) {
      const std::string file = DamagedFile(rng);
      std::ofstream(SettingsFile(), std::ios::binary) << file;
      log.Add("start on the file " + Shown(file, 300));
    } else {
      log.Add("start without a file");
    }
    Start();
    Collect(win());
    std::string fault = Broken(win());
    for (int a = 0; a < kActionsPerRun && fault.empty(); ++a) {
      if (rng.OneIn(100)) {
        // Closing, by the window or by "Close Window", writes the settings;
        // the next start takes them back.
        WinApp& closed = win();
        const bool by_menu = rng.OneIn(2);
        log.Add(by_menu ? "menu Close Window and start again" : "close and start again");
        app().Guard([&] {
          if (!by_menu) return closed.UserClose();
          tk::MenuItem* item = closed.CloseItem(0);
          ASSERT_NE(item, nullptr);
          app().ChooseMenuItem(*item);
        });
        if (!front_.messages.empty() || !app().Ended()) {
          fault = "close: " + (front_.messages.empty() ? std::string("still running") : front_.messages.front());
          break;
        }
        std::vector<std::string> lines;
        std::string content = ReadAll(SettingsFile());
        for (std::size_t start = 0, end; (end = content.find('\n', start)) != std::string::npos; start = end + 1) {
          lines.push_back(content.substr(start, end - start));
        }
        fault = StoredFormFault(lines, closed);
        if (!fault.empty()) {
          fault = "written file: " + fault;
          break;
        }
        Start();
        Collect(win());
        fault = Broken(win());
      } else {
        WinApp& w = win();
        Act(rng, log);
        fault = Broken(w);
      }
    }
    if (!fault.empty()) {
      ADD_FAILURE() << fault << "\n" << log.Text();
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Part, UserActionsFuzz, ::testing::Range(0, kParts));

}  // namespace
}  // namespace orv::testing
