// The viewer's two rows of small figures: built once the animation bundles are in, kept moving,
// and dressed in each load's faces and uniforms (the light-drawing row and the normal row).

#include <array>
#include <string>

#include "assets/install/InstallMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "debug/viewer/DebugCharaDownload.h"
#include "debug/viewer/DebugCharaManager.h"
#include "display/anim/SSPUnit.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "navi/league/LeagueCharaSd.h"

namespace {

using TYPE = League::LeagueCharaSd::ANIMATION_TYPE;
using Download = std::shared_ptr<DebugCharaManager::DownloadCls>;

// A bundle can hold several animations, so each is named by the pair; the first two rows take
// different animations from the same bundle.
struct FigureAnimation {
  const char* bundle;
  const char* name;
};
// Figure i plays row i; the check poses come first.
constexpr std::array<FigureAnimation, DebugCharaManager::kFiguresPerRow> kFigureAnimations{{
    {"ssp_player_kakunin1", "player_kakunin1"},
    {"ssp_player_kakunin1", "player_kakunin2"},
    {"ssp_player_run1", "player_run1"},
    {"ssp_player_jump1", "player_jump1"},
    {"ssp_player_jump2", "player_jump2"},
}};
// The distinct bundles behind the table above: five animations, four bundles. A bundle added to
// the table has to be added here too, as SetupRoutine loads just these before InitSDChara takes
// animations from them.
constexpr const char* kFigureBundles[] = {"ssp_player_jump1", "ssp_player_jump2",
                                          "ssp_player_run1", "ssp_player_kakunin1"};
// The viewer's figures face the other way.
constexpr engine::Vec3 kFigureScale{-1.0f, 1.0f, 1.0f};

void PlayFromStart(League::LeagueCharaSd& figure, TYPE slot) {
  figure.PlaySdChara(slot, 0, 0, -1, 0.0f);
}

// A missing download, name or picture ends as a null texture, so setSDchara can ask for pictures
// without checking first what arrived.
League::LeagueCharaSd::TexturePtr TextureOf(const Download& download, const char* name) {
  if (!download || !name) return nullptr;
  const std::shared_ptr<engine::Sprite> sprite = download->GetResource(name);
  return sprite ? sprite->texture() : nullptr;
}

}  // namespace

// Waits in order for the game to start, the install to end and the bundles to load, and only then
// builds the figures. Init stops this routine by its name before starting it again.
engine::Routine DebugCharaManager::SetupRoutine() {
  const auto game = GameLib::GameMgr::GetInstance();
  co_await engine::WaitUntil{[&game] { return game->IsStartupGame(); }};
  co_await engine::WaitUntil{[] { return GameLib::InstallMgr::GetInstance()->IsEndInstall(); }};
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  for (const char* bundle : kFigureBundles) assets->StartLoadAsset_Ssp(this, bundle, ASSET_CTRL_KEY);
  // The bundles were all requested under one key, so this single wait covers the four of them.
  co_await engine::WaitUntil{[&assets] { return assets->IsEndLoadAsset(ASSET_CTRL_KEY); }};
  InitSDChara();
  _isInitEnd = true;
}

// Starts at index 1, so the first figure of each row keeps its state. InitSDChara shows a figure
// again when it builds it.
void DebugCharaManager::hideObject() {
  for (auto* row : {&_sd_chara_list, &_sd_chara_list2})
    for (size_t i = 1; i < row->size(); ++i)
      if ((*row)[i]) (*row)[i]->SetActive(false);
}

// Appends one entry per usable figure to the row's list without clearing it, so the lists must be
// empty on entry; Init calls ReleaseSDChara before it starts the routine that leads here.
void DebugCharaManager::InitSDChara() {
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  const std::pair<std::vector<engine::ObjRef<engine::SceneObject>>*, std::vector<SSPObjectData>*>
      rows[] = {{&_sd_chara_list, &_sspObjDataList1}, {&_sd_chara_list2, &_sspObjDataList2}};
  for (const auto& [objects, list] : rows) {
    // Stops at the shorter of the template's row and the animation table, so a row with more than
    // five objects cannot index past the table.
    for (int32_t i = 0; i < kFiguresPerRow && i < static_cast<int32_t>(objects->size()); ++i) {
      engine::SceneObject* obj = (*objects)[static_cast<size_t>(i)].get();
      auto* figure = obj ? obj->GetComponent<League::LeagueCharaSd>() : nullptr;
      if (!figure) {
        engine::LogError("DebugCharaManager: figure " + std::to_string(i) + " has no figure part");
        continue;
      }
      obj->SetActive(true);
      if (engine::SceneObject* mark = Common::GetFindGameObj(obj, "captain_mark"))
        mark->SetActive(false);
      // The entry is added before its animation is looked up. If the lookup fails it stays in the
      // list with a null _ssp, which is why the loops over these lists test _ssp or _is_set.
      SSPObjectData& data = list->emplace_back();
      data._leagueCharaSd = figure;
      data._animeType = i % League::LeagueCharaSd::ANIMATION_NUM;
      const auto slot = static_cast<TYPE>(data._animeType);
      const FigureAnimation& animation = kFigureAnimations[static_cast<size_t>(i)];
      const engine::SceneObject* source = assets->Load2_ssp(animation.bundle, animation.name);
      if (!source) {
        engine::LogError(std::string("DebugCharaManager: no animation ") + animation.name +
                         " in " + animation.bundle);
        continue;
      }
      // The view object comes first because the animation is loaded onto it; the entry keeps a
      // reference so that ReleaseSDChara can destroy it later.
      data._parent = SSPUnit::CreateSSPViewObj(figure->GetCharaParent(slot));
      data._ssp = std::make_shared<SSPUnit>();
      data._ssp->LoadFile_fromResourceObj(source, false, data._parent.get());
      // No textures yet: setSDchara repeats this call with the downloaded ones once a load has
      // finished.
      figure->SetSdChara(data._ssp, nullptr, nullptr, nullptr, nullptr, {}, kFigureScale,
                         data._parent.get(), slot);
      PlayFromStart(*figure, slot);
      // Started and paused at once, the figure holds still until updateSDChara has counted its
      // wait and resumes it.
      figure->PauseSdChara(true, slot);
      figure->_pass_frame = 0;
      // Set last, since updateSDChara skips a figure until this flag is up.
      figure->_is_set = true;
    }
  }
}

