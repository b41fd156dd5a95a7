// The half-time scene manager.
#include "match/presentation/halftime/LeagueHalfTime2.h"

#include "assets/load/CharaAssetLoads.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/event/CharaEventBonus.h"
#include "data/event/EventDataMgr.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/BGFromAssetBundle.h"
#include "display/sprite/DelaySprite.h"
#include "display/sprite/SpriteManager.h"
#include "display/text/TextUnit.h"
#include "display/widget/NumberDisp.h"
#include "engine/io/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonJson.h"
#include "foundation/common/CommonScene.h"
#include "match/presentation/halftime/CharaHT.h"
#include "match/presentation/halftime/HalfTimeGotoGame.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "net/request/HttpLoader.h"
#include "ui/control/ButtonAction2.h"
#include "ui/scene/FadeManager.h"
#include "ui/window/YesNoWindow.h"

namespace LeagueHalfTime2 {

namespace {

// The start-up answer cannot be shown: the same panel as a match start that does not read.
constexpr int32_t kUnreadableAnswerError = 2000;

// StartupRoutine requests these sheets and waits for them before the map sets up its images.
constexpr const char* kSheets[] = {"common/icon_position.png",   "common/icon_eventPoint.png",
                                   "common/icon_chara_76.png",   "common/icon_stamina.png",
                                   "league/c16_halftime_v5.png", "league/c32_halftime_v5.png"};

// Finds the button at the path and replaces its action. A missing button is logged and skipped, so
// the buttons after it are still wired.
void Bind(engine::SceneObject* root, std::string_view path, std::function<void()> action) {
  engine::SceneObject* obj = root->Find(path);
  auto* button = obj ? obj->GetComponent<ButtonAction2>() : nullptr;
  if (!button) {
    engine::LogError("LeagueHalfTime2: no button at \"" + std::string(path) + "\"");
    return;
  }
  button->ResetActionFunction();
  button->SetActionFunction(std::move(action));
}

// Unlike Bind, a missing label is passed over without a log line.
void SetHalfTimeLabel(engine::SceneObject* root, std::string_view path, const std::string& text) {
  engine::SceneObject* obj = root->Find(path);
  if (auto* label = obj ? obj->GetComponent<TextUnit>() : nullptr) label->SetText(text);
}

// Logs the reason and opens the error panel. It does not stop anything itself: the caller has to
// return right after, which keeps _is_start_ok false.
void ShowUnreadable(const std::string& why) {
  engine::LogError("league_game_halftime2: " + why);
  GameLib::ErrorPanelCtrl::GetInstance()->StartErrorPanel_gotoTop(kUnreadableAnswerError, nullptr);
}

// Nothing comes back in two cases: an empty text, which is a match that was not saved and is not
// logged, and a text that does not parse, which is.
std::optional<Dict> ParsePlayData(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::string error;
  auto parsed = CommonJson::JsonData2DictionaryEx(std::string_view(text), &error);
  if (!parsed) engine::LogError("league_game_halftime2: the saved match does not read: " + error);
  return parsed;
}

}  // namespace

LeagueHalfTime2::LeagueHalfTime2() = default;
LeagueHalfTime2::~LeagueHalfTime2() = default;

// Prepares the scene before any data is there. The parts are looked up first, because
// StartupRoutine and WireButtons both go through _chara_member_map_obj. StartupRoutine then
// fetches the answer, fills the map through ApplyStartData, waits for the pictures and sets
// _is_start_ok as its last step. The buttons are wired without waiting for that, so their actions
// have to cope with a map that has no players yet.
void LeagueHalfTime2::InitScene() {
  for (const std::string& se : _load_se) AudioManager::LoadSe(se);
  engine::SceneObject* self = gameObject();
  _items_obj = self->Find("Items");
  // Hides the slot template; ApplyStartData later takes "IconObj" from inside this branch.
  if (engine::SceneObject* items = _items_obj.get()) items->SetActive(false);
  if (engine::SceneObject* map = self->Find("Canvas/scale/CharaMemberMap"))
    _chara_member_map_obj = map->GetOrAddComponent<CharaMemberMapObj>();
  _undo_button_obj = self->Find("Canvas/scale/UndoButton");
  _stamina_rec_button = self->Find("Canvas/scale/StaminaRecButton");
  if (engine::SceneObject* bg = self->Find("background")) {
    if (auto* picture = bg->GetComponent<BGFromAssetBundle>()) _bgAry.emplace_back(picture);
  }
  StartRoutine(StartupRoutine(), "StartupRoutine");
  WireButtons();
  // The score reads 0 to 0 until ApplyStartData puts in the one from the saved match.
  SetScore(0, 0);
}

void LeagueHalfTime2::WireButtons() {
  engine::SceneObject* self = gameObject();
  // Reset and undo both end in UpdateUI, since putting players back can change who is on the field
  // and with it the cover of the stamina button.
  Bind(self, "Canvas/scale/ResetButton", [this] {
    if (CharaMemberMapObj* map = _chara_member_map_obj.get()) map->ResetChangeData();
    UpdateUI();
  });
  Bind(self, "Canvas/scale/UndoButton", [this] {
    if (CharaMemberMapObj* map = _chara_member_map_obj.get()) map->RestorMemberChangeData();
    UpdateUI();
  });
  Bind(self, "Canvas/scale/ModeButton/CharDetail", [this] { SetSelectMode_Change(true); });
  Bind(self, "Canvas/scale/ModeButton/PosChange", [this] { SetSelectMode_Change(false); });
  Bind(self, "Canvas/scale/StaminaRecButton/Button", [this] {
    // One recovery at a time: the dialog is modal.
    if (!_is_recovering) StartRoutine(RecoveryRoutine(), "StaminaRecovery");
  });
  engine::SceneObject* goto_game = self->Find("Canvas/scale/GotoGameButton");
  CharaMemberMapObj* map = _chara_member_map_obj.get();
  if (!goto_game || !map) {
    engine::LogError("LeagueHalfTime2: the layout lacks the go-to-game button or the map");
    return;
  }
  // The button keeps a pointer to the map's change data and not a copy, so a press sends the
  // line-up as it is at that moment. The map therefore has to live as long as the button.
  goto_game->GetOrAddComponent<HalfTimeGotoGame>()->Setup(&map->GetMemberChangeData(),
                                                          [this] { SwitchToMatch(); });
}

// Runs StaminaRecoveryRoutine with this object as its host and holds _is_recovering until that
// routine has ended. The stamina button tests the flag, so presses in between start no second
// recovery.
engine::Routine LeagueHalfTime2::RecoveryRoutine() {
  _is_recovering = true;
  engine::Routine recovery = StaminaRecoveryRoutine(gameObject(), *this);
  co_await recovery;
  _is_recovering = false;
}

void LeagueHalfTime2::SwitchToMatch() {
  FadeManager::GetInstance()->LoadLevel(MATCH_SCENE_NAME, FADE_SPEED, -FADE_SPEED, false);
}

// Goes from the request to the data, then to the pictures. Every early co_return leaves
// _is_start_ok false, so the scene counts as started only when all steps went through.
engine::Routine LeagueHalfTime2::StartupRoutine() {
  _is_start_ok = false;
  _loader = std::make_shared<HttpLoader>();
  _loader->Startup();
  _loader->AddRequest(START_KEY, Common::GetWebServerURL(START_PATH));
  _loader->StartRequest();
  co_await engine::WaitUntil{[this] { return _loader->IsCmpAll(); }};
  const Dict* response = _loader->IsError() ? nullptr : _loader->GetResponceData(START_KEY);
  // A failed request has shown the request layer's panel: the scene never reports ready.
  if (!response) co_return;
  HalfTimeStartRead read = ReadHalfTimeStartData(*response);
  // response comes from the loader, so it is read before the loader is released and must not be
  // used after this.
  _loader.reset();
  if (!read.error.empty()) {
    ShowUnreadable(read.error);
    co_return;
  }
  if (!ApplyStartData(std::move(read.data))) co_return;

  // Has to follow ApplyStartData, which stores the card list this goes through. All the loads are
  // started before the first wait, so they can run side by side.
  StartLoadLineUpIcons();
  GameLib::CharaAssetLoads::GetInstance()->StartLoad_CharaIcon(this);
  LoadBGAsset(ASSET_CTRL_KEY);
  for (const char* sheet : kSheets) DelaySprite::RequestLoadImg(sheet);
  // The scene's own icons and the background were requested under the same key, so this one wait
  // covers both. The icons from CharaAssetLoads and the sheets are waited for separately below.
  co_await engine::WaitUntil{
      [] { return GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_CTRL_KEY); }};
  co_await engine::WaitUntil{
      [] { return !GameLib::CharaAssetLoads::GetInstance()->IsLoading_CharaIcon(); }};
  co_await engine::WaitUntil{[] { return !DelaySprite::isNowLoading(); }};
  // LoadedIcons returns only what is already in memory, so it is called after the waits; earlier,
  // icons would be missing from the map.
  if (CharaMemberMapObj* map = _chara_member_map_obj.get()) map->SetupImage(LoadedIcons());
  SetupBG();
  _is_start_ok = true;
}

