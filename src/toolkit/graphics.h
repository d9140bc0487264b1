// A small drawing surface: the list cell painters fill rectangles in one
// colour. The surface records what was drawn; the front end replays it.
#pragma once

#include <cstdint>
#include <vector>

namespace tk {

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return Color{r, g, b}; }

class Graphics {
 public:
  struct Fill {
    Color color;
    std::int64_t x, y, width, height;
    friend bool operator==(const Fill&, const Fill&) = default;
  };

  Graphics(std::int64_t width, std::int64_t height) : width_(width), height_(height) {}

  std::int64_t Width() const { return width_; }
  std::int64_t Height() const { return height_; }
  Color ForeColor() const { return fore_color_; }
  void SetForeColor(Color c) { fore_color_ = c; }
  // Fills a rectangle in the fore colour, clipped to the surface.
  void FillRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);

  const std::vector<Fill>& Fills() const { return fills_; }
  void Clear() { fills_.clear(); }

 private:
  std::int64_t width_;
  std::int64_t height_;
  Color fore_color_{};
  std::vector<Fill> fills_;
};

}  // namespace tk
