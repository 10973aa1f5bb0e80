// Pictures larger than the budget are refused from their declared size.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "brindlecove/platform/image.h"
#include "tests/images/image_test_support.h"
#include "tests/images/png_writer.h"

namespace brindlecove::testing {
namespace {

struct BudgetCase {
  std::string name;
  ImageBudget budget;
  int width = 0, height = 0;
  std::string refusal;  // empty when the picture fits
};

void PrintTo(const BudgetCase& budgetCase, std::ostream* out) {
  *out << budgetCase.name;
}

class Budget : public ::testing::TestWithParam<BudgetCase> {
 protected:
  void TearDown() override { SetImageBudget({}); }
};

TEST_P(Budget, AdmitsOnlyPicturesWithinIt) {
  const BudgetCase& budgetCase = GetParam();
  SetImageBudget(budgetCase.budget);
  const auto png = EncodeBlankPng(budgetCase.width, budgetCase.height);
  const std::string path = WriteTempFile(budgetCase.name + ".png", png);
  if (budgetCase.refusal.empty()) {
    const ImageRef image = DecodeImage(png, "memory", 0);
    const ImageRef loaded = LoadImageStrip(path, 1, 1, 0, 1, 0);
    ASSERT_NE(image, nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(image->width, budgetCase.width);
    EXPECT_EQ(image->height, budgetCase.height);
    return;
  }
  ExpectRejected([&] { return DecodeImage(png, "memory", 0); }, "memory", budgetCase.refusal);
  ExpectRejected([&] { return DecodeImageStrip(png, "memory", 1, 1, 0, 1, 0); }, "memory",
                 budgetCase.refusal);
  ExpectRejected([&] { return LoadImage(path, 0); }, path, budgetCase.refusal);
}

const ImageBudget kSmall = {64, 1000};

INSTANTIATE_TEST_SUITE_P(
    Cases, Budget,
    ::testing::Values(
        BudgetCase{"AtTheSide", kSmall, 64, 1, ""},
        BudgetCase{"Wider", kSmall, 65, 1, "too large (65 x 1 pixels, at most 64 on a side)"},
        BudgetCase{"Taller", kSmall, 1, 65, "too large (1 x 65 pixels, at most 64 on a side)"},
        BudgetCase{"AtThePixelCount", kSmall, 40, 25, ""},
        BudgetCase{"OverThePixelCount", kSmall, 41, 25,
                   "too large (41 x 25 pixels, at most 1000 pixels in all)"},
        // A negative budget admits nothing rather than everything.
        BudgetCase{"Negative", {-1, -1}, 1, 1, "too large (1 x 1 pixels, at most 0 on a side)"},
        BudgetCase{"DefaultLargest",
                   {},
                   16384,
                   16384,
                   "too large (16384 x 16384 pixels, at most 16777216 pixels in all)"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace brindlecove::testing
