// The X clipboard read on a display connection and an unmapped window of our own: on SDL's
// connection, SDL's event pump would take the selection's events before they reach this code.
#include "platform/input/x11_selection.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

namespace brindlecove {
namespace {

using Clock = std::chrono::steady_clock;

// How long an owner may stay silent: before it first answers, and between two pieces.
constexpr auto kPatience = std::chrono::seconds(2);
// A silent wait checks this often whether the owner is still there.
constexpr int kOwnerCheckMilliseconds = 100;

// Loaded at run time, as SDL loads them: a program on a system without them keeps SDL's
// clipboard, and the installed library asks nothing more of a program's link.
struct Xlib {
  decltype(&XOpenDisplay) openDisplay = nullptr;
  decltype(&XCloseDisplay) closeDisplay = nullptr;
  decltype(&XDisplayString) displayString = nullptr;
  decltype(&XInternAtom) internAtom = nullptr;
  decltype(&XInternAtoms) internAtoms = nullptr;
  decltype(&XDefaultRootWindow) defaultRootWindow = nullptr;
  decltype(&XCreateWindow) createWindow = nullptr;
  decltype(&XConvertSelection) convertSelection = nullptr;
  decltype(&XGetSelectionOwner) getSelectionOwner = nullptr;
  decltype(&XGetWindowProperty) getWindowProperty = nullptr;
  decltype(&XDeleteProperty) deleteProperty = nullptr;
  decltype(&XFree) free = nullptr;
  decltype(&XPending) pending = nullptr;
  decltype(&XNextEvent) nextEvent = nullptr;
  decltype(&XConnectionNumber) connectionNumber = nullptr;
  xcb_connection_t* (*xcbConnection)(Display*) = nullptr;  // libX11-xcb's XGetXCBConnection
  decltype(&xcb_get_setup) xcbSetup = nullptr;
};

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

std::optional<Xlib> LoadXlib() {
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  void* x11Xcb = dlopen("libX11-xcb.so.1", RTLD_NOW | RTLD_LOCAL);
  void* xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
  if (x11 == nullptr || x11Xcb == nullptr || xcb == nullptr) return std::nullopt;
  Xlib x;
  const bool found =
      Find(x11, "XOpenDisplay", x.openDisplay) && Find(x11, "XCloseDisplay", x.closeDisplay) &&
      Find(x11, "XDisplayString", x.displayString) && Find(x11, "XInternAtom", x.internAtom) &&
      Find(x11, "XInternAtoms", x.internAtoms) &&
      Find(x11, "XDefaultRootWindow", x.defaultRootWindow) &&
      Find(x11, "XCreateWindow", x.createWindow) &&
      Find(x11, "XConvertSelection", x.convertSelection) &&
      Find(x11, "XGetSelectionOwner", x.getSelectionOwner) &&
      Find(x11, "XGetWindowProperty", x.getWindowProperty) &&
      Find(x11, "XDeleteProperty", x.deleteProperty) && Find(x11, "XFree", x.free) &&
      Find(x11, "XPending", x.pending) && Find(x11, "XNextEvent", x.nextEvent) &&
      Find(x11, "XConnectionNumber", x.connectionNumber) &&
      Find(x11Xcb, "XGetXCBConnection", x.xcbConnection) && Find(xcb, "xcb_get_setup", x.xcbSetup);
  if (!found) return std::nullopt;
  return x;
}

// Loaded once and never unloaded, as SDL keeps its own.
const Xlib* Functions() {
  static const std::optional<Xlib> xlib = LoadXlib();
  return xlib ? &*xlib : nullptr;
}

// SDL's connection, through one of its windows: the one drawn into, else the one with the
// keyboard or the pointer. A paste comes from a key pressed in one of them.
Display* SdlDisplay() {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (window == nullptr) window = SDL_GetKeyboardFocus();
  if (window == nullptr) window = SDL_GetMouseFocus();
  if (window == nullptr) return nullptr;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return nullptr;
  }
  return info.info.x11.display;
}

// SDL answers for a selection it owns only while its events are pumped, which they are not
// while this waits; its own getter reads that text without asking anyone.
bool SdlMade(const Xlib& x, Display* sdl, Window window) {
  const xcb_setup_t* setup = x.xcbSetup(x.xcbConnection(sdl));
  return (window & ~Window{setup->resource_id_mask}) == setup->resource_id_base;
}

void AppendLatin1(std::string& out, std::string_view latin1) {
  for (const char byte : latin1) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < 0x80) {
      out += byte;
    } else {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
}

enum Name { kClipboard, kUtf8String, kTextPlainUtf8, kText, kTargets, kIncr, kOurProperty, kNames };
constexpr std::array<const char*, kNames> kAtomNames = {
    "CLIPBOARD", "UTF8_STRING", "text/plain;charset=utf-8", "TEXT",
    "TARGETS",   "INCR",        "BRINDLECOVE_CLIPBOARD"};

// One conversion's outcome.
struct Answer {
  enum class Kind { kData, kRefused, kNoText, kFailed };
  Kind kind = Kind::kRefused;
  Atom type = None;
  std::string bytes;        // format 8
  std::vector<Atom> atoms;  // format 32
  bool more = false;        // the data went on past what was kept
  std::string reason;       // kFailed
};

Answer WithKind(Answer::Kind kind, std::string reason = {}) {
  Answer answer;
  answer.kind = kind;
  answer.reason = std::move(reason);
  return answer;
}

class Requestor {
 public:
  Requestor(const Xlib& x, Display* display, std::size_t keepBytes)
      : x_(x), display_(display), keep_(keepBytes) {
    std::array<char*, kNames> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = const_cast<char*>(kAtomNames[i]);
    x_.internAtoms(display_, names.data(), kNames, False, atoms_.data());
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;  // each piece of an incremental transfer
    window_ = x_.createWindow(display_, x_.defaultRootWindow(display_), -10, -10, 1, 1, 0,
                              CopyFromParent, InputOnly, CopyFromParent, CWEventMask, &attributes);
  }
  // Closing the connection destroys the window, and with it a transfer left unfinished.
  ~Requestor() { x_.closeDisplay(display_); }
  Requestor(const Requestor&) = delete;
  Requestor& operator=(const Requestor&) = delete;

