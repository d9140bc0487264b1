// Wheel notches from Qt's wheel deltas: a high-resolution wheel or touchpad
// sends small deltas; they add up to one notch at 120 (an eighth of a degree
// each), and every notch becomes one wheel event of the toolkit.
#pragma once

#include <cstdint>
#include <vector>

#include <QPoint>

namespace tk::qt {

inline constexpr int kNotch = 120;

class WheelAccumulator {
 public:
  struct Step {
    std::int64_t dx;
    std::int64_t dy;
  };

  // Adds Qt's angle delta and returns the notches it completes, in the
  // toolkit's sense: the delta is negated, so a turn away from the user (a
  // positive Qt delta) gives a negative vertical delta.
  std::vector<Step> Add(QPoint angle_delta) {
    std::vector<Step> steps;
    x_ += angle_delta.x();
    y_ += angle_delta.y();
    while (y_ >= kNotch || y_ <= -kNotch) {
      const int sign = y_ > 0 ? 1 : -1;
      y_ -= sign * kNotch;
      steps.push_back({0, -sign * kNotch});
    }
    while (x_ >= kNotch || x_ <= -kNotch) {
      const int sign = x_ > 0 ? 1 : -1;
      x_ -= sign * kNotch;
      steps.push_back({-sign * kNotch, 0});
    }
    return steps;
  }

  // A turn in the other direction starts afresh.
  void Reset() { x_ = y_ = 0; }

 private:
  int x_ = 0;
  int y_ = 0;
};

}  // namespace tk::qt
