// Gadgets that keep their drawing between frames, drawn through the real canvas: a change shows
// in the frame that makes it, exactly as a fresh drawing shows it, and an unchanged frame sends
// nothing to the GPU.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "brindlecove/gadgets/button.h"
#include "brindlecove/gadgets/slider.h"
#include "brindlecove/gadgets/window.h"
#include "brindlecove/platform/font.h"
#include "tests/gadgets/gadget_canvas_test.h"

namespace brindlecove::testing {
namespace {

constexpr Rgba kRed = {255, 0, 0, 255};
constexpr Rgba kGreen = {0, 255, 0, 255};
constexpr Rgba kYellow = {255, 255, 0, 255};

// Three frames (normal, over, pressed), filtered so that they share a page with the glyphs.
ImageRef Strip() {
  // Four pixels of each colour, twelve in all, make three 2 x 2 frames in this order: frame 0 is
  // red, 1 green and 2 yellow.
  std::vector<Rgba> pixels;
  for (const Rgba& colour : {kRed, kGreen, kYellow}) {
    const auto frame = Filled(4, colour);
    pixels.insert(pixels.end(), frame.begin(), frame.end());
  }
  return MakeImage(2, 2, pixels, kImageFiltered);
}

std::vector<std::uint8_t> Area() {
  return ReadCanvasPixels(0, 0, kCanvasWidth, kCanvasHeight);
}

class KeptDrawingTest : public GadgetCanvasTest {
 protected:
  std::shared_ptr<TButton> MakeButton() {
    auto button = TButton::CreateButton(10, 10, 60, 20, strip_, nullptr);
    button->InitButton(u"Go", true, ButtonKind::kPush, CaptionAlign::kCentred);
    return button;
  }

  // One frame of the gadget: cleared, updated, drawn, read back.
  std::vector<std::uint8_t> Frame(TGadget& gadget) {
    // Update comes before the drawing so that a pointer moved beforehand already decides the frame
    // drawn here. Nothing is presented; a test that needs that calls ShowFrame itself.
    ClearCanvas();
    gadget.Update(0);
    gadget.DrawGadget(0);
    return Area();
  }