// The animation is deleted before the view object it was loaded onto. Empty lists are fine, as on
// the first Init.
void DebugCharaManager::ReleaseSDChara() {
  for (auto* list : {&_sspObjDataList1, &_sspObjDataList2}) {
    for (SSPObjectData& data : *list) {
      if (data._ssp) data._ssp->Delete();
      if (data._parent) engine::Destroy(data._parent.get());
    }
    list->clear();
  }
}

void DebugCharaManager::updateSDChara() {
  // The same test opens setSDchara, so for an installed heroine the figures are neither dressed
  // nor moved on.
  if (GameLib::GameAssetMgr::IsCharaInstalled(GetCharaId())) return;
  for (auto* list : {&_sspObjDataList1, &_sspObjDataList2}) {
    for (SSPObjectData& data : *list) {
      League::LeagueCharaSd* figure = data._leagueCharaSd.get();
      if (!figure || !figure->_is_set) continue;
      const TYPE slot = figure->GetAnimationType();
      const bool playing = figure->CheckPlaySdChara(slot);
      const bool paused = figure->CheckPauseSdChara(slot);
      if (playing && !paused) continue;
      // Counts calls, not seconds. With a steady wait of 3 and a count starting at 0, three calls
      // raise the count and the fourth goes on to resume or restart.
      if (figure->_pass_frame < figure->GetRandomWaitFrame()) {
        ++figure->_pass_frame;
        continue;
      }
      // A paused animation continues where it stood, while one that has ended is played again from
      // its start.
      if (paused)
        figure->PauseSdChara(false, slot);
      else
        PlayFromStart(*figure, slot);
    }
  }
}

void DebugCharaManager::setSDCharaActive(bool flag) {
  for (auto* list : {&_sspObjDataList1, &_sspObjDataList2})
    for (SSPObjectData& data : *list)
      if (data._ssp) data._ssp->SetActive(flag);
}

void DebugCharaManager::setSDchara() {
  if (GameLib::GameAssetMgr::IsCharaInstalled(GetCharaId())) return;
  // Holds references to the viewer's own download pointers, so a Row is good only within this
  // call.
  struct Row {
    std::vector<SSPObjectData>* list;
    const Download& face;
    const Download& body;
    const char* face_name;
    const char* second_face;
  };
  // A load fills either the light pair or the normal pair, and ReleaseResource has emptied the
  // other. With light drawing on, _faceDLC and _bodyDLC are null and the second row is dressed
  // with null textures.
  const Row rows[] = {{&_sspObjDataList1, _faceLightDLC, _bodyLightDLC, "sd_face_00_mini", nullptr},
                      {&_sspObjDataList2, _faceDLC, _bodyDLC, "sd_face_00", "sd_face_01"}};
  for (const Row& row : rows) {
    const auto face = TextureOf(row.face, row.face_name);
    auto head = TextureOf(row.body, "uniform_02");
    // The uniform's own head picture wins, and the second face picture stands in for it. The light
    // row names no second face, so without uniform_02 its head stays null.
    if (!head) head = TextureOf(row.face, row.second_face);
    const auto body0 = TextureOf(row.body, "uniform_00");
    const auto body1 = TextureOf(row.body, "uniform_01");
    for (SSPObjectData& data : *row.list) {
      League::LeagueCharaSd* figure = data._leagueCharaSd.get();
      if (!figure || !data._ssp) continue;
      // Passes the same animation, scale, view object and slot as InitSDChara did; only the
      // textures differ.
      figure->SetSdChara(data._ssp, face, head, body0, body1, {}, kFigureScale, data._parent.get(),
                         static_cast<TYPE>(data._animeType));
    }
  }
}
