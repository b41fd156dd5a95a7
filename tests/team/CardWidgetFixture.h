// Sample cards over the card model's test masters, and builders of the widget layouts the
// card widget tests fill.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "data/user/UserData.h"
#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/support/Harness.h"

namespace teamtest {

// The player's own card 345 of heroine 3001 in costume 0102 (skill 601, active shoot), owning
// "0000" (trust 40) and "0102"; learned skills 501, none, 502; nova skill 900.
inline std::shared_ptr<StdChara::CharaDataEx> OwnCard(
    std::vector<std::string> items = charatest::OwnItems()) {
  ReadStatus status;
  auto card =
      std::make_shared<StdChara::CharaDataEx>(Dict{{"_", charatest::Record(items)}}, status);
  EXPECT_TRUE(status.ok());
  card->_user_id = UserData::GetUserId();  // the record's user 12 would be a rental
  return card;
}

inline TextUnit* Label(const std::string& name, engine::SceneObject* parent) {
  return engine::CreateObject(name, parent)->AddComponent<TextUnit>();
}

inline engine::SceneObject* Child(const std::string& name, engine::SceneObject* parent) {
  return engine::CreateObject(name, parent);
}

// The masters of the card tests in a headless engine.
class CardWidgetTest : public charatest::CharaMasterFixture {
 protected:
  testsupport::Harness h;
};

}  // namespace teamtest
