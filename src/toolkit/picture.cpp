/*
 * Opens PNG files by reading only their first 24 bytes: it checks the eight-byte signature and the
 * IHDR chunk type, and takes the width and height from that chunk, without reading any pixel data.
 * A function-local static holds the resources folder, and OpenPictureFromResources resolves file
 * names against it.
 */
#include "toolkit/picture.h"

#include <array>
#include <fstream>

#include "toolkit/files.h"

namespace tk {
namespace {

std::filesystem::path& Resources() {
  static std::filesystem::path folder;
  return folder;
}

std::uint32_t BigEndian32(const unsigned char* p) {
  // Reads four bytes most significant first; the bytes 00 00 01 F4 give 500.
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

std::shared_ptr<const Picture> Picture::Open(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::array<unsigned char, 24> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  // A file shorter than the signature plus the IHDR header yields none.
  if (in.gcount() != static_cast<std::streamsize>(head.size())) return nullptr;
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (int i = 0; i < 8; ++i) {
    if (head[i] != kSignature[i]) return nullptr;
  }
  // The first chunk of a PNG is IHDR, holding the width and height.
  if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return nullptr;
  const auto w = BigEndian32(&head[16]);
  const auto h = BigEndian32(&head[20]);
  return std::shared_ptr<const Picture>(new Picture(path, w, h));
}

void SetResourcesFolder(std::filesystem::path folder) { Resources() = std::move(folder); }
const std::filesystem::path& ResourcesFolder() { return Resources(); }

std::shared_ptr<const Picture> OpenPictureFromResources(std::string_view name) {
  // While no folder has been set, every name yields none.
  if (Resources().empty()) return nullptr;
  return Picture::Open(FolderItem(Resources()).Child(name).Path());
}

}  // namespace tk