  X11ClipboardRead Read() {
    Answer answer = Convert(atoms_[kUtf8String]);
    if (answer.kind == Answer::Kind::kRefused) answer = ConvertFallback();
    X11ClipboardRead read;
    switch (answer.kind) {
      case Answer::Kind::kData:
        read.outcome = X11ClipboardRead::Outcome::kText;
        read.cut = answer.more && keep_ >= kMaxX11ClipboardBytes;
        if (answer.type == XA_STRING) {
          AppendLatin1(read.bytes, answer.bytes);
        } else {
          read.bytes = std::move(answer.bytes);
        }
        break;
      case Answer::Kind::kNoText:
        read.outcome = X11ClipboardRead::Outcome::kNoText;
        break;
      case Answer::Kind::kRefused:
        read.outcome = X11ClipboardRead::Outcome::kFailed;
        read.reason = "its owner refused to give it as text";
        break;
      case Answer::Kind::kFailed:
        read.outcome = X11ClipboardRead::Outcome::kFailed;
        read.reason = std::move(answer.reason);
        break;
    }
    return read;
  }

 private:
  enum class Wait { kEvent, kSilent, kOwnerGone };

  bool IsText(Atom type) const {
    return type == atoms_[kUtf8String] || type == atoms_[kTextPlainUtf8] || type == XA_STRING;
  }

  // An owner that refuses UTF-8 is asked what it holds, then for the other forms of text it
  // names; one that cannot say is asked for them all. Holding none is an empty clipboard, not
  // a failure: a picture was copied, say.
  Answer ConvertFallback() {
    std::vector<Atom> forms = {atoms_[kTextPlainUtf8], XA_STRING, atoms_[kText]};
    Answer targets = Convert(atoms_[kTargets]);
    if (targets.kind == Answer::Kind::kFailed) return targets;
    if (targets.kind == Answer::Kind::kData) {
      const auto offered = [&targets](Atom atom) {
        return std::find(targets.atoms.begin(), targets.atoms.end(), atom) != targets.atoms.end();
      };
      std::erase_if(forms, [&offered](Atom form) { return !offered(form); });
      if (forms.empty() && !offered(atoms_[kUtf8String])) {
        return WithKind(Answer::Kind::kNoText);
      }
    }
    for (const Atom form : forms) {
      Answer answer = Convert(form);
      if (answer.kind != Answer::Kind::kRefused) return answer;
    }
    return WithKind(Answer::Kind::kRefused);
  }

  Answer Convert(Atom target) {
    x_.convertSelection(display_, atoms_[kClipboard], target, atoms_[kOurProperty], window_,
                        CurrentTime);
    XEvent event;
    const Wait wait = NextEvent(event, [](const XEvent& e) { return e.type == SelectionNotify; });
    if (wait == Wait::kSilent) {
      return WithKind(Answer::Kind::kFailed, "its owner did not answer within 2 s");
    }
    if (wait == Wait::kOwnerGone) {
      return WithKind(Answer::Kind::kFailed, "its owner went away before answering");
    }
    if (event.xselection.property == None) return WithKind(Answer::Kind::kRefused);

    Answer answer = Take();
    if (answer.type == atoms_[kIncr]) return Incremental();
    const bool wanted = target == atoms_[kTargets] ? answer.type == XA_ATOM : IsText(answer.type);
    if (!wanted) return WithKind(Answer::Kind::kRefused);
    if (answer.bytes.size() > keep_) {
      answer.bytes.resize(keep_);
      answer.more = true;
    }
    return answer;
  }

