// Controls of construction batch 6: their records come with that batch.
#include "window/layout/record.h"

namespace orv::layout {

std::span<const Record> Batch5() { return {}; }

}  // namespace orv::layout
