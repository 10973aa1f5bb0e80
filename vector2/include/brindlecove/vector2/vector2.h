// The 2D vector module: vectors and line segments of 32-bit floats, angles in degrees.
#pragma once

#include <memory>

#include "brindlecove/vector2/export.h"

namespace brindlecove {

struct BRINDLECOVE_VECTOR2_EXPORT Vector2 {
  float x = 0;
  float y = 0;

  Vector2 Add(const Vector2& v) const;
  Vector2 Subtract(const Vector2& v) const;
  Vector2 ScalarMultiply(float f) const;
  void Norm();  // a zero vector stays unchanged
  float Dot(const Vector2& v) const;
  float GetAngle(const Vector2& v) const;  // unsigned, 0 to 180; NaN with a zero vector
  float GetXAngle() const;
  float GetYAngle() const;
  float Angle() const;  // signed, from the positive y axis toward the positive x axis
  Vector2 Perp() const;
  float Length() const;
  void Negate();
  void Init(float newX, float newY);

  static Vector2 ICreate(float newX, float newY);
  static Vector2 Create();
};

// End points are held apart from the line so that Init changes the very vectors Create made.
struct BRINDLECOVE_VECTOR2_EXPORT Line2 {
  std::unique_ptr<Vector2> p1;
  std::unique_ptr<Vector2> p2;

  // On a line without end points, creates them.
  void Init(float x1, float y1, float x2, float y2);

  static Line2 ICreate(float x1, float y1, float x2, float y2);
  static Line2 Create();
};

// Zero until the module's start-up, then (1, 0) and (0, 1) until its shutdown.
BRINDLECOVE_VECTOR2_EXPORT extern const Vector2& XAxis;
BRINDLECOVE_VECTOR2_EXPORT extern const Vector2& YAxis;

// Creates the axis constants; once, again does nothing.
BRINDLECOVE_VECTOR2_EXPORT void StartVector2();
// Puts the axis constants back to zero, so that the next start-up creates them again.
BRINDLECOVE_VECTOR2_EXPORT void EndVector2();

BRINDLECOVE_VECTOR2_EXPORT Vector2 Vec2Add(const Vector2& a, const Vector2& b);
BRINDLECOVE_VECTOR2_EXPORT Vector2 Vec2Subtract(const Vector2& a, const Vector2& b);
BRINDLECOVE_VECTOR2_EXPORT Vector2 Vec2ScalarMultiply(const Vector2& v, float f);
BRINDLECOVE_VECTOR2_EXPORT Vector2& Vec2Norm(Vector2& v);  // normalises v in place and returns it
BRINDLECOVE_VECTOR2_EXPORT float Vec2Dot(const Vector2& a, const Vector2& b);
BRINDLECOVE_VECTOR2_EXPORT float Vec2GetAngle(const Vector2& a, const Vector2& b);
BRINDLECOVE_VECTOR2_EXPORT float Vec2GetXAngle(const Vector2& v);
BRINDLECOVE_VECTOR2_EXPORT float Vec2GetYAngle(const Vector2& v);
BRINDLECOVE_VECTOR2_EXPORT float Vec2Angle(const Vector2& v);
BRINDLECOVE_VECTOR2_EXPORT float Vec2Length(const Vector2& v);
BRINDLECOVE_VECTOR2_EXPORT Vector2 Vec2Perp(const Vector2& v);
BRINDLECOVE_VECTOR2_EXPORT Vector2 Vec2ICreate(float x, float y);
BRINDLECOVE_VECTOR2_EXPORT Vector2 Vec2Create();

}  // namespace brindlecove
