// The X clipboard read through a connection of the platform's own. SDL 2.26 does not follow the
// incremental (INCR) transfer that owners use for large selections, and answers those with an
// empty text; this reads a selection of any size, and tells a failed read from an empty one.
#pragma once

#include <cstddef>
#include <string>

namespace brindlecove {

struct X11ClipboardRead {
  enum class Outcome {
    kText,    // bytes holds the text, UTF-8
    kNoText,  // the owner holds the clipboard in no text form
    kFailed,  // reason says why
    kUseSdl,  // no owner, the owner is SDL itself, or no X11: SDL's own getter answers
  };
  Outcome outcome = Outcome::kUseSdl;
  std::string bytes;
  std::string reason;
  bool cut = false;  // the text went on past kMaxX11ClipboardBytes
};

// The most bytes a read gathers, so that an owner that never stops cannot fill the memory.
constexpr std::size_t kMaxX11ClipboardBytes = std::size_t{64} << 20;

// Reads the CLIPBOARD selection of SDL's X display, keeping its first keepBytes bytes (at most
// kMaxX11ClipboardBytes) of another program's text; a text that SDL owns, SDL gives whole. Call
// only while SDL's video driver is x11.
X11ClipboardRead ReadX11Clipboard(std::size_t keepBytes);

}  // namespace brindlecove
