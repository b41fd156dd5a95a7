// A whole edit on the harness: open the screen, change the deck by taps, save it against a
// stand-in deck server that keeps what it is sent, and read the same deck back from its answer.
#include <gtest/gtest.h>

#include <mutex>

#include "core/game/GameMgr.h"
#include "engine/scene/World.h"
#include "team/edit/save/DeckSave.h"
#include "tests/net/RoadFixture.h"
#include "tests/team/screen/ScreenFixture.h"

namespace screentest {
namespace {

constexpr const char* kSavePath = "/web/deck/exe_update_deck.php";

// Keeps the decks of "deck_data_list" and answers with every deck it holds, as compact records.
class DeckStore {
 public:
  testsupport::LoopbackResponse Save(const testsupport::EnvelopeServer::Call& call,
                                     const testsupport::EnvelopeServer& server) {
    std::lock_guard lock(_mutex);
    const auto list = call.Field("deck_data_list");
    const auto decks = list ? Json::Parse(*list) : std::nullopt;
    if (decks && decks->IsDict()) {
      for (const auto& [key, deck] : *decks->TryGetDict()) {
        const Dict& d = deck.AsDict();
        const auto text = [&](const char* key) { return d.Find(key)->ToText(); };
        _records[text("deck_id")] = text("deck_id") + "," + text("deck_man_id_ary") + "," +
                                    text("bench_man_id_ary") + ",0," + text("formation_id");
      }
    }
    std::string answer = R"({"res_code":0,"deck_data":{)";
    int index = 0;
    for (const auto& [id, record] : _records) {
      if (index) answer += ",";
      answer += "\"" + std::to_string(index) + R"(":{"_":")" + record + "\"}";
      ++index;
    }
    return server.TextAnswer(answer + "}}");
  }

 private:
  std::mutex _mutex;
  std::map<std::string, std::string> _records;
};

class ScreenSaveTest : public ScreenFixture<roadtest::RoadTest> {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    server.Handle(kSavePath, [this](const testsupport::EnvelopeServer::Call& call) {
      return store.Save(call, server);
    });
    saver = engine::CreateObject("SaveRunner");
    engine::DontDestroyOnLoad(saver);
  }
  void TearDown() override {
    GameLib::GameMgr::FreeInstance();
    ScreenFixture::TearDown();
  }
  DeckStore store;
  engine::SceneObject* saver = nullptr;
};

TEST_F(ScreenSaveTest, ADeckChangedByTapsIsSavedAndReadBackTheSame) {
  Start();
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_team_edit"));
  engine::SceneObject* row = CharaRow(116);
  ASSERT_NE(row, nullptr);
  TapObject(row->Find("btn_change"));
  h.Step();
  ASSERT_EQ(Starters()[0], 116);
  // Deck 1 again on the formation 3-4-3, by the formation list.
  host.footer_back();
  ASSERT_TRUE(h.TapOn("TeamScreen/main/btn_formation"));
  TapObject(FormationRow(2)->Find("btn_select"));
  h.Step();
  const Deck2::DeckData edited = *host.editor.GetSelectDeck();

  auto fields = Team::DeckSave::MakeEndSceneQueryParam(host.editor.GetPrevDeckDataList(),
                                                       host.editor.GetUserDeckDataList(),
                                                       host.editor.GetRemoveOtherMember());
  ASSERT_TRUE(fields.has_value());
  std::optional<bool> saved;
  saver->AddComponent<engine::Component>()->StartRoutine(
      Team::DeckSave::UpdateDeckData(std::move(*fields), [&saved](bool ok) { saved = ok; }));
  ASSERT_TRUE(StepUntil([&] { return saved.has_value(); }));
  ASSERT_EQ(saved, std::optional<bool>(true));
  ASSERT_EQ(server.Calls(kSavePath).size(), 1u);

  // What the game manager holds now is what was edited, and a new edit starts from it.
  const Deck2::DeckData* stored = GameLib::GameMgr::GetInstance()->GetDeckData(1);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->_formation_id, 2);
  EXPECT_EQ(*stored->_member_list, *edited._member_list);
  EXPECT_EQ(*stored->_bench_list, *edited._bench_list);
  Team::TeamDeckEditor reopened(host.cards);
  reopened.GetData(GameLib::GameMgr::GetInstance()->GetDeckDataAry());
  EXPECT_EQ(reopened.GetPlace(0, Team::POSITION_TYPE::STAMEN), 116);
  EXPECT_EQ(reopened.CheckInDeckMember(101), -1);
  EXPECT_EQ(reopened.GetFormationId(), 2);
}

}  // namespace
}  // namespace screentest
