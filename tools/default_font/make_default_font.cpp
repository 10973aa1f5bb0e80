// Writes the default font's glyph table as C++ source, taken from an 8 x 16 PSF1 console font
// (gzip-compressed, as Debian ships them).
//   make_default_font <font.psf.gz> <output.cpp>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/font/default_glyphs.h"

namespace {

using brindlecove::DefaultGlyph;
using brindlecove::kDefaultCellHeight;
using brindlecove::kDefaultCodeRanges;
using brindlecove::kDefaultEuroSign;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kPsf1Magic0 = 0x36, kPsf1Magic1 = 0x04;
constexpr std::uint8_t kPsf1Mode512 = 0x01, kPsf1ModeHasTable = 0x02, kPsf1ModeSeq = 0x04;
constexpr std::size_t kPsf1HeaderSize = 4;
constexpr char16_t kTableGlyphEnd = 0xFFFF, kTableSequenceStart = 0xFFFE;

Bytes ReadGzipFile(const std::string& path) {
  if (!std::filesystem::exists(path)) {
    throw std::runtime_error("no such file; it comes with the Debian package console-setup-linux");
  }
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) throw std::runtime_error("cannot open the file");
  Bytes data;
  std::uint8_t chunk[4096];
  int got = 0;
  while ((got = gzread(file, chunk, sizeof chunk)) > 0) data.insert(data.end(), chunk, chunk + got);
  gzclose(file);
  if (got < 0) throw std::runtime_error("not a readable gzip file");
  return data;
}

struct Psf1 {
  std::size_t glyphCount = 0;
  std::size_t tableOffset = 0;
  bool hasTable = false;
};

Psf1 ParseHeader(const Bytes& psf) {
  if (psf.size() < kPsf1HeaderSize || psf[0] != kPsf1Magic0 || psf[1] != kPsf1Magic1) {
    throw std::runtime_error("not a PSF1 font");
  }
  if (psf[3] != kDefaultCellHeight) {
    throw std::runtime_error("glyphs are " + std::to_string(psf[3]) + " rows high, not 16");
  }
  const std::uint8_t mode = psf[2];
  Psf1 header;
  header.glyphCount = (mode & kPsf1Mode512) != 0 ? 512 : 256;
  header.tableOffset = kPsf1HeaderSize + header.glyphCount * kDefaultCellHeight;
  header.hasTable = (mode & (kPsf1ModeHasTable | kPsf1ModeSeq)) != 0;
  if (psf.size() < header.tableOffset) throw std::runtime_error("file is truncated");
  return header;
}

// Code point -> glyph index, from the font's Unicode table; without one, glyph i shows code i.
std::map<char32_t, std::size_t> GlyphIndexByCode(const Bytes& psf, const Psf1& header) {
  std::map<char32_t, std::size_t> indexByCode;
  if (!header.hasTable) {
    for (char32_t code = 0; code < header.glyphCount; ++code) indexByCode[code] = code;
    return indexByCode;
  }
  std::size_t glyph = 0;
  bool inSequence = false;  // a multi-code sequence names no single code point
  for (std::size_t at = header.tableOffset; at + 1 < psf.size() && glyph < header.glyphCount;
       at += 2) {
    const auto entry = static_cast<char16_t>(psf[at] | (psf[at + 1] << 8));
    if (entry == kTableGlyphEnd) {
      ++glyph;
      inSequence = false;
    } else if (entry == kTableSequenceStart) {
      inSequence = true;
    } else if (!inSequence) {
      indexByCode.emplace(entry, glyph);
    }
  }
  return indexByCode;
}

constexpr char32_t kDelete = 127;

DefaultGlyph GlyphAt(const Bytes& psf, char32_t code, std::size_t index) {
  DefaultGlyph glyph{code, {}};
  const auto* rows = psf.data() + kPsf1HeaderSize + index * kDefaultCellHeight;
  std::copy(rows, rows + kDefaultCellHeight, glyph.rows.begin());
  return glyph;
}

// Every code of the ranges must have a glyph, except 127 (DEL): a control code with no picture
// of its own, whose cell stays blank. The euro sign comes along when the font has it.
std::vector<DefaultGlyph> ExtractGlyphs(const Bytes& psf) {
  const Psf1 header = ParseHeader(psf);
  const auto indexByCode = GlyphIndexByCode(psf, header);
  std::vector<DefaultGlyph> glyphs;
  for (const auto& range : kDefaultCodeRanges) {
    for (char32_t code = range.first; code <= range.last; ++code) {
      if (code == kDelete) {
        glyphs.push_back({code, {}});
        continue;
      }
      const auto found = indexByCode.find(code);
      if (found == indexByCode.end()) {
        throw std::runtime_error("the font has no glyph for code " + std::to_string(code));
      }
      glyphs.push_back(GlyphAt(psf, code, found->second));
    }
  }
  if (const auto euro = indexByCode.find(kDefaultEuroSign); euro != indexByCode.end()) {
    glyphs.push_back(GlyphAt(psf, kDefaultEuroSign, euro->second));
  }
  return glyphs;
}

std::string GlyphComment(char32_t code) {
  if (code == kDelete) return "DEL";
  if (code < kDelete) return std::string("'") + static_cast<char>(code) + "'";
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
  return name;
}

std::string Source(const std::vector<DefaultGlyph>& glyphs, const std::string& fontName) {
  std::ostringstream out;
  out << "// Generated from " << fontName << " by make_default_font; do not edit.\n"
      << "// clang-format off\n"
      << "#include \"platform/font/default_glyphs.h\"\n\nnamespace brindlecove {\nnamespace {\n\n"
      << "const DefaultGlyph kGlyphs[] = {\n";
  for (const DefaultGlyph& glyph : glyphs) {
    out << "    {" << static_cast<unsigned>(glyph.code) << ", {{";
    for (std::size_t row = 0; row < glyph.rows.size(); ++row) {
      out << (row == 0 ? "" : ", ") << static_cast<unsigned>(glyph.rows[row]);
    }
    out << "}}},  // " << GlyphComment(glyph.code) << "\n";
  }
  out << "};\n\n}  // namespace\n\nconst std::span<const DefaultGlyph> kDefaultGlyphs = kGlyphs;\n"
      << "\n}  // namespace brindlecove\n";
  return out.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_default_font <font.psf.gz> <output.cpp>\n");
    return 2;
  }
  const std::string fontPath = argv[1];
  try {
    const std::vector<DefaultGlyph> glyphs = ExtractGlyphs(ReadGzipFile(fontPath));
    WriteFile(argv[2], Source(glyphs, std::filesystem::path(fontPath).filename().string()));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_default_font: %s: %s\n", fontPath.c_str(), error.what());
    return 1;
  }
  return 0;
}
