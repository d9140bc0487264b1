// Controls of construction batch 7: their records come with that batch.
#include "window/layout/record.h"

namespace orv::layout {

std::span<const Record> Batch6() { return {}; }

}  // namespace orv::layout
