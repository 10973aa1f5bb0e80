// The program's own drawing: a coloured square gliding to and fro, with a shader of its own.
#pragma once

#include <epoxy/gl.h>

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Moves the square on by the time passed, unless paused.
  void Advance(float seconds);
  // Clears the frame and draws the square; sizes in window units and in pixels.
  void Draw(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) const;
  void NextColour();

  bool paused = false;

 private:
  GLuint program_ = 0;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLint windowUniform_ = -1;
  GLint squareUniform_ = -1;
  GLint colourUniform_ = -1;
  float phase_ = 0.0f;
  int colour_ = 0;
};
