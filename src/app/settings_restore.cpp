// The settings record at start-up: the window's position and size, the
// defaults, and the settings file read back into the window and its
// controls. Every line goes into a control (or the window), never into the
// record itself: the control's own handler stores it and recalculates its
// page, so a value the handler corrects comes back corrected.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "toolkit/controls.h"
#include "toolkit/errors.h"
#include "toolkit/files.h"
#include "toolkit/text.h"
#include "window/winapp.h"

namespace orv {
namespace {

enum class Rule : std::uint8_t { Geometry, TabIndex, Verbatim, Flag, ThreeWay, PopupIndex };

template <class C>
using Accessor = C& (WinApp::*)();

// How one line of the file goes back: its rule and the control it writes.
struct Restore {
  Rule rule;
  std::int64_t (tk::Window::*get)() const = nullptr;
  void (tk::Window::*set)(std::int64_t) = nullptr;
  Accessor<tk::TabPanel> panel = nullptr;
  Accessor<tk::TextField> entry = nullptr;
  Accessor<tk::CheckBox> box = nullptr;
  std::array<Accessor<tk::RadioButton>, 3> buttons{};
  Accessor<tk::PopupMenu> menu = nullptr;
};

constexpr Restore Geometry(std::int64_t (tk::Window::*get)() const, void (tk::Window::*set)(std::int64_t)) {
  return {.rule = Rule::Geometry, .get = get, .set = set};
}
constexpr Restore TabIndex(Accessor<tk::TabPanel> panel) { return {.rule = Rule::TabIndex, .panel = panel}; }
constexpr Restore Verbatim(Accessor<tk::TextField> entry) { return {.rule = Rule::Verbatim, .entry = entry}; }
constexpr Restore Flag(Accessor<tk::CheckBox> box) { return {.rule = Rule::Flag, .box = box}; }
constexpr Restore Flag(Accessor<tk::RadioButton> other) { return {.rule = Rule::Flag, .buttons = {other}}; }
constexpr Restore ThreeWay(Accessor<tk::RadioButton> first, Accessor<tk::RadioButton> second,
                           Accessor<tk::RadioButton> third) {
  return {.rule = Rule::ThreeWay, .buttons = {first, second, third}};
}
constexpr Restore PopupIndex(Accessor<tk::PopupMenu> menu) { return {.rule = Rule::PopupIndex, .menu = menu}; }

struct SettingLine {
  std::string App::*setting;
  const char* default_text;
  Restore restore;
};

constexpr SettingLine kLines[] = {
#define ORV_SETTING(name, default_text, restore) {&App::name, default_text, restore},
#include "app/settings.def"
#undef ORV_SETTING
};
static_assert(std::size(kLines) == App::kSettingCount, "the settings file has 44 lines");

// The index of the last line that places or sizes the window.
constexpr std::size_t LastGeometryLine() {
  std::size_t last = 0;
  for (std::size_t n = 0; n < std::size(kLines); ++n) {
    if (kLines[n].restore.rule == Rule::Geometry) last = n;
  }
  return last;
}

// The leading number of a line truncated toward zero.
std::int64_t WholeNumber(std::string_view line) { return tk::TruncToInt64(tk::Val(line)); }

void Apply(const Restore& r, std::string_view line, WinApp& window) {
  switch (r.rule) {
    case Rule::Geometry: (window.*r.set)(WholeNumber(line)); break;
    case Rule::TabIndex: {
      // A page that is not there leaves the panel, and its setting, as they are.
      tk::TabPanel& panel = (window.*r.panel)();
      const std::int64_t page = WholeNumber(line);
      if (page >= 0 && page < panel.PageCount()) panel.SetValue(page);
      break;
    }
    case Rule::Verbatim: (window.*r.entry)().SetText(line); break;
    case Rule::Flag:
      // Only the whole line "1" acts: "01", " 1" and "2" leave the control as built.
      if (line != "1") break;
      if (r.box != nullptr) {
        (window.*r.box)().SetValue(true);
      } else {
        (window.*r.buttons[0])().SetValue(true);
      }
      break;
    case Rule::ThreeWay: {
      const std::size_t chosen = line == "0" ? 0 : line == "1" ? 1 : 2;
      (window.*r.buttons[chosen])().SetValue(true);
      break;
    }
    case Rule::PopupIndex: {
      // An item that is not there leaves the menu, and its setting, as they are.
      tk::PopupMenu& menu = (window.*r.menu)();
      const std::int64_t item = WholeNumber(line);
      if (item >= 0 && item < menu.ListCount()) menu.SetListIndex(item);
      break;
    }
  }
}

bool Overlaps(const WinApp& window, const tk::Rect& area) {
  // Written so that no sum can overflow, whatever position the file gave.
  return window.Left() < area.left + area.width && window.Left() > area.left - window.Width() &&
         window.Top() < area.top + area.height && window.Top() > area.top - window.Height();
}

// How much of the window lies on the area, in square points; 0 when none.
// Only an overlapping window's edges are summed, and those lie within the
// area's reach, so no sum can overflow.
double Overlap(const WinApp& window, const tk::Rect& area) {
  if (!Overlaps(window, area)) return 0;
  const std::int64_t width =
      std::min(window.Left() + window.Width(), area.left + area.width) - std::max(window.Left(), area.left);
  const std::int64_t height =
      std::min(window.Top() + window.Height(), area.top + area.height) - std::max(window.Top(), area.top);
  return static_cast<double>(width) * static_cast<double>(height);
}

// Where a window of that extent starts along one dimension to lie inside the
// area: as near the given start as it can, at the area's start when the
// window is larger (its least size holds). Written so that no sum can
// overflow, whatever position the file gave.
std::int64_t Into(std::int64_t start, std::int64_t extent, std::int64_t area_start, std::int64_t area_extent) {
  return std::max(area_start, std::min(start, area_start + area_extent - extent));
}

// A restored window fits the screen it lands on (the one that holds most of
// it at its restored size, else the primary one): a width or height beyond that
// screen's usable area is reduced to it, the window's least size still
// holding, and the window moves along that dimension into the area, so that
// it can be seen whole. A larger window could not be, and costs memory and
// painting at every start. A dimension the screen holds keeps its position:
// a window the user put partly off a screen stays where it is. A window on
// no screen (a screen since removed, or a damaged file) could not be
// reached: it moves to the middle of the primary screen. A window on any
// screen, in part or negative coordinates included, stays where it is.
void KeepOnAScreen(App& app, WinApp& window) {
  const tk::FrontEnd* front_end = app.GetFrontEnd();
  if (front_end == nullptr) return;
  const std::vector<tk::Rect> areas = front_end->ScreenAreas();
  if (areas.empty()) return;
  // A window reaching just over the edge of the primary screen from a larger
  // one lands on the larger one; on a tie, the screen listed first.
  const tk::Rect* fit = &areas.front();
  double most = 0;
  for (const tk::Rect& area : areas) {
    const double overlap = Overlap(window, area);
    if (overlap > most) {
      most = overlap;
      fit = &area;
    }
  }
  // Through the setters, so that the window's own handler records the size
  // and the position.
  if (window.Height() > fit->height) {
    window.SetHeight(fit->height);
    window.SetTop(Into(window.Top(), window.Height(), fit->top, fit->height));
  }
  if (window.Width() > fit->width) {
    window.SetWidth(fit->width);
    window.SetLeft(Into(window.Left(), window.Width(), fit->left, fit->width));
  }
  for (const tk::Rect& area : areas) {
    if (Overlaps(window, area)) return;
  }
  const tk::Rect& primary = areas.front();
  const std::int64_t top = primary.top + std::max<std::int64_t>(0, (primary.height - window.Height()) / 2);
  const std::int64_t left = primary.left + std::max<std::int64_t>(0, (primary.width - window.Width()) / 2);
  window.SetTop(top);
  window.SetLeft(left);
}

}  // namespace

void App::RecordWindowGeometry(WinApp& window) {
  for (const SettingLine& line : kLines) {
    if (line.restore.rule == Rule::Geometry) this->*line.setting = tk::Str((window.*line.restore.get)());
  }
}

void App::SetSettingDefaults() {
  for (const SettingLine& line : kLines) {
    if (line.restore.rule != Rule::Geometry) this->*line.setting = line.default_text;
  }
}

void App::RestoreSettingsFile(WinApp& window) {
  // No preferences folder, no file, or a file that cannot be read: the
  // defaults stand, as on a first start. Stopping the program here would stop
  // it at every start, since nothing else replaces the file.
  unreadable_settings_.reset();
  const std::optional<tk::FolderItem> folder = tk::PreferencesFolder();
  if (!folder) return;
  const tk::FolderItem item = folder->Child(kSettingsFileName);
  if (!item.Exists()) return;
  // Never more than the file's lines can hold, so a file with a huge tail or
  // a huge line starts as fast as any other.
  constexpr std::uint64_t kMostBytes = std::size(kLines) * (4 * std::uint64_t{tk::TextInputStream::kMaxLineLength} + 2);
  // A folder in the file's place is left to the close, which reports it when
  // it cannot put the file there.
  const auto unreadable = [&](const tk::IOException& e) {
    if (!item.IsFolder()) unreadable_settings_ = UnreadableFile{item.Path(), e.Message()};
  };
  std::optional<tk::TextInputStream> in;
  try {
    in.emplace(tk::TextInputStream::Open(item, kMostBytes));
  } catch (const tk::IOException& e) {
    unreadable(e);
    return;
  }

  // Line by line in file order: each line's handlers run to their end before
  // the next line is read, and see the lines before it already restored. A
  // short file stops at its end; the lines it lacks keep their defaults.
  constexpr std::size_t kLastGeometry = LastGeometryLine();
  bool geometry_checked = false;
  for (std::size_t n = 0; n < std::size(kLines); ++n) {
    std::optional<std::string> line;
    try {
      line = in->ReadLine();
    } catch (const tk::IOException& e) {
      unreadable(e);
      break;
    }
    if (!line) break;
    Apply(kLines[n].restore, *line, window);
    if (n == kLastGeometry) {
      KeepOnAScreen(*this, window);
      geometry_checked = true;
    }
  }
  if (!geometry_checked) KeepOnAScreen(*this, window);
}

}  // namespace orv
