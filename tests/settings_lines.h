// Whole settings files for the start-up tests: the design values, every line
// changed, and the file's text.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace orv::testing {

// A settings file as the program writes it when nothing was changed, with the
// window at top 100, left 200.
inline std::vector<std::string> DesignLines() {
  return {"100",  "200", "463", "700",     "0",   "8000000", "0",    "0",     "8000000", "0",     "0",
          "0",    "0",   "0",   "8000000", "0",   "0",       "0",    "0",     "8000000", "0",     "255",
          "1023", "127", "0",   "8000000", "255", "65535",   "0",    "65535", "65535",   "0",     "8000000",
          "0",    "0",   "0",   "8000000", "0",   "8000000", "8000", "8000",  "4.096",   "0.000", "0"};
}

// Every line away from its design value, and none that a handler corrects.
inline std::vector<std::string> ChangedLines() {
  return {"120",  "-40",   "520", "810",      "8", "4000000", "1",  "1",   "32768",  "1",     "3",
          "4",    "40000", "1",   "1000000",  "2", "1234",    "2",  "1",   "500000", "2",     "199",
          "512",  "33",    "1",   "16000000", "7", "1000",    "4",  "250", "750",    "1",     "2000000",
          "4660", "5",     "1",   "31250",    "1", "600000",  "16", "8",   "3.300",  "1.024", "10"};
}

inline std::string Joined(const std::vector<std::string>& lines, const std::string& end_of_line) {
  std::string text;
  for (const std::string& line : lines) text += line + end_of_line;
  return text;
}

inline std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace orv::testing