  ImageRef strip_ = Strip();
};

// Each change is made on a button whose drawing is already kept. The next frame must equal one
// drawn with keeping switched off, and must differ from the frame before: without that last check,
// a change that shows nowhere would pass.
TEST_F(KeptDrawingTest, AChangeShowsInItsOwnFrameAsAFreshDrawingShowsIt) {
  struct Case {
    const char* what;
    std::function<void(TButton&)> change;
  };
  const FontRef& otherFont = DefaultFontLatin1();
  const Case cases[] = {
      {"caption", [](TButton& b) { b.caption = u"Stop"; }},
      {"caption aligned",
       [](TButton& b) {
         b.caption = u"Stop";
         b.SetAlign(CaptionAlign::kRight);
       }},
      {"frame: pointer over", [this](TButton&) { Pointer().Place(20, 20); }},
      {"position", [](TButton& b) { b.SetPostion(30, 25); }},
      {"size", [](TButton& b) { b.Resize(80, 30); }},
      {"hidden", [](TButton& b) { b.SetVisible(0); }},
      {"switched on, without the hover frame",
       [](TButton& b) {
         b.typ = TButton::Kind::kSwitch;
         b.switch_ = 1;
         b.hover = 0;
       }},
      {"kind: switched on",
       [](TButton& b) {
         b.typ = TButton::Kind::kSwitch;
         b.switch_ = 1;
       }},
      {"picture", [](TButton& b) { b.gfx = MakeImage(1, 1, {kYellow}, kImageFiltered); }},
      {"font",
       [otherFont](TButton& b) {
         b.font = otherFont;
         b.caption = u"\u00e9";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The pointer-over case leaves the pointer at (20, 20), inside the button, which spans 10 to
    // 70 across and 10 to 30 down. Unless it is moved away, the later cases would start with the
    // button hovered.
    Pointer().Place(-100, -100);
    const auto button = MakeButton();
    const auto before = Frame(*button);
    ASSERT_EQ(Frame(*button), before);  // kept, drawn again
    c.change(*button);
    const auto kept = Frame(*button);
    button->KeepDrawing(false);
    const auto fresh = Frame(*button);
    EXPECT_EQ(kept, fresh);
    EXPECT_NE(kept, before);
  }
}

TEST_F(KeptDrawingTest, ASliderFollowsItsValue) {
  auto slider = TSlider::CreateSlider(10, 10, 70, 10, strip_, nullptr);
  slider->InitSlider(MakeImage(1, 1, {kGreen}, kImageFiltered), 0, 0, 10, 1, 0);
  slider->knobSize.Init(10, 10);
  const auto before = Frame(*slider);
  slider->SetValue(7);
  const auto kept = Frame(*slider);
  slider->KeepDrawing(false);
  EXPECT_EQ(kept, Frame(*slider));
  EXPECT_NE(kept, before);
}

// A type of the program's own: a square lit or not, by a field that the toolkit does not know.
class Lamp : public TGadget {
 public:
  void Update(int hitCount) override { UpdateGadget(hitCount); }
  void Draw() override {
    // The counter tells whether Draw really ran or the kept drawing was shown instead. A lit lamp
    // shows frame 2, yellow, an unlit one frame 0, red.
    draws += 1;
    ActivePlatform().DrawImageScaled(gfx.get(), pos.x, pos.y, size.x, size.y, lit ? 2 : 0);
  }
  bool lit = false;
  int draws = 0;
};

class LookingLamp : public Lamp {
 public:
  // The base call keeps what the toolkit itself compares. Adding lit makes the key differ once the
  // lamp is switched, so the kept drawing is replaced without a call to Redraw.
  void AddLook(LookKey& look) const override {
    Lamp::AddLook(look);
    look.Add(lit);
  }
};

// A button type that marks itself: derived from a kept type, it is drawn afresh.
class MarkedButton : public TButton {
 public:
  // The mark is drawn after the button so that it lies on top. Its field is not added to the look,
  // so it shows in time only because the type is drawn in every frame.
  void Draw() override {
    TButton::Draw();
    if (marked) ActivePlatform().DrawImageScaled(gfx.get(), pos.x, pos.y, 5, 5, 2);
  }
  bool marked = false;
};

TEST_F(KeptDrawingTest, TypesOfTheProgramDrawRight) {
  struct Case {
    const char* what;
    std::shared_ptr<Lamp> lamp;
    // keep turns keeping on, redraw calls Redraw after the change, and drawnWhenUnchanged tells
    // whether Draw runs again in a frame without a change. A kept Lamp needs Redraw because lit is
    // not in its look; a LookingLamp does not.
    bool keep, redraw, drawnWhenUnchanged;
  };
  const Case cases[] = {
      {"fresh every frame", std::make_shared<Lamp>(), false, false, true},
      {"kept, asks for a redraw", std::make_shared<Lamp>(), true, true, false},
      {"kept, its field in the look", std::make_shared<LookingLamp>(), true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.lamp->InitGadget(10, 10, 20, 20, strip_, nullptr);
    if (c.keep) c.lamp->KeepDrawing();
    Frame(*c.lamp);
    const int draws = c.lamp->draws;
    Frame(*c.lamp);
    EXPECT_EQ(c.lamp->draws - draws, c.drawnWhenUnchanged ? 1 : 0);
    c.lamp->lit = true;
    if (c.redraw) c.lamp->Redraw();
    Frame(*c.lamp);
    EXPECT_EQ(Pixel(15, 15), kYellow);
  }

  auto marked = std::make_shared<MarkedButton>();
  marked->InitGadget(10, 10, 60, 20, strip_, nullptr);
  marked->InitButton(u"", 0, TButton::kPushCode, TButton::kLeft);
  Frame(*marked);
  marked->marked = true;
  Frame(*marked);
  EXPECT_EQ(Pixel(11, 11), kYellow);
}

TEST_F(KeptDrawingTest, AnUnchangedFrameUploadsNothingAndDrawsOncePerPage) {
  auto window = TWindow::CreateWindow(0, 0, 400, 300, nullptr, nullptr);
  std::vector<std::shared_ptr<TButton>> buttons;
  for (int i = 0; i < 40; ++i) {
    const int column = i % 4, row = i / 4;
    auto button = TButton::CreateButton(static_cast<float>(column * 100),
                                        static_cast<float>(row * 20), 100, 20, strip_, nullptr);
    button->InitButton(u"Go " + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)), true,
                       ButtonKind::kPush, CaptionAlign::kCentred);
    window->AddGadget(button);
    buttons.push_back(button);
  }
  const auto frame = [&window] {
    ClearCanvas();
    window->Update(0);
    window->Draw();
    ShowFrame(0);
    return LastFrameStats();
  };
  // The order of these frames matters. The first uploads its quads, the second draws the same
  // quads without uploading, and the third, being like the second, needs no draw call.
  const RenderStats first = frame();
  EXPECT_GT(first.quadsUploaded, 0);
  const RenderStats idle = frame();
  EXPECT_EQ(idle.quadsUploaded, 0);
  EXPECT_EQ(idle.quads, first.quads);
  EXPECT_EQ(idle.drawCalls, 1);  // the strip and the glyphs share a page
  EXPECT_FALSE(LastFrameChanged());
  // The frame before was one clear and one flush: the kept image is that frame already.
  EXPECT_EQ(frame().drawCalls, 0);

  // Button 7 showed "Go h". Button 25 already shows "Go z", so the new caption needs no character
  // that has not been drawn before.
  buttons[7]->caption = u"Go z";
  const RenderStats oneChanged = frame();
  EXPECT_TRUE(LastFrameChanged());
  EXPECT_GT(oneChanged.quadsUploaded, 0);
  EXPECT_LE(oneChanged.quadsUploaded, 6);  // the one button's picture and caption
}

TEST_F(KeptDrawingTest, AFrameLikeTheLastIsNotDrawnAgainYetShowsTheSame) {
  struct Step {
    const char* what;
    std::function<void(TButton&)> change;
    std::optional<bool> drawn;  // unknown while the frames before it are not the run's own
  };
  // A step's change is applied before the frame is cleared, so a new clear colour counts in its
  // own step. The last two steps must draw although the button hides the cleared canvas: another
  // clear colour or a second clear is enough to make a frame unlike the last.
  const Step steps[] = {
      {"first", [](TButton&) {}, std::nullopt},
      {"settled", [](TButton&) {}, std::nullopt},
      {"the same again", [](TButton&) {}, false},
      {"caption", [](TButton& b) { b.caption = u"Stop"; }, true},
      {"settled after the caption", [](TButton&) {}, false},
      {"clear colour", [](TButton&) { SetClearColor(0, 0, 0); }, true},
      {"cleared twice", [](TButton&) { ClearCanvas(); }, true},
  };
  // The frames shown, each read as it is presented. The button covers the canvas: a frame that
  // costs less than copying the canvas is drawn every time.
  const auto run = [this, &steps](bool keep) {
    // One of the steps leaves the clear colour black, so it is set back here; otherwise the second
    // run would not start like the first.
    SetClearColor(kClear[0], kClear[1], kClear[2]);
    const auto button = MakeButton();
    button->SetPostion(0, 0);
    button->Resize(kCanvasWidth, kCanvasHeight);
    button->KeepDrawing(keep);
    std::vector<std::pair<std::vector<std::uint8_t>, int>> shown;
    std::vector<std::uint8_t> presented;
    // The observer reads the canvas while ShowFrame presents it. It refers to a local variable, so
    // it has to be removed before this lambda returns.
    SetFrameObserver([&presented](int) { presented = Area(); });
    for (const Step& step : steps) {
      step.change(*button);
      ClearCanvas();
      button->Update(0);
      button->DrawGadget(0);
      ShowFrame(0);
      shown.emplace_back(presented, LastFrameStats().drawCalls);
    }
    SetFrameObserver(nullptr);
    return shown;
  };
  const auto fresh = run(false);
  const auto kept = run(true);
  // The pixels must match in every step, also where the kept run draws nothing. Draw calls are
  // checked for the kept run alone, and where the step states an answer.
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(steps[i].what);
    EXPECT_EQ(kept[i].first, fresh[i].first);
    if (steps[i].drawn) {
      EXPECT_EQ(kept[i].second > 0, *steps[i].drawn);
    }
  }

  const auto small = MakeButton();
  for (int frame = 0; frame < 3; ++frame) {
    ClearCanvas();
    small->DrawGadget(0);
    ShowFrame(0);
    EXPECT_GT(LastFrameStats().drawCalls, 0);
  }
}

TEST_F(KeptDrawingTest, AKeptButtonShowsTheColourOfEachFrame) {
  const Color magenta = Color::Rgb(255, 0, 255);
  const Color cyan = Color::Rgb(0, 255, 255);
  const auto run = [this, magenta, cyan](bool keep) {
    const auto button = MakeButton();
    button->KeepDrawing(keep);
    std::vector<std::vector<std::uint8_t>> frames;
    // Each repeated colour lets a kept drawing be shown again, and each switch must replace it.
    // The return to magenta checks that the cyan drawing does not linger.
    for (const Color colour : {magenta, magenta, cyan, cyan, magenta}) {
      ActivePlatform().SetColor(colour);
      frames.push_back(Frame(*button));
      ShowFrame(0);
    }
    ActivePlatform().SetColor({});
    return frames;
  };
  const auto fresh = run(false);
  const auto kept = run(true);
  ASSERT_NE(fresh[1], fresh[2]);  // the colour shows
  EXPECT_EQ(kept, fresh);
}

TEST_F(KeptDrawingTest, AKeepingIsNotShownOnceItsTexturesOrClipOrPaintChanged) {
  ToolkitPlatform& platform = ActivePlatform();
  // Records one picture as a keeping. DrawKept then tells whether it could be shown in the present
  // state of the platform; on false the caller has to draw afresh.
  const auto keep = [&platform](KeptDrawing& kept, const ImageRef& image) {
    platform.BeginKeeping(kept);
    platform.DrawImageScaled(image.get(), 10, 10, 20, 20, 0);
    platform.EndKeeping();
  };
  KeptDrawing kept;
  ImageRef image = strip_;
  keep(kept, image);
  EXPECT_TRUE(platform.DrawKept(kept));

  // One setting at a time causes a refusal and is put back before the next is tried. A refusal
  // does not spoil the keeping: with clip, colour and blend mode restored it is shown again.
  platform.SetClip(0, 0, 15, 15);
  EXPECT_FALSE(platform.DrawKept(kept));
  platform.ClearClip();
  platform.SetColor(Color::Rgb(0, 0, 255));
  EXPECT_FALSE(platform.DrawKept(kept));
  platform.SetColor({});
  platform.SetBlendMode(BlendMode::kAlpha);
  EXPECT_FALSE(platform.DrawKept(kept));
  platform.SetBlendMode(BlendMode::kMasked);
  EXPECT_TRUE(platform.DrawKept(kept));

  KeptDrawing inner;
  platform.BeginKeeping(kept);
  EXPECT_FALSE(platform.DrawKept(kept));  // keepings do not nest
  // This begins and ends a keeping inside the open one. It leaves inner with nothing to show and
  // does not close the outer one, which is valid again after its own EndKeeping.
  keep(inner, image);
  platform.EndKeeping();
  EXPECT_FALSE(platform.DrawKept(inner));
  EXPECT_TRUE(platform.DrawKept(kept));

  // The reset below releases this picture. kept was drawn from strip_, which the fixture still
  // holds, and is refused all the same.
  ImageRef gone = MakeImage(1, 1, {kGreen}, kImageFiltered);
  KeptDrawing ofGone;
  keep(ofGone, gone);
  gone.reset();
  EXPECT_FALSE(platform.DrawKept(ofGone));
  EXPECT_FALSE(platform.DrawKept(kept));  // conservatively: any release may have moved it
}

}  // namespace
}  // namespace brindlecove::testing
