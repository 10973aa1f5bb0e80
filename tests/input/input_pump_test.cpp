// The queries ask the display for new events once a frame: the first query after a frame is shown
// pumps, later ones take only what SDL's queue already holds. A stand-in pump plays the display:
// events "arrive" there and reach SDL's queue only when pumped.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "brindlecove/platform/input.h"
#include "tests/input/input_queries.h"
#include "tests/input/input_test_events.h"

namespace brindlecove {
namespace {

std::vector<SDL_Event> atDisplay;
int pumps = 0;

void DisplayPump() {
  ++pumps;
  for (SDL_Event& event : atDisplay) SDL_PushEvent(&event);
  atDisplay.clear();
}

class PumpTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    atDisplay.clear();
    pumps = 0;
    UseEventPump(DisplayPump);
  }
  void TearDown() override { UseEventPump(nullptr); }
};

TEST_F(PumpTest, AnEventArrivingBetweenTwoQueriesWaitsForTheNextFrame) {
  EXPECT_EQ(PointerX(), 0);
  EXPECT_EQ(pumps, 1);

  atDisplay.push_back(MotionEvent(30, 40));
  EXPECT_EQ(PointerX(), 0);
  EXPECT_EQ(PointerY(), 0);
  EXPECT_EQ(pumps, 1);

  EndInputFrame();
  EXPECT_EQ(pumps, 1) << "the frame had its pump";
  EXPECT_EQ(PointerX(), 30);
  EXPECT_EQ(PointerY(), 40);
  EXPECT_EQ(pumps, 2);
}

TEST_F(PumpTest, APressIsHitTestedWhereItHappenedNotWhereThePointerWentAfter) {
  atDisplay.push_back(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 12));
  EXPECT_EQ(ButtonPresses(1), 1);
  atDisplay.push_back(MotionEvent(50, 52));
  // Every gadget of this frame sees the press's position.
  for (int gadget = 0; gadget < 3; ++gadget) {
    EXPECT_EQ(PointerX(), 10);
    EXPECT_EQ(PointerY(), 12);
  }

  EndInputFrame();
  EXPECT_EQ(ButtonPresses(1), 0);
  EXPECT_EQ(PointerX(), 50);
  EXPECT_EQ(PointerY(), 52);
}

TEST_F(PumpTest, EventsAlreadyInSdlsQueueAreTakenWithoutAPump) {
  EXPECT_EQ(PointerX(), 0);
  PushMotion(5, 6);  // put there by the program itself, not by the display
  PushKeyDown(SDLK_a);
  EXPECT_EQ(PointerX(), 5);
  EXPECT_EQ(KeyHeld('A'), 1);
  EXPECT_EQ(pumps, 1);
}

TEST_F(PumpTest, EachFrameIsPumpedOnceWhateverItsQueries) {
  for (const int queries : {0, 1, 7}) {
    pumps = 0;
    for (int frame = 0; frame < 3; ++frame) {
      atDisplay.push_back(MotionEvent(frame, queries));
      for (int i = 0; i < queries; ++i) (void)PointerX();
      EndInputFrame();
    }
    EXPECT_EQ(pumps, 3) << queries << " queries a frame";
    // A frame without queries still took its events in.
    EXPECT_EQ(PointerY(), queries);
    EndInputFrame();
  }
}

class EachQueryTest : public PumpTest, public ::testing::WithParamInterface<InputQuery> {};

TEST_P(EachQueryTest, PumpsOnlyAsTheFramesFirstQuery) {
  for (int frame = 0; frame < 2; ++frame) {
    atDisplay.push_back(MotionEvent(frame + 1, 0));
    for (int i = 0; i < 3; ++i) GetParam().ask();
    EXPECT_EQ(pumps, frame + 1);
    EXPECT_EQ(SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 0)
        << "what the pump brought is taken";
    EndInputFrame();
  }
  EXPECT_EQ(pumps, 2);
  EXPECT_EQ(PointerX(), 2);
}

INSTANTIATE_TEST_SUITE_P(Queries, EachQueryTest, ::testing::ValuesIn(EventQueries()),
                         InputQueryName);

TEST_F(PumpTest, ForwardedInputLeavesSdlsQueueToTheHost) {
  UseInputSource(InputSource::kForwarded);
  PushMotion(5, 6);
  atDisplay.push_back(MotionEvent(7, 8));
  EXPECT_EQ(PointerX(), 0);
  EndInputFrame();
  EXPECT_EQ(pumps, 0);
  EXPECT_EQ(SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 1);

  ProcessInputEvent(MotionEvent(9, 10));
  EXPECT_EQ(PointerX(), 9);
  EXPECT_EQ(PointerY(), 10);

  ResetInputState();
  EXPECT_EQ(PointerX(), 7) << "pumped from SDL's queue again after a reset";
  EXPECT_EQ(pumps, 1);
}

}  // namespace
}  // namespace brindlecove
