/*
 * Runs the font generator through a shell and judges it by its exit code, its messages and the
 * source file it writes. RunGenerator gathers these into one result for the tests. Bad fonts must
 * end in a failure code and a message that says why, while the console font must give, byte for
 * byte, the glyph table kept in the source tree.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct RunResult {
  // Stays -1 if the pipe does not open or the shell ends without a normal exit; a real exit code
  // is 0 to 255.
  int exitCode = -1;
  std::string output;
  std::string outPath;  // the source file written
};

RunResult RunGenerator(const std::string& fontPath) {
  const std::string outPath = testing::TempDir() + "default_font_glyphs_test.cpp";
  // popen reads stdout alone, so 2>&1 is what brings the error messages into the output. The
  // single quotes keep a path with spaces in one argument.
  const std::string command =
      std::string(MAKE_DEFAULT_FONT) + " '" + fontPath + "' '" + outPath + "' 2>&1";
  RunResult result;
  result.outPath = outPath;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) result.output += buffer;
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string WriteFile(const std::string& name, const std::string& bytes) {
  std::string path = testing::TempDir() + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

TEST(MakeDefaultFont, MissingFontNamesTheDebianPackage) {
  const RunResult run = RunGenerator("/nonexistent/Lat15-VGA16.psf.gz");
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.output.find("/nonexistent/Lat15-VGA16.psf.gz"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("console-setup-linux"), std::string::npos) << run.output;
}

TEST(MakeDefaultFont, RejectsFilesThatAreNotEightBySixteenPsf1Fonts) {
  struct Case {
    std::string name, bytes, message;
  };
  // Headers with a zero byte need the explicit length 4, or the string would end at that byte. The
  // short_rows file has all its 256 * 8 bytes, which leaves the row height as the thing to refuse.
  const Case cases[] = {
      {"empty.psf", "", "not a PSF1 font"},
      {"text.psf", "plain text, not a font", "not a PSF1 font"},
      {"short_rows.psf",
       std::string("\x36\x04\x00\x08", 4) + std::string(std::size_t{256} * 8, '\0'), "8 rows high"},
      {"truncated.psf", std::string("\x36\x04\x00\x10", 4) + std::string(100, '\0'), "truncated"},
      {"no_ascii.psf",
       std::string("\x36\x04\x02\x10", 4) + std::string(std::size_t{256} * 16, '\0'),
       "no glyph for code 32"},
  };
  for (const auto& [name, bytes, message] : cases) {
    const RunResult run = RunGenerator(WriteFile(name, bytes));
    EXPECT_EQ(run.exitCode, 1) << name;
    EXPECT_NE(run.output.find(message), std::string::npos) << name << ": " << run.output;
  }
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MakeDefaultFont, CommittedTableIsWhatTheGeneratorMakes) {
  const RunResult run = RunGenerator(CONSOLE_FONT);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string committed = ReadFile(COMMITTED_GLYPH_TABLE);
  // ReadFile gives an empty string for a file it cannot open, so without this two unreadable files
  // would compare equal.
  ASSERT_FALSE(committed.empty());
  EXPECT_EQ(ReadFile(run.outPath), committed)
      << "regenerate it: make_default_font " << CONSOLE_FONT << " " << COMMITTED_GLYPH_TABLE;
}

}  // namespace
