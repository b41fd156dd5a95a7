// The game manager's shared services for scenes: the counted busy indicator and loading
// panel, the per-scene camera set-up and the title picture.

#include <charconv>
#include <vector>

#include "core/DisplayHooks.h"
#include "core/GameMgrUI.h"
#include "core/game/GameMgr.h"
#include "data/title/TitleDisplayDataM.h"
#include "data/user/UserData.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "foundation/common/TextUnitBase.h"
#include "foundation/time/TimeManager.h"
#include "net/cipher/TextUtil.h"
#include "net/codec/KstFile.h"

namespace GameLib {

namespace {

// A TextUnitBase takes precedence and a plain TextLabel is the fallback. A null object, or one
// with neither component, is passed over silently.
void SetLabel(engine::SceneObject* obj, const std::string& text) {
  if (!obj) return;
  if (auto* unit = obj->GetComponent<TextUnitBase>()) {
    unit->SetText(text, 0, 0);
  } else if (auto* label = obj->GetComponent<engine::TextLabel>()) {
    label->SetText(text);
  }
}

// a.b.c as a * 10000 + b * 100 + c; none unless three whole numbers.
std::optional<int64_t> VersionNumber(std::string_view version) {
  // For example 1.2.3 becomes 10203. Numbers compare in version order as long as the second and
  // third parts stay below 100.
  int64_t parts[3] = {0, 0, 0};
  const char* p = version.data();
  const char* end = p + version.size();
  for (int i = 0; i < 3; ++i) {
    const auto [next, ec] = std::from_chars(p, end, parts[i]);
    if (ec != std::errc()) return std::nullopt;
    p = next;
    // A dot must follow the first and second parts but not the third, so "1.2" fails here.
    if (i < 2) {
      if (p == end || *p != '.') return std::nullopt;
      ++p;
    }
  }
  // Text left over after the third number refuses the whole version, as in "1.2.3b".
  if (p != end) return std::nullopt;
  return parts[0] * 10000 + parts[1] * 100 + parts[2];
}

}  // namespace

void GameMgr::StartIndicatorPanel(float a_alpha) {
  if (!_isEnableIndicator) return;
  // Asked before CreateObj, because afterwards the panel exists either way and a new one could not
  // be told from a shown one.
  const bool existed = _ui->GetInstanceObject(PANEL_KEY_INDCATOR) != nullptr;
  // Called for a panel already on screen as well, so that each start is counted and can be paired
  // with an EndIndicatorPanel.
  engine::SceneObject* panel = _ui->CreateObj(PANEL_KEY_INDCATOR);
  // Only a panel made by this call takes the alpha; a shown one keeps its mask.
  if (existed || !panel || a_alpha == INDICATOR_MASK_ALPHA) return;
  engine::SceneObject* mask = Common::GetFindGameObj_formPath(panel, "Mask");
  if (auto* sprite = mask ? mask->GetComponent<engine::SpriteRenderer>() : nullptr)
    sprite->SetColor(engine::Color{0.0f, 0.0f, 0.0f, a_alpha});
}

// Does not look at _isEnableIndicator, so a panel shown before the indicator was disabled can
// still be released.
void GameMgr::EndIndicatorPanel() {
  _ui->ReleaseObj_fromKey(PANEL_KEY_INDCATOR);
}

// Works on the manager that IfCreated returns and does nothing when there is none, so callers need
// not hold one.
void GameMgr::ShowIndicator(bool on) {
  GameMgr* mgr = IfCreated();
  if (!mgr) return;
  if (on) {
    mgr->StartIndicatorPanel(INDICATOR_MASK_ALPHA);
  } else {
    mgr->EndIndicatorPanel();
  }
}

bool GameMgr::IsLoadingIndicator() const {
  return _ui->IsExistObj(PANEL_KEY_INDCATOR);
}

// The tips come last because setLoadingTips finds its label through the panel registered under the
// loading key. Every call draws a tip, also when the panel is already up.
void GameMgr::StartLoadingPanel() {
  _ui->SetPaddingSpaceForce(true);
  _ui->CreateObj(PANEL_KEY_LOADING);
  setLoadingTips();
}

void GameMgr::EndLoadingPanel() {
  _ui->ReleaseObj_fromKey(PANEL_KEY_LOADING);
  // With two starts outstanding, the first end leaves the panel in place and the forced padding
  // with it; the padding is dropped only once the panel is really gone.
  if (!_ui->IsExistObj(PANEL_KEY_LOADING)) _ui->SetPaddingSpaceForce(false);
}

void GameMgr::EndLoadingPanelForce() {
  _ui->ReleaseObj_fromKeyForce(PANEL_KEY_LOADING);
}

bool GameMgr::IsLoadingPanel() const {
  return _ui->IsExistObj(PANEL_KEY_LOADING);
}

void GameMgr::setLoadingTips() {
  engine::SceneObject* label =
      Common::GetFindGameObj(_ui->GetInstanceObject(PANEL_KEY_LOADING), "_dytext_tips");
  if (!label) return;
  // Tips come with colour markers.
  if (auto* mesh = label->GetComponent<engine::TextLabel>()) mesh->SetRichText(true);
  const UserData::TipsTable table = UserData::getTipsList();
  const Dict& tips = *table;
  // An empty table also keeps the random draw below from being asked for a range without ids.
  if (tips.empty()) {
    SetLabel(label, TextUtil::GetGameText(DEFAULT_LOADING_TIP, 2147483647, false));
    return;
  }
  const int32_t count = static_cast<int32_t>(tips.size());
  // The upper bound is count + 1 so that the last id can be drawn too: with 3 tips the call is
  // Range(1, 4), for ids 1 to 3.
  const int32_t n = engine::Random::Shared().Range(1, count + 1);
  // Tip ids need not be 1 to N: a draw without a tip leaves the label as it is.
  if (const Value* tip = tips.Find(std::to_string(n)))
    SetLabel(label, TextUtil::GetGameText(tip->ToText(), 2147483647, false));
}

// The main camera gets its utility, unit scale and view object first; then each listed camera is
// fitted. Without a main camera the fitting still runs and _ssp_view keeps its former value.
void GameMgr::SetupCamera() {
  if (engine::Camera* main = engine::Camera::main()) {
    _ui->AddCameraUtility(*main);
    main->gameObject()->SetLocalScale({1.0f, 1.0f, 1.0f});
    _ssp_view = DisplayHooks::Get().CreateSSPViewObj(*main->gameObject());
  }
  for (engine::Camera* camera : engine::Camera::AllCameras()) _ui->FitCamera(*camera);
}

// Picks the title picture for a time and version: a row with exactly this version wins at once,
// otherwise the row with the highest version not above it. With rows 1.0.0, 1.2.0 and 2.0.0,
// version 1.5.0 is 10500 and takes 1.2.0, which is 10200. An empty string means there is no
// picture to name, as when the file is missing or the version is malformed.
std::string GameMgr::GetNowTitleDisplayName(const DateTime& time, std::string_view version) const {
  const std::string path = Common::GetLocalInstallFilePath("db/title_display_data_m.dat");
  if (!engine::Files::Exists(path)) return {};
  int error = 0;
  const std::optional<Dict> table =
      KstFile::LoadLocalDBFile_toDicionary(path, Common::RESPONSE_ENCRYPT_STR(), error);
  const std::optional<int64_t> wanted = VersionNumber(version);
  if (!table || !wanted) return {};
  std::optional<std::string> chosen;
  int64_t best = -1;
  for (const auto& [row_key, row] : *table) {
    const Dict* fields = row.TryGetDict();
    if (!fields) continue;
    TitleDisplayDataM data;
    data.SetData_fromMetaObj(*fields);
    // The name and period are tested before the version, so a row outside its period cannot win
    // even by an exact match.
    if (data.GetName().empty() || !data.IsPeriod(time)) continue;
    if (data.GetVersion() == version) return "title/" + data.GetName();
    const std::optional<int64_t> number = VersionNumber(data.GetVersion());
    if (!number) return {};
    // best starts at -1 so that version 0.0.0, which is number 0, can still be chosen. The strict
    // comparison keeps the first of several rows with the same number.
    if (*number > best && *number <= *wanted) {
      best = *number;
      chosen = data.GetName();
    }
  }
  return chosen ? "title/" + *chosen : std::string();
}

}  // namespace GameLib