  // ICCCM's incremental transfer: deleting the property asks for the next piece, and a piece of
  // length zero ends it. What is not kept is still taken to the end, up to the most a read
  // gathers: an owner such as xclip serves nobody else while a transfer is left unfinished.
  Answer Incremental() {
    Answer whole = WithKind(Answer::Kind::kData);
    const Atom property = atoms_[kOurProperty];
    const auto isPiece = [property](const XEvent& e) {
      return e.type == PropertyNotify && e.xproperty.atom == property &&
             e.xproperty.state == PropertyNewValue;
    };
    for (std::size_t received = 0;;) {
      XEvent event;
      const Wait wait = NextEvent(event, isPiece);
      if (wait == Wait::kSilent) {
        return WithKind(Answer::Kind::kFailed, "its owner stopped sending it for 2 s");
      }
      if (wait == Wait::kOwnerGone) {
        return WithKind(Answer::Kind::kFailed, "its owner went away before sending it all");
      }
      const Answer piece = Take();
      if (piece.bytes.empty() && piece.atoms.empty() && !piece.more) return whole;
      if (!IsText(piece.type)) {
        return WithKind(Answer::Kind::kFailed, "its owner sent pieces that are not text");
      }
      whole.type = piece.type;
      const std::size_t room = keep_ - whole.bytes.size();
      whole.bytes.append(piece.bytes, 0, room);
      whole.more = whole.more || piece.bytes.size() > room || piece.more;
      received += piece.bytes.size();
      if (received > kMaxX11ClipboardBytes || piece.more) return whole;
    }
  }

  // Reads the whole property, up to the most a read gathers, and deletes it.
  Answer Take() {
    Answer answer = WithKind(Answer::Kind::kData);
    int format = 0;
    unsigned long items = 0;
    unsigned long bytesAfter = 0;
    unsigned char* data = nullptr;
    constexpr long kLongs = static_cast<long>(kMaxX11ClipboardBytes / 4);
    if (x_.getWindowProperty(display_, window_, atoms_[kOurProperty], 0, kLongs, True,
                             AnyPropertyType, &answer.type, &format, &items, &bytesAfter,
                             &data) != Success) {
      answer.type = None;
      return answer;
    }
    if (data != nullptr) {
      if (format == 8) {
        answer.bytes.assign(reinterpret_cast<const char*>(data), items);
      } else if (format == 32) {  // Xlib hands out 32-bit items as longs
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        answer.atoms.assign(longs, longs + items);
      }
      x_.free(data);
    }
    if (bytesAfter > 0) {
      answer.more = true;
      x_.deleteProperty(display_, window_, atoms_[kOurProperty]);  // left when not read whole
    }
    return answer;
  }

  // Waits for an event that matches, as long as the owner, still there, is not silent for
  // longer than kPatience; the events that do not match are dropped.
  template <typename Matches>
  Wait NextEvent(XEvent& event, Matches matches) {
    const Clock::time_point deadline = Clock::now() + kPatience;
    for (;;) {
      while (x_.pending(display_) > 0) {
        x_.nextEvent(display_, &event);
        if (matches(event)) return Wait::kEvent;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return Wait::kSilent;
      pollfd connection{x_.connectionNumber(display_), POLLIN, 0};
      const int slice = static_cast<int>(std::min<long long>(left, kOwnerCheckMilliseconds));
      if (poll(&connection, 1, slice) == 0 &&
          x_.getSelectionOwner(display_, atoms_[kClipboard]) == None && x_.pending(display_) == 0) {
        return Wait::kOwnerGone;
      }
    }
  }

  const Xlib& x_;
  Display* display_;
  std::size_t keep_;
  std::array<Atom, kNames> atoms_{};
  Window window_ = None;
};

}  // namespace

X11ClipboardRead ReadX11Clipboard(std::size_t keepBytes) {
  const Xlib* x = Functions();
  Display* sdl = x != nullptr ? SdlDisplay() : nullptr;
  if (sdl == nullptr) return {};
  const Atom clipboard = x->internAtom(sdl, "CLIPBOARD", False);
  // With no owner SDL reads the old cut buffer.
  const auto sdlAnswers = [x, sdl, clipboard] {
    const Window owner = x->getSelectionOwner(sdl, clipboard);
    return owner == None || SdlMade(*x, sdl, owner);
  };
  if (sdlAnswers()) {
    X11ClipboardRead read;
    read.outcome = X11ClipboardRead::Outcome::kText;
    if (char* text = SDL_GetClipboardText()) {
      read.bytes = text;
      SDL_free(text);
    }
    // Unless another program took the clipboard meanwhile, and SDL asked it, getting nothing
    // of a large text.
    if (sdlAnswers()) return read;
  }
  Display* own = x->openDisplay(x->displayString(sdl));
  if (own == nullptr) return {};
  Requestor requestor(*x, own, std::min(keepBytes, kMaxX11ClipboardBytes));
  return requestor.Read();
}

}  // namespace brindlecove