void LeagueHalfTime2::StartLoadLineUpIcons() {
  // The game manager's icon loads bring the icons of the cards it holds; the rental players'
  // (and any card it does not hold) are the scene's.
  auto mgr = GameLib::GameAssetMgr::GetInstance();
  auto game = GameLib::GameMgr::GetInstance();
  for (const auto& card : _load_my_deck_chara_data_list) {
    // A rental card is loaded here even if the game manager has a card under its _man_id; other
    // cards only when the manager has none.
    if (card->IsRental() || !game->GetCharaData(card->_man_id))
      mgr->StartLoadAsset_CharaIcon(this, card->_chara_id, card->_pose, card->_costume,
                                    ASSET_CTRL_KEY);
  }
}

// Collects the icons by global id. A card whose icon is not loaded gets no entry, so whoever uses
// the result has to expect missing ids.
std::map<std::string, std::shared_ptr<engine::Sprite>> LeagueHalfTime2::LoadedIcons() const {
  std::map<std::string, std::shared_ptr<engine::Sprite>> icons;
  for (const auto& card : _load_my_deck_chara_data_list) {
    if (auto icon = SpriteManager::GetLoadedCharaIcon(card->_chara_id, card->_pose, card->_costume))
      icons[card->GetGlobalManId()] = std::move(icon);
  }
  return icons;
}

