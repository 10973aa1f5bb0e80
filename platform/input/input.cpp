#include "brindlecove/platform/input.h"

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/display_call.h"
#include "platform/input/events.h"
#include "platform/input/keys.h"
#include "platform/input/pad_input.h"
#include "platform/input/typed_text.h"

namespace brindlecove {
namespace {

constexpr int kButtonCount = 3;
constexpr int kModifierCombinations = 8;  // of Shift, Ctrl and Alt

// Kept from the events themselves: SDL's own mouse and keyboard state ignores pushed events.
struct InputState {
  KeyStates keysHeld{};
  std::array<int, kVirtualKeyCount> keyPresses{};
  // Per key, per combination of modifiers held as it went down (KeyModifiers as index).
  std::array<std::array<int, kModifierCombinations>, kVirtualKeyCount> shortcutPresses{};
  std::array<int, kButtonCount> presses{};
  std::array<bool, kButtonCount> buttonsHeld{};
  int wheelSteps = 0;
  int toolkitWheelSteps = 0;  // counted apart, so that the program and the toolkit each see all
  int pointerX = 0;           // in window units
  int pointerY = 0;
  ViewTracker view;
  bool closeRequested = false;
  TypedQueue typed;
  KeyboardQueue keyboard;
  std::string composing;  // UTF-8, as the input method last sent it
  // Last handed to SDL, in window units: an input method may be asked over D-Bus, so a field
  // that sets the same place every frame costs nothing.
  std::optional<WindowRect> textInputRect;
  InputSource source = InputSource::kPumped;
  bool pumpedThisFrame = false;
};

InputState state;
EventPump pump = SDL_PumpEvents;

// Set by SDL as an event is pushed, so that a query reads SDL's queue, which takes a lock, only
// when something was added since the last read. A program's own SDL_PushEvent counts too.
std::atomic<bool> eventsPushed{true};
bool watchingPushes = false;

int NotePush(void* /*unused*/, SDL_Event* /*unused*/) {
  eventsPushed.store(true, std::memory_order_relaxed);
  return 0;
}

// Index into presses for SDL's button number: left, right, middle, as the queries number them.
std::optional<int> ButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return std::nullopt;
  }
}

void ClearKeys() {
  state.keysHeld = {};
  state.keyPresses = {};
  state.shortcutPresses = {};
}

// Typed, composed and queued keyboard input: a flush or a focus change drops it all at once.
void ClearKeyboardInput() {
  ClearKeys();
  state.typed.Clear();
  state.keyboard.Clear();
  state.composing.clear();
}

void ClearHeldAndQueued() {
  ClearKeyboardInput();
  state.presses = {};
  state.buttonsHeld = {};
  state.wheelSteps = 0;
  state.toolkitWheelSteps = 0;
}

void OnWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      state.closeRequested = true;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      state.view.WindowResized({event.data1, event.data2});
      break;
    // Releases that happen while another window is active never reach us, so the states are
    // dropped rather than left stuck.
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      ClearHeldAndQueued();
      break;
    default:
      break;
  }
}

// The event's own modifiers, not the keyboard's state after the frame's events: a quick Ctrl+V
// lets go of Ctrl in the same frame.
KeyModifiers ModifiersOf(Uint16 sdlModifiers) {
  int index = 0;
  if ((sdlModifiers & KMOD_SHIFT) != 0) index |= static_cast<int>(KeyModifiers::kShift);
  if ((sdlModifiers & KMOD_CTRL) != 0) index |= static_cast<int>(KeyModifiers::kCtrl);
  if ((sdlModifiers & KMOD_ALT) != 0) index |= static_cast<int>(KeyModifiers::kAlt);
  return static_cast<KeyModifiers>(index);
}

void OnKeyDown(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  if (key == SDLK_BACKSPACE) state.typed.Push(8);
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) state.typed.Push(13);
  // Only a fresh press marks a key held, so that a key held through a flush stays released
  // until it is pressed again, whatever its auto-repeat does. Nor do repeats count as presses:
  // a held Ctrl+V pastes once.
  const int virtualKey = VirtualKeyOf(key);
  if (virtualKey == 0) return;
  const KeyModifiers modifiers = ModifiersOf(event.keysym.mod);
  state.keyboard.Push(KeyboardEvent{virtualKey, modifiers, event.repeat != 0, {}});
  if (event.repeat == 0) {
    state.keysHeld[virtualKey] = true;
    ++state.keyPresses[virtualKey];
    ++state.shortcutPresses[virtualKey][static_cast<int>(modifiers)];
  }
}

