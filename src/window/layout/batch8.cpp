// Controls of construction batch 8: their records come with that batch.
#include "window/layout/record.h"

namespace orv::layout {

std::span<const Record> Batch7() { return {}; }

}  // namespace orv::layout
