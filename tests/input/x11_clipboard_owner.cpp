// An X clipboard owner that misbehaves on purpose, for the clipboard tests. Takes the CLIPBOARD
// selection, writes "owning" on stdout, then answers requests as its mode says until it loses
// the selection or is killed:
//   refuse   every request, TARGETS included, answered with property None
//   silent   no request answered
//   vanish   UTF8_STRING begun as an incremental transfer, then the process ends
//   latin1   only STRING offered (TARGETS names it), "grüße" in ISO 8859-1
//   endless  UTF8_STRING sent in pieces of 1 MiB of 'a' that never end
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void Answer(Display* display, const XSelectionRequestEvent& request, Atom property) {
  XEvent reply{};
  reply.xselection.type = SelectionNotify;
  reply.xselection.requestor = request.requestor;
  reply.xselection.selection = request.selection;
  reply.xselection.target = request.target;
  reply.xselection.property = property;
  reply.xselection.time = request.time;
  XSendEvent(display, request.requestor, False, NoEventMask, &reply);
  XFlush(display);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode != "refuse" && mode != "silent" && mode != "vanish" && mode != "latin1" &&
      mode != "endless") {
    std::fprintf(stderr, "usage: %s refuse|silent|vanish|latin1|endless\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const Atom targets = XInternAtom(display, "TARGETS", False);
  const Atom incr = XInternAtom(display, "INCR", False);
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(display, clipboard, window, CurrentTime);
  if (XGetSelectionOwner(display, clipboard) != window) {
    std::fprintf(stderr, "could not take the clipboard\n");
    return 1;
  }
  std::puts("owning");
  std::fflush(stdout);

  const std::string piece(1 << 20, 'a');
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == SelectionClear) break;
    // The requestor deleted the last piece (the first time, the INCR announcement): the next.
    if (event.type == PropertyNotify && event.xproperty.state == PropertyDelete) {
      XChangeProperty(display, event.xproperty.window, event.xproperty.atom, utf8, 8,
                      PropModeReplace, reinterpret_cast<const unsigned char*>(piece.data()),
                      static_cast<int>(piece.size()));
      XFlush(display);
      continue;
    }
    if (event.type != SelectionRequest) continue;
    const XSelectionRequestEvent& request = event.xselectionrequest;
    if (mode == "silent") continue;
    if (mode == "endless" && request.target == utf8) {
      XSelectInput(display, request.requestor, PropertyChangeMask);
      const long size = 1 << 20;
      XChangeProperty(display, request.requestor, request.property, incr, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&size), 1);
      Answer(display, request, request.property);
      continue;
    }
    if (mode == "vanish" && request.target == utf8) {
      const long size = 4'000'000;
      XChangeProperty(display, request.requestor, request.property, incr, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&size), 1);
      Answer(display, request, request.property);
      XCloseDisplay(display);
      return 0;
    }
    if (mode == "latin1" && request.target == targets) {
      const std::array<Atom, 2> offered = {targets, XA_STRING};
      XChangeProperty(display, request.requestor, request.property, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(offered.data()), offered.size());
      Answer(display, request, request.property);
      continue;
    }
    if (mode == "latin1" && request.target == XA_STRING) {
      const char text[] =
          "gr\xFC\xDF"
          "e";
      XChangeProperty(display, request.requestor, request.property, XA_STRING, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(text), std::strlen(text));
      Answer(display, request, request.property);
      continue;
    }
    Answer(display, request, None);
  }
  XCloseDisplay(display);
  return 0;
}