void OnKeyUp(const SDL_KeyboardEvent& event) {
  const int virtualKey = VirtualKeyOf(event.keysym.sym);
  if (virtualKey != 0) state.keysHeld[virtualKey] = false;
}

// Up to the first NUL, within the event's buffer.
template <std::size_t size>
std::string_view BufferText(const char (&buffer)[size]) {
  const std::string_view text(buffer, size);
  return text.substr(0, text.find('\0'));
}

void OnTextInput(const SDL_TextInputEvent& event) {
  const std::string_view text = BufferText(event.text);
  for (std::size_t pos = 0; pos < text.size();) {
    if (const auto code = NextCodePoint(text, pos)) state.typed.Push(*code);
  }
  // Committed text ends the composition it came from.
  state.composing.clear();
  std::string valid = ValidUtf8(text);
  if (!valid.empty()) {
    state.keyboard.Push(KeyboardEvent{0, KeyModifiers::kNone, false, std::move(valid)});
  }
}

void OnTextEditing(std::string_view text) {
  state.composing = ValidUtf8(text);
}

void MovePointer(int x, int y) {
  state.pointerX = x;
  state.pointerY = y;
}

void OnButtonDown(const SDL_MouseButtonEvent& event) {
  MovePointer(event.x, event.y);
  if (const auto index = ButtonIndex(event.button)) {
    ++state.presses[*index];
    state.buttonsHeld[*index] = true;
  }
}

void OnButtonUp(const SDL_MouseButtonEvent& event) {
  MovePointer(event.x, event.y);
  if (const auto index = ButtonIndex(event.button)) state.buttonsHeld[*index] = false;
}

// As the system reports them, so that its scroll-direction setting holds here too.
void OnWheel(const SDL_MouseWheelEvent& event) {
  state.wheelSteps += event.y;
  state.toolkitWheelSteps += event.y;
}

// Without pumping: only what SDL's queue already holds.
void TakeQueuedEvents() {
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
    ProcessInputEvent(event);
    // Its text is ours to free once taken from the queue; a host frees the events it forwards.
    if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
  }
}

// What every query does first. One pump a frame keeps the answers of one frame consistent (a
// press is hit-tested where it happened, not where the pointer went after it) and their cost
// flat however many gadgets ask.
void ProcessWaitingEvents() {
  if (state.source == InputSource::kForwarded) return;
  if (!state.pumpedThisFrame) {
    if (!watchingPushes) SDL_AddEventWatch(NotePush, nullptr);
    watchingPushes = true;
    BeforePadPump();
    const DisplayCallScope displayCall;
    pump();
    state.pumpedThisFrame = true;
    eventsPushed.store(true, std::memory_order_relaxed);
  }
  // Cleared before the read: a push while it reads is read now or by the next query.
  if (eventsPushed.load(std::memory_order_relaxed) &&
      eventsPushed.exchange(false, std::memory_order_acquire)) {
    TakeQueuedEvents();
  }
}

}  // namespace

void ProcessWaitingInput() {
  ProcessWaitingEvents();
}

