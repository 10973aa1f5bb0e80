/*
 * Stands in for the real toolkit platform: a test stages input and settings, gadgets read them
 * through the platform's methods, and what they draw is appended to public lists for the test to
 * inspect. Font, colour and clip are current state, which text draws copy at the moment of the
 * call, so later changes leave earlier records as they were. Input is mostly consumed by reading
 * it, while held keys and buttons stay until changed. Many queries also raise a shared counter,
 * which shows whether a gadget touched them.
 */
#include "tests/support/recording_platform.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace brindlecove {

constexpr int kDefaultAdvance = 8;
constexpr int kDefaultLineHeight = 16;

RecordingPlatform::RecordingPlatform() {
  // In the body: MakeFont needs the metrics map, which is declared after the fonts.
  defaultFont_ = MakeFont(kDefaultAdvance, kDefaultLineHeight);
  // Text can be measured before any font is set, since a current font with metrics exists from the
  // start.
  current_ = defaultFont_;
}

FontRef RecordingPlatform::MakeFont(int advance, int lineHeight) {
  auto font = std::make_shared<TImageFont>();
  font->lineHeight = lineHeight;
  // The key is the bare address and keeps no font alive. Assigning replaces an entry that a freed
  // font may have left at the same address.
  metrics_[font.get()] = Metric{advance, lineHeight, {}};
  return font;
}

void RecordingPlatform::SetPointer(int x, int y) {
  pointerX_ = x;
  pointerY_ = y;
}

void RecordingPlatform::Type(std::u16string_view units) {
  // Each UTF-16 unit is queued by itself, so a surrogate pair is read back as two codes.
  for (const char16_t unit : units) typed_.push_back(unit);
}

void RecordingPlatform::TypeCode(int code) {
  typed_.push_back(code);
}

void RecordingPlatform::PressWithCtrl(int key) {
  // Ctrl stays held after the press, until HoldKey lets it go or FlushKeyboard clears it.
  keysHeld_[kKeyCtrl] = true;
  PressKey(key, KeyModifiers::kCtrl);
}

void RecordingPlatform::PressKey(int key, KeyModifiers modifiers) {
  // The two counts and the event are consumed separately: after one press with Ctrl, KeyPresses
  // gives 1 and then 0, while ShortcutPresses for the same key still gives 1.
  ++keyPresses_[key];
  ++shortcutPresses_[{key, modifiers}];
  StageKey(key, modifiers);
}

void RecordingPlatform::HoldKey(int key, bool held) {
  keysHeld_[key] = held;
}

void RecordingPlatform::StageKey(int key, KeyModifiers modifiers, bool repeat) {
  KeyboardEvent event;
  event.key = key;
  event.modifiers = modifiers;
  event.repeat = repeat;
  keyboard_.push_back(std::move(event));
}

void RecordingPlatform::StageText(std::string_view utf8) {
  KeyboardEvent event;
  event.text = std::string(utf8);
  keyboard_.push_back(std::move(event));
}

void RecordingPlatform::SetAdvance(const FontRef& font, char16_t unit, int advance) {
  // The font must come from this platform; for an unknown or null one, at() throws.
  metrics_.at(font.get()).advances[unit] = advance;
}

bool RecordingPlatform::NextKeyboardEvent(KeyboardEvent& event) {
  // With nothing queued, the caller's event is left untouched.
  if (keyboard_.empty()) return false;
  event = std::move(keyboard_.front());
  keyboard_.pop_front();
  return true;
}

void RecordingPlatform::SetTextInputRect(int x, int y, int width, int height) {
  textInputRects.push_back(RectDraw{static_cast<float>(x), static_cast<float>(y),
                                    static_cast<float>(width), static_cast<float>(height)});
}

void RecordingPlatform::SetCanvasMinimumSize(int width, int height) {
  canvasMinimum = {width, height};
}

ImageRef RecordingPlatform::LoadImageFile(const std::string& path, int cellWidth, int cellHeight,
                                          int cells) {
  // Recorded before the check for missing files, so failed loads are listed too.
  filesLoaded.push_back(path);
  if (std::find(missingFiles.begin(), missingFiles.end(), path) != missingFiles.end())
    return nullptr;
  auto image = std::make_shared<TImage>();
  image->width = cells > 0 ? cellWidth : imageFileSize.width;
  image->height = cells > 0 ? cellHeight : imageFileSize.height;
  image->frames = cells > 0 ? cells : 1;
  // Four bytes per pixel for all frames together: four cells of 8 by 8 take 8 * 8 * 4 * 4 = 1024
  // bytes. The cast comes first so that the product is computed in size_t.
  image->pixels.assign(static_cast<std::size_t>(image->width) * image->height * image->frames * 4,
                       255);
  return image;
}

FontRef RecordingPlatform::LoadFontFile(const std::string& path, int sizePixels) {
  filesLoaded.push_back(path);
  if (std::find(missingFiles.begin(), missingFiles.end(), path) != missingFiles.end())
    return nullptr;
  // Size 15 gives an advance of 7; size 1 would halve to 0, so the advance is kept at 1 or more.
  return MakeFont(std::max(1, sizePixels / 2), sizePixels);
}

ImageRef RecordingPlatform::ImageFromPixels(int width, int height,
                                            std::vector<std::uint8_t> pixels) {
  const auto expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  // A 2 by 3 picture needs exactly 24 bytes. Refused pixels give null and are not added to
  // imagesMade.
  if (width <= 0 || height <= 0 || pixels.size() != expected) return nullptr;
  auto image = std::make_shared<TImage>();
  image->width = width;
  image->height = height;
  image->frames = 1;
  image->pixels = std::move(pixels);
  imagesMade.push_back(image);
  return image;
}

