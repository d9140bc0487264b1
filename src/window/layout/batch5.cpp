// Controls of construction batch 5: their records come with that batch.
#include "window/layout/record.h"

namespace orv::layout {

std::span<const Record> Batch4() { return {}; }

}  // namespace orv::layout
