// The committed pictures and font are exactly what the asset program makes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::vector<char>> ReadTree(const fs::path& root) {
  std::map<std::string, std::vector<char>> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    files[fs::relative(entry.path(), root).generic_string()] = {
        std::istreambuf_iterator<char>(file), {}};
  }
  return files;
}

class Regenerate : public testing::Test {
 protected:
  void SetUp() override {
    // Named per test and process, so that parallel test runs never share a folder.
    out_ =
        fs::temp_directory_path() / (std::string("brindlecove_assets_") +
                                     testing::UnitTest::GetInstance()->current_test_info()->name() +
                                     "_" + std::to_string(getpid()));
    fs::remove_all(out_);
  }
  void TearDown() override { fs::remove_all(out_); }

  int Run(const std::string& arguments) const {
    return std::system((std::string("\"") + BRINDLECOVE_MAKE_ASSETS + "\" " + arguments).c_str());
  }

  fs::path out_;
};

TEST_F(Regenerate, ReproducesTheCommittedFilesByteForByte) {
  ASSERT_EQ(Run("\"" + out_.string() + "\""), 0);
  const auto made = ReadTree(out_);
  const auto committed = ReadTree(BRINDLECOVE_GFX_DIR);
  ASSERT_EQ(made.size(), 8U);
  for (const auto& [name, bytes] : committed) {
    const auto found = made.find(name);
    ASSERT_NE(found, made.end()) << name << " is not made by the asset program";
    EXPECT_TRUE(found->second == bytes) << name << " differs: run make_assets data/gfx";
  }
  EXPECT_EQ(made.size(), committed.size());
}

TEST_F(Regenerate, FailsWithoutAUsableOutputFolder) {
  EXPECT_NE(Run(""), 0);
  std::ofstream(out_) << "a file where the folder should go";
  EXPECT_NE(Run("\"" + out_.string() + "\""), 0);
}

}  // namespace
