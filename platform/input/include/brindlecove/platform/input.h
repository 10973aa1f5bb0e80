// Polled input. Each query first processes the window's waiting events; the display is asked for
// new ones once a frame, by the first query after a frame is shown, so that every query of one
// frame answers from the same events. Attached to a host's window (host_window.h), the queries
// answer from the events the host forwards and leave SDL's queue alone.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "brindlecove/platform/input_export.h"
#include "brindlecove/platform/keys.h"

namespace brindlecove {

constexpr int kTypedQueueCapacity = 256;
constexpr std::size_t kKeyboardQueueCapacity = 256;

// 1 while held; virtual-key numbering (keys.h names the codes).
BRINDLECOVE_INPUT_EXPORT int KeyHeld(int key);
// Fresh presses of a key since the last call (auto-repeat adds none); reading resets it.
BRINDLECOVE_INPUT_EXPORT int KeyPresses(int key);
// Fresh presses of a key made while exactly these of Shift, Ctrl and Alt were held, as each
// press's own event tells (so a Ctrl+V whose Ctrl is let go in the same frame still counts),
// since the last call for this key and these modifiers; reading resets that count alone.
// ShortcutPresses(KeyLetter('V'), KeyModifiers::kCtrl) counts neither V nor Ctrl+Shift+V.
BRINDLECOVE_INPUT_EXPORT int ShortcutPresses(int key, KeyModifiers modifiers);
// 1 once after a close request; reading resets it.
BRINDLECOVE_INPUT_EXPORT int CloseRequested();
// 1 left, 2 right, 3 middle; presses since the last call.
BRINDLECOVE_INPUT_EXPORT int ButtonPresses(int button);
BRINDLECOVE_INPUT_EXPORT int PointerX();
BRINDLECOVE_INPUT_EXPORT int PointerY();
// The oldest typed UTF-16 unit, 0 when none; Backspace 8, Enter 13.
BRINDLECOVE_INPUT_EXPORT int NextTypedChar();
// Empties the typed queue and the keyboard events, drops the text being composed, and clears all
// key states, key presses and shortcut presses.
BRINDLECOVE_INPUT_EXPORT void FlushKeyboard();
// The oldest keyboard event not read yet; false when none is waiting. Every key with a virtual
// key that goes down, auto-repeats included (repeat set), with the modifiers its own event
// names, and every typed text (key 0), in the order they happened; read by the toolkit alongside
// the queries above, which it does not change. The newest kKeyboardQueueCapacity are kept; a
// flush or the window losing focus drops them.
BRINDLECOVE_INPUT_EXPORT bool NextKeyboardEvent(KeyboardEvent& event);
// The text an input method is composing, UTF-8; empty when it commits it (as typed text), when
// nothing is composed, and after a flush or the window losing focus.
BRINDLECOVE_INPUT_EXPORT std::string ComposingText();
// Where the text being edited lies, in canvas units, so that an input method puts its window of
// choices beside it rather than over it.
BRINDLECOVE_INPUT_EXPORT void SetTextInputRect(int x, int y, int width, int height);
BRINDLECOVE_INPUT_EXPORT void HideSystemPointer();
// 1 while down; numbered as for ButtonPresses.
BRINDLECOVE_INPUT_EXPORT int ButtonHeld(int button);
// Wheel steps up (> 0) or down since the last call.
BRINDLECOVE_INPUT_EXPORT int WheelSteps();

// The system clipboard's text, UTF-8 there and UTF-16 here. Empty when it holds no text, when
// it cannot be read (ClipboardReadFailed tells) or the video subsystem is not running; invalid
// UTF-8 bytes are dropped, and lone surrogates go out as U+FFFD. Under X11 a large text arrives
// whole, up to 64 MiB; a read waits at most 2 s for each answer of the clipboard's owner.
BRINDLECOVE_INPUT_EXPORT std::u16string ClipboardText();
// The same cut to at most maxUnits UTF-16 units, never inside a surrogate pair; only that much
// of the clipboard's text is kept and converted.
BRINDLECOVE_INPUT_EXPORT std::u16string ClipboardTextUpTo(std::size_t maxUnits);
// True when the last ClipboardText or ClipboardTextUpTo could not read the clipboard (its owner
// did not answer in time, went away, or refused to give it as text), which then also wrote one
// line on stderr; false after one that read it, empty or not.
BRINDLECOVE_INPUT_EXPORT bool ClipboardReadFailed();
BRINDLECOVE_INPUT_EXPORT void SetClipboardText(std::u16string_view text);

}  // namespace brindlecove
