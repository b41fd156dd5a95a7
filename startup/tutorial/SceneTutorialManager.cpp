/*
 * Finds out whether a scene has a tutorial the user has not seen, downloads its text and runs it.
 * Initialize must come first, as it builds the table that every check reads. Show then leaves the
 * due scene and number in _sceneName and _scene_num, and the download fills _tutorialString and
 * sets _isLoadEnd. After that StartSceneTutorial creates the tutorial object, and
 * UpdateSceneTutorial is called until it returns true, when it has recorded the number and removed
 * the object.
 */
#include "startup/tutorial/SceneTutorialManager.h"

#include <any>

#include "assets/load/DataLoaderMgr.h"
#include "core/game/GameMgr.h"
#include "data/charascreen/CharaScreenState.h"
#include "data/user/UserData.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "net/cipher/TextUtil.h"
#include "startup/tutorial/TutorialMain.h"

namespace {

constexpr std::string_view kMidstream = "_midstream";
constexpr const char* kOwnerLv = "owner_lv";

std::optional<int32_t> ReadInt(const Value* v) {
  if (!v) return std::nullopt;
  if (v->IsInteger()) return v->AsInt32();
  if (v->IsText()) return NumberText::ParseInt32(v->AsText());
  return std::nullopt;
}

std::string NumKey(int32_t k) {
  return "num_" + std::to_string(k);
}

}  // namespace

// Rows are read by their keys "0", "1" and so on, and neighbouring rows of one scene form a group.
// Two rows for "shop" with numbers 1 and 3 give num_0 = 1 and num_1 = 3. If a scene comes back
// after another one, its new group replaces the earlier entry.
SceneTutorialManager::SceneTable SceneTutorialManager::BuildTable(const Dict& rows) {
  SceneTable table;
  std::string previous;
  int32_t counter = 0;
  std::map<std::string, int32_t> group;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Value* row_value = rows.Find(std::to_string(i));
    const Dict* row = row_value ? row_value->TryGetDict() : nullptr;
    const Value* scene_value = row ? row->Find("scene") : nullptr;
    const std::optional<int32_t> num = row ? ReadInt(row->Find("num")) : std::nullopt;
    if (!scene_value || !scene_value->IsText() || !num) {
      engine::LogError("SceneTutorialManager: setting row " + std::to_string(i) +
                       " lacks its scene or number; the list ends there");
      break;
    }
    const std::string scene(scene_value->AsText());
    if (previous.empty() || previous == scene) {
      group[NumKey(counter++)] = *num;
    } else {
      group = {{NumKey(0), *num}};
      counter = 1;
    }
    // Held once per group: a later row's level replaces an earlier one, and a row without a level
    // keeps it.
    if (const auto owner_lv = ReadInt(row->Find(kOwnerLv))) group[kOwnerLv] = *owner_lv;
    table[scene] = group;
    previous = scene;
  }
  return table;
}

// A missing or unreadable setting still gives an empty table and sets _isLoadEnd, so the game goes
// on with no tutorials due.
void SceneTutorialManager::Initialize() {
  const std::string path = Common::GetLocalInstallFilePath(kSettingFile);
  _dataList = Dict();
  if (!engine::Files::Exists(path)) {
    engine::LogWarning(std::string("SceneTutorialManager: no ") + kSettingFile +
                       " installed; no scene has a tutorial");
  } else if (auto rows = Common::JsonData2DictionaryEx(TextUtil::LoadTextFile(path))) {
    _dataList = std::move(*rows);
  } else {
    engine::LogError(std::string("SceneTutorialManager: ") + kSettingFile + " is not JSON");
  }
  _sceneList = BuildTable(_dataList);
  _isLoadEnd = true;
  _tutorialString.clear();
}

// Returns the first listed number above the one already seen. With 1 and 3 listed, seen 1 gives 3,
// and seen 3 runs out of keys and gives nullopt.
std::optional<int32_t> SceneTutorialManager::FindDue(const SceneTable& table,
                                                     std::string_view scene_name) {
  const auto entry = table.find(scene_name);
  if (entry == table.end()) return std::nullopt;
  const int32_t seen = GameLib::GameMgr::GetInstance()->GetTutorialSceneNum(scene_name);
  for (int32_t k = 0;; ++k) {
    const auto num = entry->second.find(NumKey(k));
    if (num == entry->second.end()) return std::nullopt;
    if (seen < num->second) return num->second;
  }
}

// Unlike the const queries below, this stores the scene and number that loading and recording use
// later. When nothing is due the earlier values stay.
bool SceneTutorialManager::CheckSceneHaveTutorial(std::string_view scene_name) {
  const std::optional<int32_t> due = _sceneList ? FindDue(*_sceneList, scene_name) : std::nullopt;
  _isHaveTutorial = due.has_value();
  if (!due) return false;
  _sceneName = std::string(scene_name);
  _scene_num = *due;
  return true;
}

bool SceneTutorialManager::IsSceneHaveTutorial_fromSceneName(std::string_view scene_name) const {
  return _sceneList && FindDue(*_sceneList, scene_name).has_value();
}

// Both names are asked only when the newer one is given: "ownerroom_v5" needs "ownerroom" to be
// due too, while "ownerroom" is asked alone.
bool SceneTutorialManager::IsSceneAndOlderHaveTutorial_fromSceneName(
    std::string_view scene_name) const {
  const Names names = Alias(scene_name, false);
  if (names.check != scene_name || names.older.empty())
    return IsSceneHaveTutorial_fromSceneName(scene_name);
  return IsSceneHaveTutorial_fromSceneName(names.older) &&
         IsSceneHaveTutorial_fromSceneName(scene_name);
}

