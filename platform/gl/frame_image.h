// The canvas's picture, kept in a texture between frames instead of the window's back buffer,
// whose content a swap leaves undefined: a frame that would draw the same again is not drawn,
// only copied to the window.
#pragma once

#include <memory>

namespace brindlecove {

class FrameImage {
 public:
  // Null when the driver cannot render to such a texture; the canvas then draws to the window.
  // Needs the canvas's context current; leaves the window's framebuffer bound.
  static std::unique_ptr<FrameImage> Create(int width, int height);
  // Drawing and reading from now on go to the image (true) or to the window (false).
  void Use(bool drawHere) const;
  ~FrameImage();
  FrameImage(const FrameImage&) = delete;
  FrameImage& operator=(const FrameImage&) = delete;

  // Onto the top of the window's back buffer, `windowHeight` pixels high, ready to be presented;
  // Use then says where drawing goes next.
  void CopyToWindow(int windowHeight) const;

 private:
  FrameImage(unsigned framebuffer, unsigned texture, int width, int height)
      : framebuffer_(framebuffer), texture_(texture), width_(width), height_(height) {}

  unsigned framebuffer_, texture_;
  int width_, height_;
};

}  // namespace brindlecove
