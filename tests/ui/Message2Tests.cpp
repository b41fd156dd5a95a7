// The two-line message: the line split while typing and the centring in the drawing area.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/ui/TouchTestSupport.h"
#include "ui/text/Message2.h"

namespace uitest {
namespace {

// A recording label over an engine label, so that the drawing area can be measured.
engine::SceneObject* MakeLine(const std::string& name, float x, RecordingText** out) {
  engine::SceneObject* obj = engine::CreateObject(name);
  obj->SetLocalPosition({x, 0.0f, 0.0f});
  obj->AddComponent<engine::TextLabel>()->SetFontSize(40);
  *out = obj->AddComponent<RecordingText>();
  return obj;
}

class Message2Test : public TouchTest {
 protected:
  Message2Test() {
    shot = std::make_unique<testsupport::Screenshot>(h.engine());  // the fonts
    MakeLine("Line1", -3.0f, &line1);
    MakeLine("Line2", -3.0f, &line2);
    engine::SceneObject* area = MakeLine("DrawArea", -3.0f, &draw_area);
    area->GetComponent<engine::TextLabel>()->SetText("MMMMMMMMMMMMMMMMMMMM");
    message = engine::CreateObject("Window")->AddComponent<Message2>();
    message->SetLines(line1, line2, draw_area);
    message->SetLoop(false);
    h.Step();
  }
  float X(RecordingText* line) const { return line->gameObject()->localPosition().x; }

  std::unique_ptr<testsupport::Screenshot> shot;
  RecordingText* line1 = nullptr;
  RecordingText* line2 = nullptr;
  RecordingText* draw_area = nullptr;
  Message2* message = nullptr;
};

TEST_F(Message2Test, TheFirstLineBreakSplitsTheLines) {
  struct Case {
    const char* text;
    const char* first;
    const char* second;
  };
  for (const Case c : {Case{"one line", "one line", ""}, Case{"up@down", "up", "down"},
                       Case{"a@b@c", "a", "b\nc"}}) {
    message->SetMessage(c.text, nullptr, true, 0, false);
    EXPECT_EQ(line1->text, c.first) << c.text;
    EXPECT_EQ(line2->text, c.second) << c.text;
    EXPECT_EQ(message->GetMessage(), Message::ReplaceWords(c.text, nullptr));
  }
  message->ClearText();
  EXPECT_EQ(line1->text, "");
  EXPECT_EQ(line2->text, "");
  EXPECT_EQ(message->GetMessage(), "");
}

TEST_F(Message2Test, CentredLinesKeepTheirPlaceWhileTyping) {
  ASSERT_GT(message->GetDrawWidth(), 0.0f);
  message->SetMessage("MM@MMMMMM", nullptr, false, 0, true);
  h.Step();
  EXPECT_EQ(line1->text, "M");
  const float x1 = X(line1);
  const float x2 = X(line2);
  // Line 2 is three times as long, so it starts further left; both inside the area. Line 1
  // ("MM") is a tenth of the area's twenty "M", so it starts (area - tenth) / 2 in.
  EXPECT_GT(x1, x2);
  EXPECT_GT(x2, -3.0f);
  EXPECT_NEAR((x1 - -3.0f) * 2.0f + message->GetDrawWidth() / 10.0f, message->GetDrawWidth(),
              message->GetDrawWidth() * 0.05f);
  h.Step(20);
  EXPECT_EQ(line2->text, "MMMMMM");
  EXPECT_FLOAT_EQ(X(line1), x1);
  EXPECT_FLOAT_EQ(X(line2), x2);
  EXPECT_EQ(draw_area->gameObject()->GetComponent<engine::TextLabel>()->text(),
            "MMMMMMMMMMMMMMMMMMMM");  // measuring leaves the area's own text
}

TEST_F(Message2Test, WithoutCentringBothLinesStartAtTheLeft) {
  message->SetMessage("MM@MMMMMM", nullptr, true, 0, false);
  EXPECT_FLOAT_EQ(X(line1), -3.0f);
  EXPECT_FLOAT_EQ(X(line2), -3.0f);
}

}  // namespace
}  // namespace uitest
