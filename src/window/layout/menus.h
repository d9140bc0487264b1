// The items of the window's nine pop-up menus, joined by CR as their property
// lists hold them: the construction records show them, and the wheel steps
// each pop-up up to its last item.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace orv::layout {

// The prescaler sets of the TMR2 and PWM-10 pages; only the selected index is used.
inline constexpr std::string_view kPrescalerSetItems = "1, 4, 16\r1, 4, 16, 64\r1, 2, 4, 8, 16, 32, 64, 128";
inline constexpr std::string_view kDacResolutionItems = "2\r3\r4\r5\r6\r7\r8\r9\r10\r11\r12\r13\r14\r15\r16";
inline constexpr std::string_view kNcoPulseWidthItems = "1\r2\r4\r8\r16\r32\r64\r128";
inline constexpr std::string_view kPwm16ModeItems =
    "Left/Right-aligned\rCenter-aligned\rVariable-aligned\rPulsed compare\rToggled compare\r"
    "Left/Right-aligned + Push-pull";
inline constexpr std::string_view kTmr0ModeItems = "8 bit\r16 bit";
inline constexpr std::string_view kTmr0PrescalerItems =
    "1:1\r1:2\r1:4\r1:8\r1:16\r1:32\r1:64\r1:128\r1:256\r1:512\r1:1024\r1:2048\r1:4096\r1:8192\r"
    "1:16384\r1:32768";
inline constexpr std::string_view kTmr0PostscalerItems =
    "1:1\r1:2\r1:3\r1:4\r1:5\r1:6\r1:7\r1:8\r1:9\r1:10\r1:11\r1:12\r1:13\r1:14\r1:15\r1:16";
inline constexpr std::string_view kTmr1PrescalerItems = "1:1\r1:2\r1:4\r1:8";

// The index of the last of the items: their number less one.
constexpr std::int64_t LastItemIndex(std::string_view items) {
  return static_cast<std::int64_t>(std::count(items.begin(), items.end(), '\r'));
}

}  // namespace orv::layout
