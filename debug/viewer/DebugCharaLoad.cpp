// The viewer's load: every file of one heroine costume fetched on its own, one error text for
// what failed, then the portrait, the icons, the cut-in and the town picture dressed from
// what arrived.

#include <cstdint>
#include <string>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/LocalData.h"
#include "data/charamaster/CharaDataM.h"
#include "data/user/UserData.h"
#include "debug/viewer/DebugCharaDownload.h"
#include "debug/viewer/DebugCharaManager.h"
#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "navi/navi/NaviChara.h"

namespace {

using Download = std::shared_ptr<DebugCharaManager::DownloadCls>;

// A null download counts as ended, otherwise the waits in loadCharaPosCos would hang on the face
// and body variants that were never started.
bool Ended(const Download& download) {
  return !download || download->IsDownloadEnd();
}
// A null download is no failure, so a variant that was not requested adds no line to the report.
bool Failed(const Download& download) {
  return download && download->IsError();
}

}  // namespace

// Every load begins at face 1. Stopping the routine by name first keeps two loads from filling the
// same members at once.
void DebugCharaManager::StartLoad() {
  _chara_face = 1;
  StopRoutine("loadCharaPosCos");
  StartRoutine(loadCharaPosCos(), "loadCharaPosCos");
}

void DebugCharaManager::ShowIcons(bool shown) {
  for (const engine::ObjRef<ObjectIcon>& icon : _icons)
    if (icon) icon->gameObject()->SetActive(shown);
}

// Also drops voices, because loadVoice loads them under the same key. It leaves each download
// pointer null, which Ended and Failed rely on to tell an unrequested file from a requested one.
void DebugCharaManager::ReleaseResource() {
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_CTRL_KEY_DEBUG_CHARA);
  for (Download* held :
       {&_charaCutinImgDLC, &_faceDLC, &_faceLightDLC, &_bodyDLC, &_bodyLightDLC}) {
    if (*held) (*held)->Release();
    held->reset();
  }
  // The sprite was made from the town download's texture, so it is let go before that download.
  _lumenTownSprite.reset();
  if (_lumenTownDLC) _lumenTownDLC->Release();
  _lumenTownDLC.reset();
}

void DebugCharaManager::setIcon() {
  struct Size {
    ObjectIcon::SIZE size;
    ObjectIcon::FRAME frame;
  };
  // Entry i belongs to icon i of the template's list, from the largest size down; the loop ends at
  // the shorter of the two.
  static constexpr Size kSizes[] = {{ObjectIcon::SIZE::SIZE_120, ObjectIcon::FRAME::NOT_TOUCH},
                                    {ObjectIcon::SIZE::SIZE_96, ObjectIcon::FRAME::NOT_TOUCH},
                                    {ObjectIcon::SIZE::SIZE_76, ObjectIcon::FRAME::NOT_TOUCH},
                                    {ObjectIcon::SIZE::SIZE_48, ObjectIcon::FRAME::NONE}};
  for (size_t i = 0; i < _icons.size() && i < std::size(kSizes); ++i)
    if (ObjectIcon* icon = _icons[i].get())
      icon->SetIcon(ObjectIcon::TYPE::CHARA_ICON, kSizes[i].size, GetCharaId(), GetPoseId(),
                    GetCostumeId(), kSizes[i].frame);
}