void ProcessInputEvent(const SDL_Event& event) {
  ProcessPadEvent(event);
  switch (event.type) {
    case SDL_QUIT:
      state.closeRequested = true;
      break;
    case SDL_WINDOWEVENT:
      OnWindowEvent(event.window);
      break;
    case SDL_KEYDOWN:
      OnKeyDown(event.key);
      break;
    case SDL_KEYUP:
      OnKeyUp(event.key);
      break;
    case SDL_TEXTINPUT:
      OnTextInput(event.text);
      break;
    case SDL_TEXTEDITING:
      OnTextEditing(BufferText(event.edit.text));
      break;
    case SDL_TEXTEDITING_EXT:
      OnTextEditing(event.editExt.text != nullptr ? event.editExt.text : "");
      break;
    case SDL_MOUSEMOTION:
      MovePointer(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      OnButtonDown(event.button);
      break;
    case SDL_MOUSEBUTTONUP:
      OnButtonUp(event.button);
      break;
    case SDL_MOUSEWHEEL:
      OnWheel(event.wheel);
      break;
    default:
      break;
  }
}

void UseInputSource(InputSource source) {
  state.source = source;
}

void PumpInputEvents() {
  BeforePadPump();
  {
    const DisplayCallScope displayCall;
    pump();
  }
  TakeQueuedEvents();
}

void EndInputFrame() {
  if (state.source == InputSource::kPumped && !state.pumpedThisFrame) PumpInputEvents();
  state.pumpedThisFrame = false;
}

ViewTracker& TrackedView() {
  return state.view;
}

const ViewTracker& TrackedViewNow() {
  ProcessWaitingEvents();
  return state.view;
}

void ResetInputState() {
  // The view is the canvas's to set and clear.
  const ViewTracker view = state.view;
  state = InputState{};
  state.view = view;
  ResetPads();
  SDL_DelEventWatch(NotePush, nullptr);
  watchingPushes = false;
}

void UseEventPump(EventPump newPump) {
  pump = newPump != nullptr ? newPump : SDL_PumpEvents;
}

int KeyHeld(int key) {
  ProcessWaitingEvents();
  if (key < 0 || key >= kVirtualKeyCount) return 0;
  return IsKeyHeld(state.keysHeld, key) ? 1 : 0;
}

int KeyPresses(int key) {
  ProcessWaitingEvents();
  if (key < 0 || key >= kVirtualKeyCount) return 0;
  return std::exchange(state.keyPresses[key], 0);
}

int ShortcutPresses(int key, KeyModifiers modifiers) {
  ProcessWaitingEvents();
  const int combination = static_cast<int>(modifiers);
  if (key < 0 || key >= kVirtualKeyCount) return 0;
  if (combination < 0 || combination >= kModifierCombinations) return 0;
  return std::exchange(state.shortcutPresses[key][combination], 0);
}

int CloseRequested() {
  ProcessWaitingEvents();
  const bool requested = state.closeRequested;
  state.closeRequested = false;
  return requested ? 1 : 0;
}

int ButtonPresses(int button) {
  ProcessWaitingEvents();
  if (button < 1 || button > kButtonCount) return 0;
  const int presses = state.presses[button - 1];
  state.presses[button - 1] = 0;
  return presses;
}

int PointerX() {
  ProcessWaitingEvents();
  return state.view.ToCanvas(state.pointerX, state.pointerY).x;
}

int PointerY() {
  ProcessWaitingEvents();
  return state.view.ToCanvas(state.pointerX, state.pointerY).y;
}

int NextTypedChar() {
  ProcessWaitingEvents();
  return state.typed.Pop();
}

void FlushKeyboard() {
  ProcessWaitingEvents();
  ClearKeyboardInput();
}

bool NextKeyboardEvent(KeyboardEvent& event) {
  ProcessWaitingEvents();
  return state.keyboard.Pop(event);
}

std::string ComposingText() {
  ProcessWaitingEvents();
  return state.composing;
}

void SetTextInputRect(int x, int y, int width, int height) {
  ProcessWaitingEvents();  // the window's size as this frame's events left it
  const WindowRect rect = state.view.ToWindow(x, y, width, height);
  if (rect == state.textInputRect || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  state.textInputRect = rect;
  SDL_Rect sdlRect{rect.x, rect.y, rect.width, rect.height};
  const DisplayCallScope displayCall;
  SDL_SetTextInputRect(&sdlRect);
}

void HideSystemPointer() {
  SDL_ShowCursor(SDL_DISABLE);
}

int ButtonHeld(int button) {
  ProcessWaitingEvents();
  if (button < 1 || button > kButtonCount) return 0;
  return state.buttonsHeld[button - 1] ? 1 : 0;
}

int WheelSteps() {
  ProcessWaitingEvents();
  return std::exchange(state.wheelSteps, 0);
}

int TakeToolkitWheelSteps() {
  ProcessWaitingEvents();
  return std::exchange(state.toolkitWheelSteps, 0);
}

}  // namespace brindlecove
