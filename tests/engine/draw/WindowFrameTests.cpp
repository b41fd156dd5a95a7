/*
 * Checks how a window frame decides whether it has to be drawn. A frame is recorded as a list of
 * steps, through Begin and then Add, and Changed compares it with the frame last confirmed by
 * Shown. The tests therefore repeat record, ask, confirm, and vary either the steps or the stale
 * mark in between. The last test covers the serials that tell device copies apart.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/draw/device/WindowFrame.h"

namespace {

using engine::DeviceRect;
using engine::WindowFrame;
using engine::WindowOp;

WindowOp Fill(int w, std::uint8_t r) {
  WindowOp op;
  op.kind = WindowOp::Kind::Fill;
  op.rect = DeviceRect{0, 0, w, 640};
  op.r = r;
  return op;
}

WindowOp Picture(std::uint64_t serial, float x) {
  WindowOp op;
  op.kind = WindowOp::Kind::Picture;
  // The address is made up and the same for every picture, so two pictures differ only by serial
  // and position.
  op.texture = reinterpret_cast<SDL_Texture*>(0x1000);
  op.serial = serial;
  op.rect = DeviceRect{0, 0, 32, 32};
  op.quad.dst = engine::Rect{x, 10, 32, 32};
  return op;
}

// A frame of a fill and two pictures, as an idle screen draws it frame after frame.
std::vector<WindowOp> IdleFrame() {
  return {Fill(1138, 0), Picture(7, 10), Picture(8, 50)};
}

// Only records the steps; the caller asks Changed and then calls Shown, which makes this frame the
// one later frames are compared with.
void Draw(WindowFrame& frame, const std::vector<WindowOp>& ops) {
  frame.Begin();
  for (const WindowOp& op : ops) frame.Add(op);
}

TEST(WindowFrameTest, TheSameStepsAsTheShownFrameNeedNoDrawing) {
  WindowFrame frame;
  Draw(frame, IdleFrame());
  EXPECT_TRUE(frame.Changed()) << "nothing is shown before the first frame";
  frame.Shown();
  for (int i = 0; i < 3; ++i) {
    Draw(frame, IdleFrame());
    EXPECT_FALSE(frame.Changed());
    frame.Shown();
  }
  // The steps stay the same, so only the stale mark can make the next frame count as changed; the
  // Shown after it clears the mark.
  frame.MarkStale();
  Draw(frame, IdleFrame());
  EXPECT_TRUE(frame.Changed()) << "an uncovered window is drawn again";
  frame.Shown();
  Draw(frame, IdleFrame());
  EXPECT_FALSE(frame.Changed());
}

TEST(WindowFrameTest, AnyDifferenceInWhatIsDrawnDrawsTheFrame) {
  struct Case {
    const char* what;
    void (*change)(std::vector<WindowOp>&);
  };
  const Case cases[] = {
      {"a picture moved by a fraction", [](auto& ops) { ops[1].quad.dst.x += 0.25f; }},
      {"a fade's alpha", [](auto& ops) { ops[2].quad.color.a = 0.5f; }},
      {"a turn", [](auto& ops) { ops[2].quad.angle = 1; }},
      {"a new copy at the same address", [](auto& ops) { ops[1].serial = 9; }},
      {"the source window", [](auto& ops) { ops[1].rect.w = 16; }},
      {"the blend", [](auto& ops) { ops[1].quad.blend = engine::BlendMode::Add; }},
      {"the fill colour", [](auto& ops) { ops[0].r = 1; }},
      {"one picture fewer", [](auto& ops) { ops.pop_back(); }},
      {"the order", [](auto& ops) { std::swap(ops[1], ops[2]); }},
      {"a clip",
       [](auto& ops) {
         WindowOp clip;
         clip.kind = WindowOp::Kind::Clip;
         clip.rect = DeviceRect{0, 0, 100, 100};
         ops.insert(ops.begin() + 1, clip);
       }},
  };
  // A new WindowFrame for each case keeps one change from hiding another: the idle frame is shown
  // first, then a copy with a single difference is recorded.
  for (const Case& c : cases) {
    WindowFrame frame;
    Draw(frame, IdleFrame());
    frame.Shown();
    std::vector<WindowOp> changed = IdleFrame();
    c.change(changed);
    Draw(frame, changed);
    EXPECT_TRUE(frame.Changed()) << c.what;
  }
}

TEST(WindowFrameTest, EveryDeviceCopyHasItsOwnSerial) {
  std::set<std::uint64_t> seen;
  for (int i = 0; i < 100; ++i)
    EXPECT_TRUE(seen.insert(engine::DeviceTextures::NextSerial()).second);
}

}  // namespace