// Stores the answer and builds the map from it. The cards and team-battle records are stored first
// because the map is given this object, whose lookups such as GetFindCharaDataEx answer from them.
// On false the error panel has been started, but what was stored so far stays, so the start must
// not go on.
bool LeagueHalfTime2::ApplyStartData(HalfTimeStartData data) {
  _load_my_deck_chara_data_list = std::move(data.cards);
  _team_btl_data_w = std::move(data.team_btl_data_w);
  _team_btl_data_i = std::move(data.team_btl_data_i);
  _is_enable_field_position_change = data.is_enable_field_position_change;
  CharaMemberMapObj* map = _chara_member_map_obj.get();
  engine::SceneObject* slot_template = gameObject()->Find("Items/Canvas/scale/IconObj");
  if (!data.game_data) {
    ShowUnreadable("the answer has no \"league_game_data\"");
    return false;
  }
  _league2_game_data_i = std::move(data.game_data);
  // The null test comes first, so a layout without the map ends in the same error as a formation
  // that cannot be set up.
  if (!map ||
      !map->Setup(this, gameObject(), _league2_game_data_i->_select_formation_id, slot_template)) {
    ShowUnreadable("the formation map cannot be built");
    return false;
  }
  const std::optional<Dict> play = ParsePlayData(_league2_game_data_i->_play_data_str);
  // An empty saved match is accepted when the record is read but ends the start here, since the
  // map takes its players from it.
  if (!play || !map->SetData_fromLeagueGameDataPlayerAry(*play)) {
    ShowUnreadable("the saved match has no players");
    return false;
  }
  SetScore(ReadWholeOrZero(*play, "score_1p"), ReadWholeOrZero(*play, "score_2p"));
  return true;
}

