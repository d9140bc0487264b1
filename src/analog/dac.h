// The DAC page without the window: the rows of the DAC result list, one per
// input code of the chosen resolution, with the output voltage between the two
// references and the code's share of full scale. Inputs in, texts out; the
// page's window member reads the controls and appends the rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/list_cell.h"
#include "toolkit/text.h"

namespace orv::dac {

// Code, output voltage, percentage.
inline constexpr std::size_t kColumns = 3;
using Row = std::array<ListCell, kColumns>;

// "DACR" | "Output" | "Percentage", all centred.
Row TitleRow();

// The number of codes of a resolution: 2^bits, truncated toward zero to 32
// bits. 4 for 2 bits up to 65536 for 16; 1 for 0 bits (a pop-up text without
// a number); 0 below 0 bits, and also from 32 bits on, where the power no
// longer fits the counter (the pop-up offers 16 bits at most).
std::uint32_t CodeCount(double bits);

// The texts of the code rows of one build, written into buffers of their own:
// a 65,536-row list costs no allocation per cell. The output voltage is
// (vsp - vsn) * r + vsn with r = code / count, in that order; neither
// reference is limited or compared with the other.
class CodeRowTexts {
 public:
  CodeRowTexts(std::uint32_t count, double vsp, double vsn);

  // Writes the three texts of one code; each view holds until the next call.
  void Write(std::uint32_t code);
  std::string_view Code() const { return {code_, code_size_}; }                    // "65535"
  std::string_view Output() const { return {output_, output_size_}; }              // "1.024000 V"
  std::string_view Percentage() const { return {percentage_, percentage_size_}; }  // "25.000000 %"

 private:
  double count_;
  double span_;  // vsp - vsn, the same for every code
  double vsn_;
  char code_[16];
  std::size_t code_size_ = 0;
  char output_[tk::kFormatBufferSize + 2];
  std::size_t output_size_ = 0;
  char percentage_[tk::kFormatBufferSize + 2];
  std::size_t percentage_size_ = 0;
};

// The row of one code: the code centred, the output and the percentage
// right-aligned.
Row CodeRow(std::uint32_t code, std::uint32_t count, double vsp, double vsn);

// The whole list for a resolution and two references: the title row and one
// row per code.
std::vector<Row> Table(double bits, double vsp, double vsn);

}  // namespace orv::dac