engine::Routine DebugCharaManager::loadCharaPosCos() {
  using GameLib::GameAssetMgr;
  // The numbers are read once, so the downloads of this load all belong to one costume even if the
  // fields are edited during the waits.
  const int32_t chara = GetCharaId();
  const int32_t pose = GetPoseId();
  const int32_t costume = GetCostumeId();
  std::string error;
  const auto game = GameLib::GameMgr::GetInstance();
  // Stays up until EndIndicatorPanel in the last line, so an early exit added to this routine
  // would have to end it as well.
  game->StartIndicatorPanel(0.5f);
  // Must come before the new downloads are stored, as it would release those too.
  ReleaseResource();

  auto start = [this, chara, pose, costume](std::string file) {
    return DownloadCls::Start(this, chara, costume, pose, std::move(file));
  };
  // The downloads up to the uniform are started without waiting in between, so they run side by
  // side. These first four are needed only inside the routine and are locals; the cut-in, faces
  // and uniforms are members because showCutin and setSDchara read them.
  const Download standing = start(GameAssetMgr::GetPath_chara(chara, pose, costume) + ".dat");
  const Download icon = start(GameAssetMgr::GetPath_chara_icon(chara, pose, costume) + ".dat");
  const Download voice1 = start(GameAssetMgr::GetPath_chara_voice(chara, 1));
  const Download voice3 = start(GameAssetMgr::GetPath_chara_voice3(chara, costume));
  // The builders are given the setting rather than reading it, so the setting never changes.
  const bool light = game->Loacl_data()._league_light_draw_mode;
  const std::shared_ptr<const CharaDataM> row = GameLib::GameMgr::GetCharaDataM(chara);
  _charaCutinImgDLC = start(GameAssetMgr::GetPath_chara_cutin(chara, pose, costume) + ".dat");
  (light ? _faceLightDLC : _faceDLC) =
      start(GameAssetMgr::GetPath_chara_league(chara, light) + ".dat");
  // Without a master row both body pointers stay null, so the later report adds no second body
  // line.
  if (row) {
    const std::string uniform = row->GetUniformId3(
        static_cast<int32_t>(UserData::GetLeagueSelectUnifromColorType()), false);
    (light ? _bodyLightDLC : _bodyDLC) =
        start(GameAssetMgr::GetPath_chara_uniform3(uniform, light) + ".dat");
  } else {
    // Without her master row there is no uniform to fetch.
    error += "Load Error:Body (no heroine master row)\n";
  }

  // Waits for these two alone, so the portrait and icon can go on to the asset manager while the
  // other files are still arriving.
  co_await engine::WaitUntil{[&standing, &icon] { return Ended(standing) && Ended(icon); }};
  // Both results are kept in locals because they are needed again at the very end, to decide
  // whether the portrait and the icons are set.
  const bool standing_failed = standing->IsError();
  const bool icon_failed = icon->IsError();
  if (standing_failed) error += "Load Error:Standing Sprite\n";
  if (icon_failed) error += "Load Error:Character Icon\n";
  // The standing picture and the icon are used through the game's asset manager.
  standing->Release();
  const auto assets = GameAssetMgr::GetInstance();
  if (!standing_failed)
    assets->StartLoadAsset_Chara_ToMemory(this, chara, pose, costume, ASSET_CTRL_KEY_DEBUG_CHARA);
  if (_navichara) _navichara->gameObject()->SetActive(!standing_failed);
  icon->Release();
  if (!icon_failed)
    assets->StartLoadAsset_CharaIcon(this, chara, pose, costume, ASSET_CTRL_KEY_DEBUG_CHARA);
  ShowIcons(!icon_failed);
  // The portrait and icon must be in memory before setNavichara and setIcon use them below.
  co_await engine::WaitUntil{
      [&assets] { return assets->IsEndLoadAsset(ASSET_CTRL_KEY_DEBUG_CHARA); }};

  // Lists both the light and the normal variants; the pair that was not requested is null and
  // counts as ended.
  co_await engine::WaitUntil{[this, &voice1, &voice3] {
    return Ended(_charaCutinImgDLC) && Ended(voice1) && Ended(voice3) && Ended(_faceDLC) &&
           Ended(_bodyDLC) && Ended(_faceLightDLC) && Ended(_bodyLightDLC);
  }};
  // The order here is the order in the report. If the icon and the third voice set fail, the text
  // gets "Load Error:Character Icon" from above and then "Load Error:Voice3".
  const std::pair<const Download*, const char*> reports[] = {
      {&_charaCutinImgDLC, "Load Error:Cut-In Image\n"},
      {&voice1, "Load Error:Voice1\n"},
      {&voice3, "Load Error:Voice3\n"},
      {&_faceDLC, "Load Error:face\n"},
      {&_bodyDLC, "Load Error:Body\n"},
      {&_faceLightDLC, "Load Error: face(light)\n"},
      {&_bodyLightDLC, "Load Error:Body(light)\n"}};
  for (const auto& [download, line] : reports)
    if (Failed(*download)) error += line;

  // Fetched on its own after the reports are gathered, so its line comes last in the text.
  _lumenTownDLC = DownloadWebCls::Start(this, GetLumentownWebDataPath(chara, pose, costume));
  co_await engine::WaitUntil{[this] { return _lumenTownDLC->IsDownloadEnd(); }};
  // Three outcomes: a failed fetch, a usable picture, or a fetch without error that still gave no
  // texture, which has its own line.
  if (_lumenTownDLC->IsError()) {
    error += "Load Error:lumentown\n";
  } else if (const std::shared_ptr<engine::Texture>& tex = _lumenTownDLC->GetTexture()) {
    _lumenTownSprite = engine::Sprite::FromTexture(tex, 100.0f);
    if (_lumenTownSp) _lumenTownSp->SetSprite(_lumenTownSprite);
    engine::LogInfo("tex size " + std::to_string(tex->width()) + " :" +
                    std::to_string(tex->height()));
  } else {
    error += "Load Error:lumentown tex is null\n";
  }

  // Published only now, so until this point LoadErrorText still returns the text of the previous
  // load.
  _load_error = error;
  if (_ErrorText) _ErrorText->SetActive(!error.empty());
  if (TextUnit* report = _page5ErrorText.get()) report->SetText(error.empty() ? "N/A" : error);

  // The figures are hidden while their textures are swapped and shown again one second later.
  setSDCharaActive(false);
  setSDchara();
  co_await engine::WaitSeconds{1.0f};
  setSDCharaActive(true);
  // Uses the face chosen at this moment, which a face button may have changed since StartLoad set
  // it to 1.
  if (!standing_failed) setNavichara(_chara_face);
  if (!icon_failed) setIcon();
  game->EndIndicatorPanel();
}
