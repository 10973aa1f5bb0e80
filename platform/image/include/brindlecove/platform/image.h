// Pictures loaded from PNG files, with one or several frames of equal size.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "brindlecove/platform/image_export.h"
#include "brindlecove/platform/refs.h"

namespace brindlecove {

class GpuTexture;  // owned by the renderer; created on first draw

enum ImageFlag : int {
  kImageMasked = 1,    // no alpha channel: pixels of exactly the mask colour become transparent
  kImageFiltered = 2,  // smooth scaling
  kImageMipmapped = 4,
};
constexpr int kImageAutoFlags = -1;  // masked and filtered
constexpr int kMaxImageSide = 16384;
constexpr std::int64_t kMaxImagePixels = std::int64_t{4096} * 4096;  // 64 MiB as RGBA8

// Straight (not premultiplied) RGBA8 pixels, frame after frame, each frame row by row.
struct BRINDLECOVE_IMAGE_EXPORT TImage {
  int width = 0;   // of one frame
  int height = 0;  // of one frame
  int frames = 0;
  int flags = 0;  // resolved: never kImageAutoFlags
  std::vector<std::uint8_t> pixels;
  mutable std::shared_ptr<GpuTexture> texture;  // made by the renderer on first draw

  const std::uint8_t* FramePixels(int frame) const;  // null when frame is out of range
};

struct MaskColor {
  std::uint8_t r = 0, g = 0, b = 0;
};
BRINDLECOVE_IMAGE_EXPORT void SetMaskColor(int r, int g, int b);
BRINDLECOVE_IMAGE_EXPORT MaskColor CurrentMaskColor();

// Pictures beyond the budget are refused before their pixels are decoded. Opening the canvas
// narrows the largest side to what its textures can hold.
struct ImageBudget {
  int maxSide = kMaxImageSide;
  std::int64_t maxPixels = kMaxImagePixels;
};
BRINDLECOVE_IMAGE_EXPORT void SetImageBudget(const ImageBudget& budget);
BRINDLECOVE_IMAGE_EXPORT ImageBudget CurrentImageBudget();

// Loads fail with one line on stderr naming the file and the reason, and give null.
// How many pictures failed to load so far because their folder is missing (a wrong skin folder,
// not one missing file); each failure was told on stderr.
BRINDLECOVE_IMAGE_EXPORT int MissingImageFolders();
BRINDLECOVE_IMAGE_EXPORT ImageRef LoadImage(const std::string& path, int flags);
BRINDLECOVE_IMAGE_EXPORT ImageRef LoadImageStrip(const std::string& path, int cellWidth,
                                                 int cellHeight, int firstCell, int cellCount,
                                                 int flags);

// The same from bytes in memory; `name` only labels the error line.
BRINDLECOVE_IMAGE_EXPORT ImageRef DecodeImage(std::span<const std::uint8_t> png,
                                              const std::string& name, int flags);
BRINDLECOVE_IMAGE_EXPORT ImageRef DecodeImageStrip(std::span<const std::uint8_t> png,
                                                   const std::string& name, int cellWidth,
                                                   int cellHeight, int firstCell, int cellCount,
                                                   int flags);

}  // namespace brindlecove
