// Finding the installed skin: the environment first, then beside the program, then the baked path.
#include "platform/gl/skin_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "brindlecove/platform/skin_folder.h"

namespace brindlecove {
namespace {

namespace fs = std::filesystem;

TEST(SkinFolderCandidatesTest, TriesTheEnvironmentThenBesideTheProgramThenTheBakedPath) {
  struct Case {
    const char* name;
    const char* environment;
    const char* program;
    const char* baked;
    std::vector<std::string> expected;
  };
  // The program's folder yields two candidates, the shared folder before the one directly beside
  // it. An empty string yields none, and slashes at the end are dropped. The last case shows that
  // the environment's text is not expanded as a shell would do.
  const Case cases[] = {
      {"all three",
       "/env/gfx",
       "/opt/app/bin/",
       "/usr/share/brindlecove/gfx",
       {"/env/gfx", "/opt/app/bin/../share/brindlecove/gfx", "/opt/app/bin/gfx",
        "/usr/share/brindlecove/gfx"}},
      {"trailing slashes go",
       "/env/gfx//",
       "/opt/app/bin",
       "/baked/",
       {"/env/gfx", "/opt/app/bin/../share/brindlecove/gfx", "/opt/app/bin/gfx", "/baked"}},
      {"nothing set", "", "", "", {}},
      {"the environment taken as it is", "$HOME/~ gfx;rm", "", "", {"$HOME/~ gfx;rm"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SkinFolderCandidates(c.environment, c.program, c.baked), c.expected);
  }
}

class SkinFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ =
        fs::temp_directory_path() /
        ("brindlecove_skin_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left under the same name, since a stray skin file
    // would change which folder is found.
    fs::remove_all(root_);
  }
  void TearDown() override {
    // The environment belongs to the whole process, so a value left set would reach the next test.
    unsetenv("BRINDLECOVE_GFX_DIR");
    fs::remove_all(root_);
  }
  // Makes the folder with its buttons subfolder in either case, so a folder without the skin
  // differs only in the two missing files. Returns the path as text, ready to compare with the
  // search result.
  std::string MakeFolder(const std::string& name, bool withSkin) {
    const fs::path folder = root_ / name;
    fs::create_directories(folder / "buttons");
    if (withSkin) {
      std::ofstream(folder / "cursor.png") << "png";
      std::ofstream(folder / "buttons" / "button2.png") << "png";
    }
    return folder.string();
  }
  fs::path root_;
};

TEST_F(SkinFolderTest, TakesTheFirstFolderThatHoldsTheSkin) {
  const std::string empty = MakeFolder("empty", false);
  const std::string half = MakeFolder("half", false);
  // Only one of the two files is present, so this folder must be passed over: both are needed to
  // count as a skin.
  std::ofstream(fs::path(half) / "cursor.png") << "png";
  const std::string skin = MakeFolder("skin", true);
  const std::string later = MakeFolder("later", true);
  // The first entry does not exist on disk and must be skipped without an error. Two complete
  // folders follow the incomplete ones, so the result also shows that the earlier one wins.
  EXPECT_EQ(FirstSkinFolder({root_ / "missing", empty, half, skin, later}), skin);
  // An empty string stands for no folder found, also for an empty list.
  EXPECT_EQ(FirstSkinFolder({empty, half}), "");
  EXPECT_EQ(FirstSkinFolder({}), "");
}

TEST_F(SkinFolderTest, TheEnvironmentWinsOverTheBakedPathOnlyWhenItHoldsTheSkin) {
  const std::string baked = MakeFolder("baked", true);
  const std::string moved = MakeFolder("moved", true);
  const std::string empty = MakeFolder("empty", false);
  setenv("BRINDLECOVE_GFX_DIR", moved.c_str(), 1);
  EXPECT_EQ(FindSkinFolder(baked), moved);
  // A variable that names a folder without the skin does not end the search, which goes on to the
  // baked path.
  setenv("BRINDLECOVE_GFX_DIR", empty.c_str(), 1);
  EXPECT_EQ(FindSkinFolder(baked), baked);
  unsetenv("BRINDLECOVE_GFX_DIR");
  EXPECT_EQ(FindSkinFolder(baked + "/"), baked);
  EXPECT_EQ(FindSkinFolder(empty), "");
}

}  // namespace
}  // namespace brindlecove
