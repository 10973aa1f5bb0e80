/*
 * Checks 2D vector arithmetic, angles in degrees and lines made of two end points. Operations are
 * tried both as members and as the free functions that forward to them. The fixture calls
 * StartVector2 first, because the axes it sets are shared by the whole process and GetXAngle and
 * GetYAngle measure against them. Tests of Angle and of lines do without that call.
 */
#include "brindlecove/vector2/vector2.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brindlecove {
namespace {

// EXPECT_FLOAT_EQ allows a few units of rounding in the last place and treats -0 as 0, so a
// negated zero passes.
void ExpectVector(const Vector2& v, float x, float y) {
  EXPECT_FLOAT_EQ(v.x, x);
  EXPECT_FLOAT_EQ(v.y, y);
}

class Vector2Test : public ::testing::Test {
 protected:
  void SetUp() override { StartVector2(); }
};

TEST_F(Vector2Test, CreateGivesZeroAndICreateGivesItsArguments) {
  ExpectVector(Vector2::Create(), 0, 0);
  ExpectVector(Vector2::ICreate(3, 4), 3, 4);
  ExpectVector(Vec2Create(), 0, 0);
  ExpectVector(Vec2ICreate(-1.5F, 2), -1.5F, 2);
}

TEST_F(Vector2Test, NewVectorResultsLeaveTheOperandsAlone) {
  const Vector2 a = Vector2::ICreate(1, 2);
  const Vector2 b = Vector2::ICreate(3, 4);
  ExpectVector(a.Add(b), 4, 6);
  ExpectVector(a.Subtract(b), -2, -2);
  ExpectVector(a.ScalarMultiply(2.5F), 2.5F, 5);
  // Perp is a quarter turn that takes (x, y) to (-y, x), so (1, 0) becomes (0, 1) and (0, 1)
  // becomes (-1, 0).
  ExpectVector(Vector2::ICreate(1, 0).Perp(), 0, 1);
  ExpectVector(Vector2::ICreate(0, 1).Perp(), -1, 0);
  // Looks at the operands again after all the calls, to show that none of them wrote its result
  // into a or b.
  ExpectVector(a, 1, 2);
  ExpectVector(b, 3, 4);
}

TEST_F(Vector2Test, ModuleFunctionsForwardToTheMatchingOperation) {
  const Vector2 a = Vector2::ICreate(1, 2);
  const Vector2 b = Vector2::ICreate(3, -4);
  ExpectVector(Vec2Add(a, b), 4, -2);
  ExpectVector(Vec2Subtract(a, b), -2, 6);
  ExpectVector(Vec2ScalarMultiply(a, -1), -1, -2);
  ExpectVector(Vec2Perp(a), -2, 1);
  // 1 * 3 + 2 * -4 = -5, and the length of (3, -4) is the root of 9 + 16, which is 5.
  EXPECT_FLOAT_EQ(Vec2Dot(a, b), -5);
  EXPECT_FLOAT_EQ(Vec2Length(b), 5);
  EXPECT_FLOAT_EQ(Vec2GetAngle(Vector2::ICreate(1, 0), Vector2::ICreate(0, 2)), 90);
  EXPECT_FLOAT_EQ(Vec2GetXAngle(Vector2::ICreate(0, -5)), 90);
  EXPECT_FLOAT_EQ(Vec2GetYAngle(Vector2::ICreate(0, -5)), 180);
  EXPECT_FLOAT_EQ(Vec2Angle(Vector2::ICreate(1, 1)), 45);
}

TEST_F(Vector2Test, NormScalesInPlaceAndLeavesAZeroVector) {
  Vector2 v = Vector2::ICreate(3, 4);
  EXPECT_FLOAT_EQ(v.Length(), 5);
  v.Norm();
  // The length is 5, so the parts become 3 / 5 and 4 / 5.
  ExpectVector(v, 0.6F, 0.8F);
  Vector2 zero;
  // Dividing by a length of 0 would give NaN, so a zero vector has to be left as it is.
  zero.Norm();
  ExpectVector(zero, 0, 0);
}

TEST_F(Vector2Test, Vec2NormReturnsTheVectorItWasGiven) {
  Vector2 v = Vector2::ICreate(0, -7);
  Vector2& result = Vec2Norm(v);
  // Comparing addresses shows that the result is the caller's own vector and not a copy.
  EXPECT_EQ(&result, &v);
  ExpectVector(v, 0, -1);
}

TEST_F(Vector2Test, NegateTurnsTheVectorItself) {
  Vector2 v = Vector2::ICreate(1, -2);
  v.Negate();
  ExpectVector(v, -1, 2);
}

struct AngleCase {
  Vector2 a;
  Vector2 b;
  float degrees;
};
// gtest finds this by argument lookup, so it must stay in the namespace of AngleCase. Without it a
// failure would print raw bytes.
void PrintTo(const AngleCase& c, std::ostream* out) {
  *out << "(" << c.a.x << ", " << c.a.y << ") to (" << c.b.x << ", " << c.b.y << "): " << c.degrees;
}

class GetAngleTest : public Vector2Test, public ::testing::WithParamInterface<AngleCase> {};

// Each pair is tried in both orders, as an unsigned angle must not depend on which vector comes
// first. NaN never passes EXPECT_FLOAT_EQ, so an arc cosine of a quotient past 1 would fail here.
TEST_P(GetAngleTest, GivesTheUnsignedAngle) {
  const AngleCase& c = GetParam();
  EXPECT_FLOAT_EQ(c.a.GetAngle(c.b), c.degrees);
  EXPECT_FLOAT_EQ(Vec2GetAngle(c.b, c.a), c.degrees);
}

// The parallel pairs (1, 1) and (3, 3) round their quotient past +-1.
INSTANTIATE_TEST_SUITE_P(
    Pairs, GetAngleTest,
    ::testing::Values(AngleCase{{1, 0}, {0, 1}, 90}, AngleCase{{1, 0}, {-1, 0}, 180},
                      AngleCase{{2, 0}, {5, 0}, 0}, AngleCase{{1, 1}, {3, 3}, 0},
                      AngleCase{{1, 1}, {-3, -3}, 180}, AngleCase{{-1, -1}, {3, 3}, 180},
                      AngleCase{{1, 2}, {2, 4}, 0}, AngleCase{{1, 0}, {1, 1}, 45}));

// A zero vector has no direction, so NaN is the expected answer in either position. Angle differs:
// its cases expect 0 for a zero vector.
TEST_F(Vector2Test, GetAngleWithAZeroVectorIsNaN) {
  const Vector2 zero;
  const Vector2 v = Vector2::ICreate(3, 4);
  EXPECT_TRUE(std::isnan(zero.GetAngle(v)));
  EXPECT_TRUE(std::isnan(v.GetAngle(zero)));
  EXPECT_TRUE(std::isnan(zero.GetXAngle()));
  EXPECT_TRUE(std::isnan(zero.GetYAngle()));
}

TEST_F(Vector2Test, AxisAnglesMeasureAgainstTheAxes) {
  // Pointing down is a quarter turn from (1, 0) and a half turn from (0, 1).
  const Vector2 down = Vector2::ICreate(0, -5);
  EXPECT_FLOAT_EQ(down.GetXAngle(), 90);
  EXPECT_FLOAT_EQ(down.GetYAngle(), 180);
  EXPECT_FLOAT_EQ(Vector2::ICreate(-2, 0).GetXAngle(), 180);
  EXPECT_FLOAT_EQ(Vector2::ICreate(4, 4).GetYAngle(), 45);
}

struct DirectionCase {
  Vector2 v;
  float degrees;
};
void PrintTo(const DirectionCase& c, std::ostream* out) {
  *out << "(" << c.v.x << ", " << c.v.y << "): " << c.degrees;
}

class AngleTest : public ::testing::TestWithParam<DirectionCase> {};

// The angle is signed and grows from +y towards +x: (1, 0) gives 90, (-1, 0) gives -90 and (1, -1)
// gives 135.
TEST_P(AngleTest, MeasuresFromThePositiveYAxis) {
  EXPECT_FLOAT_EQ(GetParam().v.Angle(), GetParam().degrees);
}

INSTANTIATE_TEST_SUITE_P(Directions, AngleTest,
                         ::testing::Values(DirectionCase{{0, 1}, 0}, DirectionCase{{1, 0}, 90},
                                           DirectionCase{{0, -1}, 180}, DirectionCase{{-1, 0}, -90},
                                           DirectionCase{{0, 0}, 0}, DirectionCase{{1, 1}, 45},
                                           DirectionCase{{1, -1}, 135}));

TEST_F(Vector2Test, StartUpSetsTheAxesOnceAndForAll) {
  ExpectVector(XAxis, 1, 0);
  ExpectVector(YAxis, 0, 1);
  // A second start-up that wrote the same values again would go unseen, so mark the axes first.
  auto& xAxis = const_cast<Vector2&>(XAxis);
  // Writing through these casts is defined only while the objects behind XAxis and YAxis are not
  // const themselves.
  auto& yAxis = const_cast<Vector2&>(YAxis);
  xAxis.Init(7, 7);
  yAxis.Init(8, 8);
  StartVector2();
  ExpectVector(XAxis, 7, 7);
  ExpectVector(YAxis, 8, 8);
  // The axes must be put back by hand. Later tests in the same process share them, and another
  // StartVector2 would leave the marks in place.
  xAxis.Init(1, 0);
  yAxis.Init(0, 1);
}

TEST(Line2Test, CreateGivesTwoDistinctZeroEndPoints) {
  const Line2 line = Line2::Create();
  ASSERT_NE(line.p1, nullptr);
  ASSERT_NE(line.p2, nullptr);
  // If both ends shared one vector, setting one would move the other.
  EXPECT_NE(line.p1.get(), line.p2.get());
  ExpectVector(*line.p1, 0, 0);
  ExpectVector(*line.p2, 0, 0);
}

TEST(Line2Test, ICreateSetsBothEndPoints) {
  const Line2 line = Line2::ICreate(1, 2, 3, 4);
  EXPECT_NE(line.p1.get(), line.p2.get());
  ExpectVector(*line.p1, 1, 2);
  ExpectVector(*line.p2, 3, 4);
}

TEST(Line2Test, InitChangesTheExistingEndPoints) {
  Line2 line = Line2::Create();
  // Plain pointers taken before Init show that it writes into the existing end points, so code
  // already holding them sees the new values.
  const Vector2* first = line.p1.get();
  const Vector2* second = line.p2.get();
  line.Init(5, 6, 7, 8);
  EXPECT_EQ(line.p1.get(), first);
  EXPECT_EQ(line.p2.get(), second);
  ExpectVector(*first, 5, 6);
  ExpectVector(*second, 7, 8);
}

TEST(Line2Test, InitOnABareLineGivesItEndPoints) {
  // A default-made line has null end points, unlike one from Create, so Init has to allocate them
  // before it can set them.
  Line2 line;
  EXPECT_EQ(line.p1, nullptr);
  line.Init(1, 2, 3, 4);
  ASSERT_NE(line.p1, nullptr);
  ASSERT_NE(line.p2, nullptr);
  ExpectVector(*line.p1, 1, 2);
  ExpectVector(*line.p2, 3, 4);
}

}  // namespace
}  // namespace brindlecove
