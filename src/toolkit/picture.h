// Pictures opened by file name from the application's resources folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace tk {

class Picture {
 public:
  // A PNG file; none when the file is missing or not a PNG.
  static std::shared_ptr<const Picture> Open(const std::filesystem::path& path);

  const std::filesystem::path& Path() const { return path_; }
  std::int64_t Width() const { return width_; }
  std::int64_t Height() const { return height_; }

 private:
  Picture(std::filesystem::path path, std::int64_t w, std::int64_t h) : path_(std::move(path)), width_(w), height_(h) {}
  std::filesystem::path path_;
  std::int64_t width_;
  std::int64_t height_;
};

// The folder the application's resources are installed in.
void SetResourcesFolder(std::filesystem::path folder);
const std::filesystem::path& ResourcesFolder();
// Opens a resource picture by file name; none when it is missing.
std::shared_ptr<const Picture> OpenPictureFromResources(std::string_view name);

}  // namespace tk
