/*
 * Implements 2D float vector arithmetic, angles in degrees, and a line made of two heap-allocated
 * endpoints. Operations that return a vector build it through ICreate, while Norm, Negate and Init
 * change the object in place. The Vec2 free functions forward to the methods. The axis angles read
 * shared unit axes, so StartVector2 must run before them.
 */
#include "brindlecove/vector2/vector2.h"

#include <cmath>
#include <numbers>

namespace brindlecove {
namespace {

bool started = false;
Vector2 xAxis;
Vector2 yAxis;

float Degrees(double radians) {
  return static_cast<float>(radians * 180.0 / std::numbers::pi);
}

}  // namespace

// Read-only views of the file-local axes; callers see the values change when StartVector2 or
// EndVector2 runs.
const Vector2& XAxis = xAxis;
const Vector2& YAxis = yAxis;

void StartVector2() {
  // Repeat calls do nothing until EndVector2 clears the flag.
  if (started) return;
  started = true;
  xAxis = Vector2::ICreate(1, 0);
  yAxis = Vector2::ICreate(0, 1);
}

void EndVector2() {
  started = false;
  xAxis = Vector2();
  yAxis = Vector2();
}

Vector2 Vector2::Add(const Vector2& v) const {
  return ICreate(x + v.x, y + v.y);
}

Vector2 Vector2::Subtract(const Vector2& v) const {
  return ICreate(x - v.x, y - v.y);
}

Vector2 Vector2::ScalarMultiply(float f) const {
  return ICreate(x * f, y * f);
}

void Vector2::Norm() {
  const float length = Length();
  // A zero vector has no direction, so it stays unchanged instead of being divided by zero.
  if (length == 0) return;
  x /= length;
  y /= length;
}

float Vector2::Dot(const Vector2& v) const {
  return x * v.x + y * v.y;
}

// Unsigned angle from 0 to 180, the same in either argument order. For (1,0) and (0,2), dot is 0
// and lengths is 2, so acos(0) gives 90.
float Vector2::GetAngle(const Vector2& v) const {
  const float dot = Dot(v);
  const float lengths = Length() * v.Length();
  float quotient = dot / lengths;
  // Rounding can push parallel vectors just past +-1; NaN from a zero vector passes through.
  if (quotient > 1) quotient = 1;
  if (quotient < -1) quotient = -1;
  return Degrees(std::acos(static_cast<double>(quotient)));
}

float Vector2::GetXAngle() const {
  return GetAngle(XAxis);
}

float Vector2::GetYAngle() const {
  return GetAngle(YAxis);
}

float Vector2::Angle() const {
  // With x passed first, the angle runs from +y towards +x, within -180 to 180: (0,1) gives 0 and
  // (1,0) gives 90.
  return Degrees(std::atan2(static_cast<double>(x), static_cast<double>(y)));
}

// Quarter turn that takes +x to +y: (1,0) becomes (0,1).
Vector2 Vector2::Perp() const {
  return ICreate(-y, x);
}

float Vector2::Length() const {
  return std::sqrt(x * x + y * y);
}

void Vector2::Negate() {
  Init(-x, -y);
}

void Vector2::Init(float newX, float newY) {
  x = newX;
  y = newY;
}

Vector2 Vector2::ICreate(float newX, float newY) {
  Vector2 v = Create();
  v.Init(newX, newY);
  return v;
}

Vector2 Vector2::Create() {
  return Vector2{};
}

void Line2::Init(float x1, float y1, float x2, float y2) {
  // Existing endpoints are reused, so pointers to them stay valid across a second Init.
  if (!p1) p1 = std::make_unique<Vector2>();
  if (!p2) p2 = std::make_unique<Vector2>();
  p1->Init(x1, y1);
  p2->Init(x2, y2);
}

Line2 Line2::ICreate(float x1, float y1, float x2, float y2) {
  Line2 line = Create();
  line.Init(x1, y1, x2, y2);
  return line;
}

Line2 Line2::Create() {
  Line2 line;
  line.p1 = std::make_unique<Vector2>(Vector2::Create());
  line.p2 = std::make_unique<Vector2>(Vector2::Create());
  return line;
}

Vector2 Vec2Add(const Vector2& a, const Vector2& b) {
  return a.Add(b);
}
Vector2 Vec2Subtract(const Vector2& a, const Vector2& b) {
  return a.Subtract(b);
}
Vector2 Vec2ScalarMultiply(const Vector2& v, float f) {
  return v.ScalarMultiply(f);
}

// Normalizes the caller's vector itself and returns the same reference, not a copy.
Vector2& Vec2Norm(Vector2& v) {
  v.Norm();
  return v;
}

float Vec2Dot(const Vector2& a, const Vector2& b) {
  return a.Dot(b);
}
float Vec2GetAngle(const Vector2& a, const Vector2& b) {
  return a.GetAngle(b);
}
float Vec2GetXAngle(const Vector2& v) {
  return v.GetXAngle();
}
float Vec2GetYAngle(const Vector2& v) {
  return v.GetYAngle();
}
float Vec2Angle(const Vector2& v) {
  return v.Angle();
}
float Vec2Length(const Vector2& v) {
  return v.Length();
}
Vector2 Vec2Perp(const Vector2& v) {
  return v.Perp();
}
Vector2 Vec2ICreate(float x, float y) {
  return Vector2::ICreate(x, y);
}
Vector2 Vec2Create() {
  return Vector2::Create();
}

}  // namespace brindlecove
