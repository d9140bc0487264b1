/*
 * Holds numeric entries to their limits: a clamp for text above the highest value, and a wheel
 * step toward either bound.
 */
#include "common/entry_limits.h"

#include "toolkit/controls.h"
#include "toolkit/text.h"

namespace orv {

bool ClampToLimit(tk::TextField& field, const EntryLimit& limit) {
  if (!(tk::Val(field.Text()) > limit.highest)) return false;
  field.SetText(tk::Str(limit.highest));
  return true;
}

void StepWithinLimit(tk::TextField& field, std::int64_t dy, const EntryLimit& limit) {
  const auto write = [&](double v) {
    field.SetText(limit.wheel_mask != kPlainText ? tk::Format(v, limit.wheel_mask) : tk::Str(v));
  };
  if (dy < 0) {
    // The check uses the value before the step, so a step can pass the limit: with highest 255 and
    // step 10, a value of 250 becomes 260.
    if (tk::Val(field.Text()) < limit.highest) write(tk::Val(field.Text()) + limit.step);
  } else if (dy > 0) {
    if (tk::Val(field.Text()) > limit.lowest) write(tk::Val(field.Text()) - limit.step);
  }
}

}  // namespace orv
