// Controls of construction batch 2: their records come with that batch.
#include "window/layout/record.h"

namespace orv::layout {

std::span<const Record> Batch1() { return {}; }

}  // namespace orv::layout
