// Controls of construction batch 4: their records come with that batch.
#include "window/layout/record.h"

namespace orv::layout {

std::span<const Record> Batch3() { return {}; }

}  // namespace orv::layout