// Forgets drawing records and counters only. Staged input, the current font, colour, clip and
// blend mode, and the lists of loaded files, made images and text input rectangles remain.
void RecordingPlatform::ClearRecords() {
  images.clear();
  texts.clear();
  rects.clear();
  rectColors.clear();
  imageParts.clear();
  blendModes.clear();
  clips.clear();
  fontsSet.clear();
  fontQueries = 0;
  flushes = 0;
  optionQueries = 0;
}

int RecordingPlatform::NextTypedChar() {
  // 0 means that nothing is waiting.
  if (typed_.empty()) return 0;
  const int code = typed_.front();
  typed_.pop_front();
  return code;
}

void RecordingPlatform::FlushKeyboard() {
  // Held keys are dropped along with queued input, but the mouse button, wheel and pad events are
  // kept.
  typed_.clear();
  keyboard_.clear();
  keysHeld_.clear();
  keyPresses_.clear();
  shortcutPresses_.clear();
  ++flushes;
}

void RecordingPlatform::DrawImageScaled(const TImage* image, float x, float y, float width,
                                        float height, int frame) {
  images.push_back(ImageDraw{image, x, y, width, height, frame, color_});
}

void RecordingPlatform::DrawText(std::u16string_view text, float x, float y) {
  // The text is copied because the view may not outlive the call.
  texts.push_back(TextDraw{std::u16string(text), x, y, current_, clip_, color_});
}

FontRef RecordingPlatform::CurrentFont() {
  ++fontQueries;
  return current_;
}

void RecordingPlatform::SetCurrentFont(FontRef font) {
  // The argument is recorded before it is moved from. Null is recorded as null but selects the
  // default font, so current_ is never null.
  fontsSet.push_back(font);
  current_ = font ? std::move(font) : defaultFont_;
}

int RecordingPlatform::TextWidth(std::u16string_view text) {
  const Metric& metric = CurrentMetric();
  int width = 0;
  for (const char16_t unit : text) {
    const auto special = metric.advances.find(unit);
    // With an advance of 8, three units measure 24; if one of them has its own advance of 3, they
    // measure 19.
    width += special != metric.advances.end() ? special->second : metric.advance;
  }
  return width;
}

int RecordingPlatform::TextHeight() {
  return CurrentMetric().lineHeight;
}

int RecordingPlatform::ButtonHeld(int button) {
  ++optionQueries;
  return button == 1 && leftHeld_ ? 1 : 0;
}

int RecordingPlatform::WheelSteps() {
  // Reading takes the sum of all turns since the last read: turns of 2 and -1 give 1, then 0.
  return std::exchange(wheel_, 0);
}

int RecordingPlatform::CanvasWidth() {
  ++optionQueries;
  return canvasWidth;
}

int RecordingPlatform::CanvasHeight() {
  ++optionQueries;
  return canvasHeight;
}

int RecordingPlatform::ImageWidth(const TImage* image) {
  ++optionQueries;
  return image != nullptr ? image->width : 0;
}

int RecordingPlatform::ImageHeight(const TImage* image) {
  ++optionQueries;
  return image != nullptr ? image->height : 0;
}

int RecordingPlatform::ImageFrames(const TImage* image) {
  ++optionQueries;
  return image != nullptr ? image->frames : 0;
}

int RecordingPlatform::KeyHeld(int key) {
  ++optionQueries;
  return keysHeld_[key] ? 1 : 0;
}

int RecordingPlatform::KeyPresses(int key) {
  ++optionQueries;
  // Reading resets the count, so a press is reported to one caller only.
  return std::exchange(keyPresses_[key], 0);
}

int RecordingPlatform::ShortcutPresses(int key, KeyModifiers modifiers) {
  ++optionQueries;
  return std::exchange(shortcutPresses_[{key, modifiers}], 0);
}

std::u16string RecordingPlatform::ClipboardText() {
  ++optionQueries;
  return clipboard;
}

void RecordingPlatform::SetClipboardText(std::u16string_view text) {
  ++optionQueries;
  clipboard = text;
}

void RecordingPlatform::SetClip(float x, float y, float width, float height) {
  ++optionQueries;
  clip_ = RectDraw{x, y, width, height};
  clips.push_back(clip_);
}

void RecordingPlatform::ClearClip() {
  ++optionQueries;
  clip_.reset();
  // The clip is empty by now, so the list shows a clear as an entry without a rectangle.
  clips.push_back(clip_);
}

void RecordingPlatform::FillRect(float x, float y, float width, float height) {
  ++optionQueries;
  rects.push_back(RectDraw{x, y, width, height});
  // Pushed in step with rects, so the same index finds a rectangle and its colour.
  rectColors.push_back(color_);
}

void RecordingPlatform::SetColor(Color color) {
  ++optionQueries;
  color_ = color;
}

Color RecordingPlatform::CurrentColor() {
  ++optionQueries;
  return color_;
}

void RecordingPlatform::SetBlendMode(BlendMode mode) {
  ++optionQueries;
  blend_ = mode;
  blendModes.push_back(mode);
}

BlendMode RecordingPlatform::CurrentBlendMode() {
  ++optionQueries;
  return blend_;
}

void RecordingPlatform::DrawImagePart(const TImage* image, int frame, PixelRect source, float x,
                                      float y, float width, float height) {
  ++optionQueries;
  imageParts.push_back(ImagePartDraw{image, frame, source, x, y, width, height});
}

const RecordingPlatform::Metric& RecordingPlatform::CurrentMetric() const {
  // Throws if the current font was not made by MakeFont, which is where metrics are entered.
  return metrics_.at(current_.get());
}

}  // namespace brindlecove
