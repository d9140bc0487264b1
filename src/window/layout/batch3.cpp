// Controls of construction batch 3: their records come with that batch.
#include "window/layout/record.h"

namespace orv::layout {

std::span<const Record> Batch2() { return {}; }

}  // namespace orv::layout
