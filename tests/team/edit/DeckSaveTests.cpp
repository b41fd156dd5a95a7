// The save at the end of the team edit: the form fields (only changed decks, the released
// cards, the exact JSON texts), and the request against the loopback game server: the
// answer's decks reach the game manager, a failure leaves its decks as they were.
#include <gtest/gtest.h>

#include "core/game/GameMgr.h"
#include "engine/scene/World.h"
#include "team/edit/save/DeckSave.h"
#include "tests/net/RoadFixture.h"
#include "tests/team/edit/EditFixture.h"

namespace {

using edittest::MakeDeck;
using Team::DeckSave;

Deck2::DeckTable StartDecks() {
  Deck2::DeckTable decks;
  for (int32_t id = 1; id <= 4; ++id) {
    std::vector<int32_t> members;
    for (int32_t slot = 0; slot < 11; ++slot) members.push_back(id * 100 + slot);
    decks[id] = MakeDeck(id, 1, members, {id * 100 + 50, -1, -1, -1, -1, -1, -1});
  }
  return decks;
}

std::string Field(const std::optional<Dict>& fields, const char* name) {
  const Value* value = fields ? fields->Find(name) : nullptr;
  return value ? std::string(value->AsText()) : std::string("<none>");
}

TEST(DeckSaveParamTest, SendsOnlyWhatChanged) {
  const Deck2::DeckTable start = StartDecks();
  DeckSave::RemovedMembers none;

  // Nothing changed, or an edit and its undo: no request.
  Deck2::DeckTable work = start;
  EXPECT_FALSE(DeckSave::MakeEndSceneQueryParam(start, work, none));

  // Only the formation of deck 4: one member named 3, the lists as they stand.
  work[4]._formation_id = 7;
  auto fields = DeckSave::MakeEndSceneQueryParam(start, work, none);
  EXPECT_EQ(Field(fields, "deck_data_list"),
            R"({"3":{"deck_id":"4","formation_id":"7",)"
            R"("deck_man_id_ary":"400,401,402,403,404,405,406,407,408,409,410",)"
            R"("bench_man_id_ary":"450,-1,-1,-1,-1,-1,-1"}})");
  EXPECT_EQ(Field(fields, "remove_other_member"), "{}");

  // Two starters exchanged in deck 2 as well: the order of the ids counts; decks ascend.
  std::swap((*work[2]._member_list)[0], (*work[2]._member_list)[1]);
  fields = DeckSave::MakeEndSceneQueryParam(start, work, none);
  EXPECT_EQ(
      Field(fields, "deck_data_list")
          .rfind(R"({"1":{"deck_id":"2","formation_id":"1","deck_man_id_ary":"201,200,202,)", 0),
      0u);
}

TEST(DeckSaveParamTest, AReleaseAloneIsSentAndMissingDecksAreSkipped) {
  const Deck2::DeckTable start = StartDecks();
  DeckSave::RemovedMembers removed;
  removed[812] = 1;
  removed[77] = 2;
  Deck2::DeckTable work = start;
  // A deck only in the working copies (or only in the start copies) is not compared.
  work.erase(3);
  work[5] = MakeDeck(5, 2, {1}, {2});
  const auto fields = DeckSave::MakeEndSceneQueryParam(start, work, removed);
  EXPECT_EQ(Field(fields, "deck_data_list"), "{}");
  EXPECT_EQ(Field(fields, "remove_other_member"), R"({"812":1,"77":2})");
}

constexpr const char* kPath = "/web/deck/exe_update_deck.php";

class DeckSaveRequestTest : public roadtest::RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    GameLib::GameMgr::GetInstance()->SetDeckData(1, MakeDeck(1, 1, {11}, {12}));
    runner = engine::CreateObject("SaveRunner");
    engine::DontDestroyOnLoad(runner);
    host = runner->AddComponent<engine::Component>();
  }
  void TearDown() override {
    GameLib::GameMgr::FreeInstance();
    RoadTest::TearDown();
  }
  // Runs the save of deck 1's new formation and gives its outcome.
  std::optional<bool> Save() {
    Deck2::DeckTable start, work;
    start[1] = MakeDeck(1, 1, {11}, {12});
    work[1] = MakeDeck(1, 3, {11}, {12});
    auto fields = DeckSave::MakeEndSceneQueryParam(start, work, {});
    std::optional<bool> saved;
    host->StartRoutine(
        DeckSave::UpdateDeckData(std::move(*fields), [&saved](bool ok) { saved = ok; }));
    StepUntil([&] { return saved.has_value() || Panel() != nullptr; });
    if (!saved && Panel()) {
      h.TapOn(PanelName() + "/Window/CaseCancel/CancelButton");
      StepUntil([&] { return saved.has_value(); });
      // The panel's way out loads the boot scene; let it finish before the next request.
      h.Step(3);
    }
    return saved;
  }
  engine::SceneObject* runner = nullptr;
  engine::Component* host = nullptr;
};

TEST_F(DeckSaveRequestTest, TheAnswersDecksReplaceTheGameManagersDecks) {
  server.Answer(
      kPath,
      R"({"res_code":0,"deck_data":{"0":{"_":"1,21,22,23,24,25,26,27,28,29,30,31,41,42,43,44,45,46,47,0,3"}}})");
  EXPECT_EQ(Save(), std::optional<bool>(true));
  ASSERT_EQ(server.Calls(kPath).size(), 1u);
  EXPECT_EQ(server.Calls(kPath)[0].Field("remove_other_member"), "{}");
  EXPECT_NE(server.Calls(kPath)[0].Field("deck_data_list")->find(R"("formation_id":"3")"),
            std::string::npos);
  const Deck2::DeckData* deck = GameLib::GameMgr::GetInstance()->GetDeckData(1);
  ASSERT_NE(deck, nullptr);
  EXPECT_EQ(deck->_formation_id, 3);
  EXPECT_EQ((*deck->_member_list)[0], 21);
}

TEST_F(DeckSaveRequestTest, AFailedRequestKeepsTheLastSavedDecks) {
  server.Answer(kPath, R"({"res_code":4})");
  EXPECT_EQ(Save(), std::optional<bool>(false));
  const Deck2::DeckData* deck = GameLib::GameMgr::GetInstance()->GetDeckData(1);
  ASSERT_NE(deck, nullptr);
  EXPECT_EQ(deck->_formation_id, 1);
  EXPECT_EQ((*deck->_member_list)[0], 11);
}

TEST_F(DeckSaveRequestTest, AnInvalidAnswerKeepsTheLastSavedDecksAndNullReplacesNothing) {
  struct Case {
    const char* what;
    const char* answer;
    bool saved;
  };
  const std::vector<Case> cases = {
      {"no deck_data", R"({"res_code":0})", false},
      {"decks that do not read", R"({"res_code":0,"deck_data":{"0":{"_":"1,2"}}})", false},
      {"null deck_data", R"({"res_code":0,"deck_data":null})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server.Answer(kPath, c.answer);
    EXPECT_EQ(Save(), std::optional<bool>(c.saved));
    const Deck2::DeckData* deck = GameLib::GameMgr::GetInstance()->GetDeckData(1);
    ASSERT_NE(deck, nullptr);
    EXPECT_EQ(deck->_formation_id, 1);
    EXPECT_EQ((*deck->_member_list)[0], 11);
  }
}

}  // namespace