// Half time opens in swap mode, with "PosChange" as the visible mode button.
void LeagueHalfTime2::StartScene() {
  SetSelectMode_Change(true);
  UpdateUI();
}

// Gives back what the scene loaded: the sounds from InitScene, the assets under ASSET_CTRL_KEY and
// the loads tracked by _assetLoadKeyCtrl, from which GenerateLoadingKeyAndRelease takes its keys.
void LeagueHalfTime2::DestoryScene() {
  CommonManager::DestoryScene();
  for (const std::string& se : _load_se) AudioManager::UnloadSe(se);
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_CTRL_KEY);
  _assetLoadKeyCtrl.ReleaseAll();
}

void LeagueHalfTime2::BackButtonFuncSub() {
  // Never home from here: the match is waiting for its second half.
  WindowBackToTitle* window = WindowBackToTitle::CreateOpen(this);
  const int layer = engine::Layers::NameToLayer("Loading");
  // If the layer name is not known, or no window was opened, nothing is moved and the window keeps
  // the layer it was made with.
  if (window && layer >= 0) CommonScene::SetLayer2(window->gameObject(), layer);
}

// This lookup and the next one pass through to the map. Null means either that the id is not on it
// or that there is no map, so callers have to test the result.
CharaHT* LeagueHalfTime2::GetFindCharaHT(const std::string& global_man_id) const {
  CharaMemberMapObj* map = _chara_member_map_obj.get();
  return map ? map->GetFindCharaHT(global_man_id) : nullptr;
}

CharaObj* LeagueHalfTime2::GetFindCharaObj(const std::string& global_man_id) const {
  CharaMemberMapObj* map = _chara_member_map_obj.get();
  return map ? map->GetFindCharaObj_fromGlobalManId(global_man_id) : nullptr;
}

void LeagueHalfTime2::StartCharaDetailWindow(const CharaHT& chara, int32_t formation_pos) {
  if (CharaMemberMapObj* map = _chara_member_map_obj.get())
    map->StartCharaDetailWindow(chara, formation_pos);
}

// Parses the id from the match record's text on each call. Before the record has arrived a default
// id comes back, so callers cannot take a filled id for granted.
LeagueManIdStruct LeagueHalfTime2::GetLeagueManIdStruct() const {
  LeagueManIdStruct id;
  if (_league2_game_data_i) id.SetData_fromLeagueManId(_league2_game_data_i->_league_man_id);
  return id;
}

bool LeagueHalfTime2::IsEventEnable() const {
  const LeagueManIdStruct id = GetLeagueManIdStruct();
  // Only type 0 and exhibition matches can have an event; for other types the event manager is not
  // asked.
  if (id.leauge_type != 0 && !id.IsExhibition()) return false;
  return GameLib::EventDataMgr::GetInstance()->GetEventData_fromLeagueId(id.leauge_type,
                                                                         id.leauge_id) != nullptr;
}

void LeagueHalfTime2::SetScore(int32_t player_score, int32_t enemy_score) {
  engine::SceneObject* self = gameObject();
  SetHalfTimeLabel(self, "Canvas/scale/score/_dyText_PlayerScore", std::to_string(player_score));
  SetHalfTimeLabel(self, "Canvas/scale/score/_dyText_EnemyScore", std::to_string(enemy_score));
}

