#include "analog/dac.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace orv::dac {
namespace {

constexpr const char* kMask = "#.000000";

// The formatted value followed by its unit; returns the text's length.
std::size_t WithUnit(char* out, double value, std::string_view unit) {
  const std::size_t size = tk::FormatTo(out, value, kMask);
  std::memcpy(out + size, unit.data(), unit.size());
  return size + unit.size();
}

ListCell Cell(std::string_view text, std::int64_t align) { return ListCell{std::string(text), align, false}; }

}  // namespace

Row TitleRow() {
  return Row{Cell("DACR", kCellAlignCentred), Cell("Output", kCellAlignCentred), Cell("Percentage", kCellAlignCentred)};
}

std::uint32_t CodeCount(double bits) {
  const double power = std::pow(2.0, bits);
  // The low 32 bits of the whole number: a power from 2^32 on leaves none.
  return static_cast<std::uint32_t>(tk::TruncToInt64(power));
}

CodeRowTexts::CodeRowTexts(std::uint32_t count, double vsp, double vsn)
    : count_(static_cast<double>(count)), span_(vsp - vsn), vsn_(vsn) {}

void CodeRowTexts::Write(std::uint32_t code) {
  // The plain decimal digits of the code, as Str writes them.
  code_size_ = static_cast<std::size_t>(std::to_chars(code_, code_ + sizeof code_, code).ptr - code_);
  const double r = static_cast<double>(code) / count_;
  output_size_ = WithUnit(output_, span_ * r + vsn_, " V");
  percentage_size_ = WithUnit(percentage_, r * 100, " %");
}

Row CodeRow(std::uint32_t code, std::uint32_t count, double vsp, double vsn) {
  CodeRowTexts texts(count, vsp, vsn);
  texts.Write(code);
  return Row{Cell(texts.Code(), kCellAlignCentred), Cell(texts.Output(), kCellAlignRight),
             Cell(texts.Percentage(), kCellAlignRight)};
}

std::vector<Row> Table(double bits, double vsp, double vsn) {
  const std::uint32_t count = CodeCount(bits);
  std::vector<Row> rows;
  rows.reserve(std::size_t{count} + 1);
  rows.push_back(TitleRow());
  for (std::uint32_t code = 0; code < count; ++code) rows.push_back(CodeRow(code, count, vsp, vsn));
  return rows;
}

}  // namespace orv::dac
