/*
 * Maps a pop-up index to one of three fixed prescaler tables, returned as spans over static arrays
 * that outlive the call.
 */
#include "common/prescaler_set.h"

#include <array>

namespace orv {
namespace {

constexpr std::array<std::uint8_t, 3> kSet0{1, 4, 16};
constexpr std::array<std::uint8_t, 4> kSet1{1, 4, 16, 64};
constexpr std::array<std::uint8_t, 8> kSet2{1, 2, 4, 8, 16, 32, 64, 128};

}  // namespace

std::span<const std::uint8_t> PrescalerSet(std::int64_t index) {
  switch (index) {
    case 0: return kSet0;
    case 1: return kSet1;
    case 2: return kSet2;
    // An empty span makes any loop over the set do nothing.
    default: return {};
  }
}

}  // namespace orv
