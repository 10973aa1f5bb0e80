// Font paths that are no ordinary font file are refused with one line before FreeType sees them;
// the formats that FreeType reads still load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "brindlecove/platform/font.h"
#include "tests/support/hostile_files.h"

namespace brindlecove::testing {
namespace {

// Passes only if the load gives null and the whole of stderr is this one line, so a second message
// or another reason fails the test too.
void ExpectRejected(const std::string& path, const std::string& reason, int sizePixels = 15) {
  ::testing::internal::CaptureStderr();
  const FontRef font = LoadImageFont(path, sizePixels, kFontSmooth);
  const std::string output = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(font, nullptr) << path;
  EXPECT_EQ(output, "Cannot load font \"" + path + "\": " + reason + "\n");
}

std::string WriteFile(const std::string& name, const std::string& text) {
  std::string path = ::testing::TempDir() + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

TEST(FontFiles, FifoIsRefusedWithoutWaitingForAWriter) {
  const HostileFiles files;
  const std::string fifo = files.Fifo();
  // Must exist before the load: if Released() is true afterwards, the load blocked on the FIFO.
  const FifoRelease release(fifo);
  ExpectRejected(fifo, "not a regular file (a FIFO)");
  EXPECT_FALSE(release.Released()) << "the load waited for a writer";
}

TEST(FontFiles, OtherKindsOfFileAreRefused) {
  const HostileFiles files;
  ExpectRejected(files.LinkToDevZero(), "not a regular file (a character device)");
  ExpectRejected(files.Socket(), "not a regular file (a socket)");
  // A directory is refused with the text of a failed read, not with the "not a regular file" of
  // the two cases above.
  ExpectRejected(::testing::TempDir(), "cannot read file (Is a directory)");
}

TEST(FontFiles, GigabyteBehindASignatureIsRefusedUnread) {
  const HostileFiles files;
  // With a font's signature in front, only the size is left as a reason to refuse: 1 << 30 is
  // 1073741824 bytes, sixteen times the limit of 67108864.
  const std::vector<std::uint8_t> trueType = {0, 1, 0, 0};
  ExpectRejected(files.Sparse("huge.ttf", std::uint64_t{1} << 30, trueType),
                 "file too large (more than 67108864 bytes)");
}

// One glyph, 'A', in an 8-pixel strike.
constexpr const char* kBdfBody = R"(STARTFONT 2.1
FONT -test-tiny-medium-r-normal--8-80-75-75-c-40-iso10646-1
SIZE 8 75 75
FONTBOUNDINGBOX 4 8 0 -2
STARTPROPERTIES 3
PIXEL_SIZE 8
FONT_ASCENT 6
FONT_DESCENT 2
ENDPROPERTIES
CHARS 1
STARTCHAR A
ENCODING 65
SWIDTH 500 0
DWIDTH 5 0
BBX 4 6 0 0
BITMAP
60
90
90
F0
90
90
ENDCHAR
ENDFONT
)";

TEST(FontFiles, BitmapFontsOtherThanTrueTypeStillLoad) {
  const std::string bare = WriteFile("tiny.bdf", kBdfBody);
  // The COMMENT line pushes STARTFONT off the first bytes, so a loader that knew the format by its
  // opening word alone would refuse this file.
  const std::string commented =
      WriteFile("commented.bdf", std::string("COMMENT made for a test\n") + kBdfBody);
  for (const std::string& path : {bare, commented}) {
    const FontRef font = LoadImageFont(path, 8, 0);
    ASSERT_NE(font, nullptr) << path;
    ASSERT_NE(font->Find(U'A'), nullptr) << path;
    // DWIDTH 5 0 in the body gives the advance and BBX 4 6 the height; style 0 adds no border to
    // it.
    EXPECT_EQ(font->Find(U'A')->advance, 5) << path;
    EXPECT_EQ(font->Find(U'A')->height, 6) << path;
  }
}

// FreeType gives such a glyph its size and no pixels; converting it used to crash.
TEST(FontFiles, BitmapGlyphWithoutItsPixelsIsRefused) {
  std::string body = kBdfBody;
  const std::size_t bitmap = body.find("BITMAP\n");
  // Cuts from BITMAP up to, but not including, ENDCHAR, so the glyph still claims its 4 by 6 box
  // but has no rows.
  body.erase(bitmap, body.find("ENDCHAR") - bitmap);
  ExpectRejected(WriteFile("no-pixels.bdf", body), "rendering code 65 gave no pixels", 8);
}

}  // namespace
}  // namespace brindlecove::testing