// Passes the mode to the map and shows the button that stands for the mode now in force. Pressing
// that button leaves the mode, which is why WireButtons binds "CharDetail" to true and "PosChange"
// to false.
void LeagueHalfTime2::SetSelectMode_Change(bool change) {
  if (CharaMemberMapObj* map = _chara_member_map_obj.get()) map->SetSelectMode_Change(change);
  engine::SceneObject* self = gameObject();
  if (engine::SceneObject* detail = self->Find("Canvas/scale/ModeButton/CharDetail"))
    detail->SetActive(!change);
  if (engine::SceneObject* swap = self->Find("Canvas/scale/ModeButton/PosChange"))
    swap->SetActive(change);
  UpdateUI();
}

// Returns the card together with its start index, its place in the answer's list. If two cards had
// the same id the first would win; an unknown id gives a default FoundCard.
CharaMemberMapRoot::FoundCard LeagueHalfTime2::GetFindCharaDataEx(
    const std::string& global_man_id) const {
  for (std::size_t i = 0; i < _load_my_deck_chara_data_list.size(); ++i) {
    const auto& card = _load_my_deck_chara_data_list[i];
    if (card && card->GetGlobalManId() == global_man_id) return {card, static_cast<int32_t>(i)};
  }
  return {};
}

void LeagueHalfTime2::SetActiveUndoButton(bool active) {
  if (engine::SceneObject* undo = _undo_button_obj.get()) undo->SetActive(active);
}

// Brings the map, the stamina button's cover and the heart number up to date. It can run before
// the start has finished, so each part is tested before use.
void LeagueHalfTime2::UpdateUI() {
  CharaMemberMapObj* map = _chara_member_map_obj.get();
  if (map) map->UpdateUI();
  // The button is offered while a field player is below his maximum.
  bool any_tired = false;
  // Only the first CHARA_FIELD_NUM slots count, so a tired player on the bench does not open the
  // button. One field player at 80 of 100 is enough to lift the cover; without a map the loop does
  // not run and the cover stays on.
  for (int32_t i = 0; map && i < CHARA_FIELD_NUM; ++i) {
    CharaObj* slot = map->GetFindCharaObj_fromIndex(i);
    const CharaHT* chara = slot ? slot->GetCharaHT().get() : nullptr;
    if (chara && chara->GetStamina() < chara->GetStaminaMax()) any_tired = true;
  }
  if (engine::SceneObject* button = _stamina_rec_button.get()) {
    if (engine::SceneObject* cover = button->Find("notTouch")) cover->SetActive(!any_tired);
  }
  // The heart number is optional: a layout without it just skips this step.
  if (engine::SceneObject* heart = gameObject()->Find("heart")) {
    if (auto* number = heart->GetComponent<NumberDisp>()) number->updateDisp();
  }
}

std::shared_ptr<engine::Sprite> LeagueHalfTime2::GetUISprite(std::string_view sheet,
                                                             std::string_view name) {
  return DelaySprite::GetSprite(std::string(sheet), std::string(name));
}

bool LeagueHalfTime2::IsTeamBtl() const {
  return GetLeagueManIdStruct().IsTeamBtl();
}

int32_t LeagueHalfTime2::GetCalcEventBonusPoint(const CharaHT& chara) const {
  const auto& card = chara.GetCharaDataEx();
  const LeagueManIdStruct id = GetLeagueManIdStruct();
  if (!card || id.leauge_type < 0) return 0;
  const auto event =
      GameLib::EventDataMgr::GetInstance()->GetEventData_fromLeagueId(id.leauge_type, id.leauge_id);
  // When no event is found the calculation still runs, with -1 as the event id, so the result is
  // not simply 0 but whatever the league numbers give.
  return StdChara::CharaEventBonus::GetCalcCharaSpVal(*card, event ? event->_eventId : -1,
                                                      id.leauge_type, id.leauge_id, id.division_id);
}