// A scene missing from the table fails the term; one without an owner level always meets it.
bool SceneTutorialManager::CheckTutorialTerm(std::string_view scene_name) const {
  if (!_sceneList) return false;
  const auto entry = _sceneList->find(scene_name);
  if (entry == _sceneList->end()) return false;
  const auto owner_lv = entry->second.find(kOwnerLv);
  return owner_lv == entry->second.end() || UserData::GetOwnerLv() >= owner_lv->second;
}

SceneTutorialManager::Names SceneTutorialManager::Alias(std::string_view scene_name, bool loaded) {
  struct Row {
    std::string_view given, check, older;
  };
  static constexpr Row kRows[] = {
      {"scout_result_0505", "scout_result_0505_v5", "scout_result_0505"},
      {"scout_result_0505_v5", "scout_result_0505_v5", "scout_result_0505"},
      {"ownerroom", "ownerroom_v5", "ownerroom"},
      {"ownerroom_v5", "ownerroom_v5", "ownerroom"},
      {"scout_ver5", "scout_ver5", "scout"},
  };
  for (const Row& row : kRows)
    if (row.given == scene_name) return {std::string(row.check), std::string(row.older)};
  // Only for the active scene's name: with a character chosen, the list scene counts as "chara".
  if (loaded && scene_name.find("chara_list") != std::string_view::npos && StdChara::_man_id != -1)
    return {"chara", ""};
  return {std::string(scene_name), ""};
}

// The flags are lowered before the checks, so a scene with nothing due cannot leave _updateFlg set
// from an earlier tutorial.
bool SceneTutorialManager::Show(Names names, bool midstream) {
  if (midstream) {
    names.check += kMidstream;
    if (!names.older.empty()) names.older += kMidstream;
  }
  if (!_sceneList) return false;
  _updateFlg = false;
  if (midstream) _midStreamFlg = false;
  // The older name is checked first because each successful check overwrites _sceneName and
  // _scene_num; the load needs those of names.check.
  if (!names.older.empty() && !CheckSceneHaveTutorial(names.older)) return false;
  if (!CheckSceneHaveTutorial(names.check)) return false;
  _updateFlg = true;
  if (midstream) _midStreamFlg = true;
  LoadTutorialFile(names.check);
  return true;
}

bool SceneTutorialManager::ShowSceneTutorial() {
  return Show(Alias(engine::ActiveSceneName(), true), false);
}

bool SceneTutorialManager::ShowSceneTutorial(std::string_view scene_name) {
  return Show(Alias(scene_name, false), false);
}

bool SceneTutorialManager::ShowSceneTutorialMidstream() {
  return Show(Alias(engine::ActiveSceneName(), false), true);
}

// Scene "shop" with number 3 asks for "tutorial/shop_3".
void SceneTutorialManager::LoadTutorialFile(std::string_view scene_name) {
  const std::string url = Common::GetTargetDataServerURL("tutorial/" + std::string(scene_name) +
                                                         "_" + std::to_string(_scene_num));
  // Lowered before the request, so that an answer arriving at once is not undone.
  _isLoadEnd = false;
  DataLoaderMgr::GetInstance()->requestLoad(
      DataLoaderMgr::TEXT, url, std::any(std::string(scene_name)),
      [](bool success, int32_t, const std::string&, const std::any& loaded, const std::any&) {
        // The pointer form of any_cast gives null for another type, which then counts as a failed
        // load.
        const auto* text = std::any_cast<std::string>(&loaded);
        SceneTutorialManager::GetInstance()->onEndLoad(success && text, text ? *text : "");
      },
      true, "");
}

void SceneTutorialManager::onEndLoad(bool success, const std::string& text) {
  if (!success) return;  // the data loader's retry panel takes it from here
  _tutorialString = text;
  _isLoadEnd = true;
}

// Call it once _isLoadEnd is set, since it hands over _tutorialString as it stands. If the
// template or its TutorialMain is missing, nothing is kept and UpdateSceneTutorial goes on
// returning false.
void SceneTutorialManager::StartSceneTutorial() {
  engine::SceneObject* obj = engine::Instantiate(kMainTemplate);
  TutorialMain* main = obj ? obj->GetComponent<TutorialMain>() : nullptr;
  if (!main) {
    engine::LogError(std::string("SceneTutorialManager: cannot start ") + kMainTemplate);
    if (obj) engine::Destroy(obj);
    return;
  }
  _tutorialMainObj = obj;
  _tutorialMain = main;
  main->SetData(_tutorialString);
  UpdateSceneTutorial();
}

// True only on the call in which the tutorial finishes; with none running it is false.
bool SceneTutorialManager::UpdateSceneTutorial() {
  if (!_tutorialMain || !_tutorialMain->UpdateTutorial()) return false;
  const std::string loaded = _sceneName.empty() ? engine::ActiveSceneName() : _sceneName;
  const Names names = Alias(loaded, false);
  if (_updateFlg) {
    const auto mgr = GameLib::GameMgr::GetInstance();
    // The number is recorded only if the owner level is reached; otherwise the tutorial stays due.
    if (CheckTutorialTerm(names.check)) mgr->SetTutorialSceneNum(names.check, _scene_num);
    if (!names.older.empty() && CheckTutorialTerm(names.older))
      mgr->SetTutorialSceneNum(names.older, _scene_num);
  }
  if (_tutorialMainObj) engine::Destroy(_tutorialMainObj.get());
  // Both references are dropped, so the next call does not update the finished tutorial again.
  _tutorialMainObj = nullptr;
  _tutorialMain = nullptr;
  return true;
}

void SceneTutorialManager::SetIsTutorialStop(bool stop) {
  if (_tutorialMain) _tutorialMain->SetIsTutorialStop(stop);
}
