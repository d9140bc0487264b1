/*
 * Reads and writes the "1:n" ratio texts of the scaler pop-ups and result lists.
 */
#include "common/ratio_item.h"

#include "toolkit/text.h"

namespace orv {

double RatioOfItem(std::string_view item) { return tk::Val(item.size() > 2 ? item.substr(2) : std::string_view{}); }

std::string RatioText(std::uint64_t ratio) { return "1:" + tk::Str(ratio); }

}  // namespace orv