int32_t LeagueHalfTime2::GetCalcTeamBtlBonusPoint(const CharaHT& chara) const {
  const auto& card = chara.GetCharaDataEx();
  // Both team-battle records must have been read, although the values below come from
  // _team_btl_data_i alone. If either is missing the bonus is 0.
  if (!card || !_team_btl_data_i || !_team_btl_data_w) return 0;
  return GameLib::GameMgr::GetTeamBtlBonusVal(_team_btl_data_i->GetExhibitionId(),
                                             _team_btl_data_i->GetSelectTeamId(), *card);
}

std::string LeagueHalfTime2::GenerateLoadingKeyAndRelease() {
  return _assetLoadKeyCtrl.GenerateAndRelease(ASSET_CTRL_KEY);
}

// Sends the request and reports through done: an Answer made from the response on success, an
// empty one when the request failed or brought no response. The loader is held in a member because
// the request goes on after this method has returned.
void LeagueHalfTime2::SendRecoveryRequest(std::function<void(Answer)> done) {
  _recovery_loader = std::make_shared<HttpLoader>();
  _recovery_loader->Startup();
  _recovery_loader->AddRequest(RECOVERY_KEY, Common::GetWebServerURL(RECOVERY_PATH));
  _recovery_loader->SetCmpCallback([done = std::move(done)](HttpLoader& loader) {
    const Dict* response = loader.IsError() ? nullptr : loader.GetResponceData(RECOVERY_KEY);
    done(response ? Answer(*response) : Answer());
  });
  _recovery_loader->StartRequest();
}

// Takes over the match record that a stamina recovery brings back, then updates the players on the
// map from its saved match. The record is replaced even if that saved match does not read; the map
// is then left without the reload below.
void LeagueHalfTime2::ApplyLeagueGameData(const Dict& league_game_data) {
  HalfTimeGameData game = ReadHalfTimeGameData(league_game_data);
  // The map stays on the formation it was built with.
  if (_league2_game_data_i) game._select_formation_id = _league2_game_data_i->_select_formation_id;
  // Copied and not moved, because the saved match is still read from game below.
  _league2_game_data_i = game;
  CharaMemberMapObj* map = _chara_member_map_obj.get();
  const std::optional<Dict> parsed = ParsePlayData(game._play_data_str);
  if (!map || !parsed || !map->UpdateChara_fromLeagueGameDataPlayerAry(*parsed)) return;
  // Reached only when the saved match has been read and the map has accepted its players, so the
  // change data is reloaded on top of the new values.
  map->ReloadMemberChangeData();
}

void LeagueHalfTime2::OpenShop() {
  FadeManager::GetInstance()->LoadLevel(SHOP_SCENE_NAME, FADE_SPEED, -FADE_SPEED, false);
}

void LeagueHalfTime2::PlaySe(const std::string& name) {
  AudioManager::PlaySe(name);
}

// The scene name is tested first, so null comes back as soon as another scene is active, even if a
// half-time object still exists. Callers have to test for null.
LeagueHalfTime2* LeagueHalfTime2::GetActive() {
  if (engine::ActiveSceneName() != SCENE_NAME) return nullptr;
  return engine::FindObjectOfType<LeagueHalfTime2>();
}

engine::SceneObject* CreateLeagueHalfTime2SceneRoot() {
  engine::SceneObject* root = engine::Instantiate(LeagueHalfTime2::LAYOUT_TEMPLATE);
  if (!root) {
    // Logged by the template reader; the manager logs each part it then misses.
    root = engine::CreateObject("LeagueHalfTime2");
  }
  root->SetName("LeagueHalfTime2");
  return root;
}

// The layout is made before the manager is added to its root, because InitScene finds its parts by
// path below that root.
void RegisterLeagueHalfTime2Scene() {
  engine::RegisterScene(LeagueHalfTime2::SCENE_NAME,
                        [] { CreateLeagueHalfTime2SceneRoot()->AddComponent<LeagueHalfTime2>(); });
}

}  // namespace LeagueHalfTime2
