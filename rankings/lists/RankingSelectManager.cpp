/*
 * Runs the hub scene of the rankings from one check request. InitScene starts the request and the
 * asset load, OnCheck turns the answer into _check and fills the banners, the vote button and the
 * pages, and MenuStep builds the menu once the request is complete. Banner loads report through
 * _loaded_list, which IsStartSceneOK reads together with the menu, asset and request states to
 * decide when the scene may start.
 */
#include "rankings/lists/RankingSelectManager.h"

#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "display/text/TextUnit.h"
#include "engine/Engine.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/device/Renderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/SpriteLibrary.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "net/request/HttpLoader.h"
#include "rankings/lists/AnswerRead.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControl.h"
#include "ui/scene/LayoutScene.h"

namespace Ranking {

namespace {

constexpr int kSelectFooterTypeCommon = 0;

std::string MonthlyBannerPath(int32_t month) {
  char name[48];
  // The month is padded to two digits: 3 gives "banner/ranking/monthly/03.png".
  std::snprintf(name, sizeof name, "banner/ranking/monthly/%02d.png", month);
  return name;
}

void ShowTexture(engine::SceneObject* target, const std::shared_ptr<engine::Texture>& texture) {
  auto* renderer = target ? target->GetComponent<engine::SpriteRenderer>() : nullptr;
  // Without a renderer or a texture the target keeps the sprite it has.
  if (renderer && texture) renderer->SetSprite(engine::Sprite::FromTexture(texture));
}

void ShowShipped(engine::SceneObject* target, const std::string& path) {
  auto* renderer = target ? target->GetComponent<engine::SpriteRenderer>() : nullptr;
  engine::Engine* engine = engine::Engine::Current();
  // The sprite comes from the running engine's own library, so this does nothing while no engine
  // or renderer exists.
  if (!renderer || !engine || !engine->renderer()) return;
  if (auto sprite = engine->renderer()->sprites().LoadSprite(path)) renderer->SetSprite(sprite);
}

}  // namespace

// Only -1, 0 and 1 add a state. For example (2, false, 1) gives "Round 2\nPrelim Results", while
// any other is_result ends the label after the stage.
std::string VoteStageLabel(int64_t ranking_id, bool is_main, int64_t is_result) {
  std::string label =
      "Round " + std::to_string(ranking_id) + "\n" + (is_main ? "Final " : "Prelim ");
  if (is_result == -1) label += "Voting!";
  if (is_result == 0 || is_result == 1) label += "Results";
  return label;
}

RankingCheck RankingCheck::Read(const Dict& answer) {
  RankingCheck check;
  check.event_banner = PickEventBanner(answer);
  check.this_month = static_cast<int32_t>(ReadInt(answer, "this_month"));
  check.announce_vote = ReadInt(answer, "is_announce_vote") != 0;
  // Absent or empty vote data leaves vote_label empty, which OnCheck takes as a sign to leave the
  // button's text alone.
  if (const Dict* vote = ReadDict(answer, "vote_ranking_data"); vote && !vote->empty()) {
    // The fallback for is_result is -2 because 0 would read as "Results" and -1 as "Voting!"; -2
    // matches neither.
    check.vote_label = VoteStageLabel(ReadInt(*vote, "ranking_id"), ReadInt(*vote, "is_main") != 0,
                                      ReadInt(*vote, "is_result", -2));
  }
  check.event_type = static_cast<int32_t>(ReadInt(answer, "event_type"));
  check.open_team_btl = ReadInt(answer, "is_open_team_btl") != 0;
  return check;
}

RankingSelectManager::RankingSelectManager() : _http_loader(std::make_shared<HttpLoader>()) {}
RankingSelectManager::~RankingSelectManager() = default;

void RankingSelectManager::InitScene() {
  auto game = GameLib::GameMgr::GetInstance();
  game->RequestMenuResponse();
  _http_loader->Startup();
  _http_loader->AddRequest(CHECK_KEY, Common::GetWebServerURL(CHECK_PATH), nullptr, 0, true);
  LoadBGAsset(LOAD_KEY);
  // The callback tests this reference before use, since the answer can arrive after the manager is
  // gone.
  engine::ObjRef<RankingSelectManager> self(this);
  // Set before StartRequest, so that the completion cannot come before there is a callback to
  // receive it.
  _http_loader->SetCmpCallback([self](HttpLoader& loader) {
    if (self) self->OnCheck(loader);
  });
  _http_loader->StartRequest();
  StartRoutine(MenuStep(), "MenuStep");
}

// Looks once a frame until the requests are complete, then builds the start menu and footer.
// IsStartSceneOK waits for that menu, so the scene cannot start before this routine has got past
// its loop.
engine::Routine RankingSelectManager::MenuStep() {
  while (!_http_loader->IsCmpAll()) co_await engine::NextFrame{};
  auto game = GameLib::GameMgr::GetInstance();
  game->InitStartMenu();
  game->InitFooterManager(kSelectFooterTypeCommon);
}

void RankingSelectManager::OnCheck(HttpLoader& loader) {
  // A failed request has shown the request layer's panel; nothing else happens here.
  const Dict* answer = loader.GetResponceData(CHECK_KEY);
  if (loader.IsError() || !answer) return;
  // Stored before anything else because SetupPages later reads open_team_btl from _check, not from
  // the answer.
  _check = RankingCheck::Read(*answer);
  if (_event_on) _event_on->SetActive(true);
  // Emptied before the banner requests below, which enter their slots again; clearing later would
  // lose the slots the scene has to wait for.
  _loaded_list.clear();
  engine::SceneObject* vote_label = _vote_ranking_text ? _vote_ranking_text->gameObject() : nullptr;
  if (_btn_vote_ranking) _btn_vote_ranking->SetActive(_check.announce_vote);
  if (vote_label) vote_label->SetActive(_check.announce_vote);
  // Without a label the text already on the object stays, even though the button is shown.
  if (_check.announce_vote && !_check.vote_label.empty() && _vote_ranking_text)
    _vote_ranking_text->SetText(_check.vote_label);
  RequestBanner(1, MonthlyBannerPath(_check.this_month));
  // An empty name requests nothing and enters no slot, so the scene does not wait for a banner
  // that will not come.
  if (!_check.event_banner.empty()) RequestBanner(3, "banner/ranking/event/" + _check.event_banner);
  // Any type other than SP, including the default 0, shows the plain event picture.
  ShowShipped(_event_img.get(), _check.event_type == SP ? "Texture/Ranking/ranking_sp"
                                                        : "Texture/Ranking/ranking_event");
  SetupPages();
}

void RankingSelectManager::RequestBanner(int32_t slot, const std::string& path) {
  // The slot is entered as not loaded before the request goes out. IsStartSceneOK therefore waits
  // for it, and a callback that runs at once still finds its entry and can set it to true.
  _loaded_list.emplace(slot, false);
  engine::ObjRef<RankingSelectManager> self(this);
  // The data loader keeps the picture in memory under its URL; no file is named after it.
  DataLoaderMgr::GetInstance()->requestLoad(
      DataLoaderMgr::IMG, Common::GetDataServerURL(path, "cmn/"), slot,
      [self](bool ok, int32_t, const std::string&, const std::any& loaded, const std::any& param) {
        const auto* texture = std::any_cast<std::shared_ptr<engine::Texture>>(&loaded);
        // The slot number travels through the loader as the request's parameter. The pointer form
        // of any_cast gives null on a type mismatch instead of throwing, hence the test below.
        const auto* slot_no = std::any_cast<int32_t>(&param);
        if (!self || !slot_no) return;
        // A banner the server lacks leaves its place empty; the hub goes on without it.
        if (!ok && std::any_cast<DataLoaderMgr::NotFound>(&loaded)) {
          self->_loaded_list[*slot_no] = true;
          return;
        }
        // A failure waits on the loader's retry panel, which calls again once it loads.
        if (!ok || !texture || !*texture) return;
        self->_banner_data[*slot_no] = *texture;
        engine::SceneObject* targets[] = {self->_banner_img1.get(), self->_banner_img2.get(),
                                          self->_banner_img3.get()};
        // Slots count from 1 and the array from 0: slot 3 goes to targets[2], which is
        // _banner_img3.
        if (*slot_no >= 1 && *slot_no <= 3) ShowTexture(targets[*slot_no - 1], *texture);
        // Marked only after the picture is set, so the scene does not start with the banner still
        // blank.
        self->_loaded_list[*slot_no] = true;
      },
      true);
}

void RankingSelectManager::SetupPages() {
  engine::SceneObject* root = gameObject();
  engine::SceneObject* camera = Common::GetFindGameObj_formPath(root, "ScrollerObj/Scroll Camera");
  auto* scroll = camera ? camera->GetComponent<ScrollControl>() : nullptr;
  _scroll_control = engine::ObjRef<ScrollControl>(scroll);
  if (scroll) {
    std::vector<ButtonAction*> arrows;
    for (const char* path : {"Interface/Csr/Csr_L/arrow", "Interface/Csr/Csr_R/arrow"}) {
      engine::SceneObject* arrow = Common::GetFindGameObj_formPath(camera, path);
      // A missing arrow is entered as null to keep left at index 0 and right at index 1; the pair
      // is registered only when both are there.
      arrows.push_back(arrow ? arrow->GetComponent<ButtonAction>() : nullptr);
    }
    if (arrows[0] && arrows[1]) scroll->RegButton(arrows);
  }
  engine::SceneObject* pages = Common::GetFindGameObj_formPath(root, "PageList");
  if (!pages) return;
  for (engine::SceneObject* page : pages->children()) {
    // The closed team battle page is hidden and also kept out of the scroll list. It takes up no
    // index, so the next page added becomes index 0.
    if (!_check.open_team_btl && page->name() == "Page1") {
      page->SetActive(false);
      continue;
    }
    if (scroll) scroll->AddWithPosition(page, false, true, false);
  }
  // Must follow the loop, because index 0 means the first page that was actually added.
  if (scroll) scroll->ListMoveIndex(0, 0.0f);
}

bool RankingSelectManager::IsStartSceneOK() {
  if (!GameLib::GameMgr::GetInstance()->IsFinishInitMenu()) return false;
  if (!GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(LOAD_KEY)) return false;
  // Has to come before the banner loop: until the answer arrives _loaded_list is empty, and an
  // empty list would pass as ready.
  if (!_http_loader->IsCmpAll()) return false;
  // One open slot holds the scene back: with slot 1 true and slot 3 false the answer is still no.
  for (const auto& [slot, loaded] : _loaded_list)
    if (!loaded) return false;
  return true;
}

void RankingSelectManager::StartScene() {
  SetupBG();
}

void RankingSelectManager::DestoryScene() {
  CommonManager::DestoryScene();
  // Uses the same key as LoadBGAsset in InitScene, so the two must change together.
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(LOAD_KEY, false);
}

void RankingSelectManager::ReadProperties(const engine::PropertyReader& reader) {
  CommonManager::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _banner_img1, _banner_img2, _banner_img3, _event_img, _event_off,
                   _event_on, _btn_vote_ranking, _vote_ranking_text);
}

void RegisterRankingSelectScene() {
  RegisterLayoutScene<RankingSelectManager>(RankingSelectManager::SCENE_NAME,
                                            RankingSelectManager::LAYOUT_TEMPLATE,
                                            "RankingSelectManager");
}

}  // namespace Ranking

PITCH_REGISTER_COMPONENT_AS(Ranking::RankingSelectManager, RankingSelectManager)
