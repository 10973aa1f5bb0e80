/*
 * Keeps a canvas-sized colour texture with a framebuffer around it, so that drawing can go there
 * and be copied to the window later. Create hands over a complete pair or nothing, Use switches
 * drawing and reading between image and window, and CopyToWindow blits the picture across. The
 * context that made the objects must be current in each call, the destructor included.
 */
#include "platform/gl/frame_image.h"

#include <epoxy/gl.h>

namespace brindlecove {

std::unique_ptr<FrameImage> FrameImage::Create(int width, int height) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter expects mipmaps, and with level 0 alone the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    return nullptr;
  }
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return std::unique_ptr<FrameImage>(new FrameImage(framebuffer, texture, width, height));
}

FrameImage::~FrameImage() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

void FrameImage::Use(bool drawHere) const {
  glBindFramebuffer(GL_FRAMEBUFFER, drawHere ? framebuffer_ : 0);
  glReadBuffer(drawHere ? GL_COLOR_ATTACHMENT0 : GL_BACK);
}

void FrameImage::CopyToWindow(int windowHeight) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // GL counts rows from the bottom, so an image 480 high in a window 600 high goes to rows 120 to
  // 600, against the top edge.
  const int top = windowHeight - height_;
  glBlitFramebuffer(0, 0, width_, height_, 0, top, width_, top + height_, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

}  // namespace brindlecove
