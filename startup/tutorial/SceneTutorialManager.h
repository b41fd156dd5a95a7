// The scene tutorial overlays: whether a scene has an unseen tutorial, its page file, the page
// player over the scene and the seen number once it ends.
#pragma once

// The table comes from the install's "tutorial/setting_list": rows {"scene", "num",
// optional "owner_lv"}, keyed "0", "1", ... in file order. A scene's numbers rise in row order;
// the first above the user's seen number (the game manager's, -1 for none) is due. A newer
// scene ("ownerroom_v5", "scout_ver5", "scout_result_0505_v5") shows its tutorial only while
// its older scene's is unseen too, and the end records the number under both. A scene whose
// entry has "owner_lv" counts as seen only from that owner level on. The page file
// "tutorial/<scene>_<num>" comes from the asset server through the data loader; the player is
// the template "Prefabs/Tutorial/TutorialMain". Main thread only.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "foundation/record/Value.h"
#include "foundation/singleton/Singleton.h"

class TutorialMain;

class SceneTutorialManager : public Singleton<SceneTutorialManager> {
 public:
  enum class TERM_TYPE { OWNER_LEVEL = 0, MAX_NUM = 1 };
  static constexpr const char* kSettingFile = "tutorial/setting_list";
  static constexpr const char* kMainTemplate = "Prefabs/Tutorial/TutorialMain";
  using SceneTable = std::map<std::string, std::map<std::string, int32_t>, std::less<>>;

  // Reads the setting file; a missing or unreadable file gives an empty table (logged).
  void Initialize();
  bool isInitialized() const { return _sceneList.has_value(); }
  // Builds the table from the setting file's rows.
  static SceneTable BuildTable(const Dict& rows);

  bool CheckSceneHaveTutorial(std::string_view scene_name);
  bool IsSceneHaveTutorial_fromSceneName(std::string_view scene_name) const;
  bool IsSceneAndOlderHaveTutorial_fromSceneName(std::string_view scene_name) const;
  bool IsSceneHaveTutorial() const { return _isHaveTutorial; }
  bool CheckTutorialTerm(std::string_view scene_name) const;

  bool ShowSceneTutorial();
  bool ShowSceneTutorial(std::string_view scene_name);
  bool ShowSceneTutorialMidstream();
  void LoadTutorialFile(std::string_view scene_name);
  void onEndLoad(bool success, const std::string& text);
  bool IsTutorialFileLoadEnd() const { return _isLoadEnd; }
  void StartSceneTutorial();
  // True on the frame the tutorial ends.
  bool UpdateSceneTutorial();
  bool IsTutorialNow() const { return static_cast<bool>(_tutorialMainObj); }
  void SetIsTutorialStop(bool stop);

  const std::optional<SceneTable>& GetSceneList() const { return _sceneList; }
  const std::string& GetUpdateSceneName() const { return _sceneName; }
  int32_t GetUpdateSceneNum() const { return _scene_num; }
  void SetUpdateSceneName(std::string name) { _sceneName = std::move(name); }
  void SetUpdateSceneNum(int32_t num) { _scene_num = num; }
  bool GetUpdateFlg() const { return _updateFlg; }
  void SetUpdateFlg(bool flag) { _updateFlg = flag; }
  bool GetMidStreamFlg() const { return _midStreamFlg; }
  void SetMidStreamFlg(bool flag) { _midStreamFlg = flag; }
  const std::string& GetTutorialString() const { return _tutorialString; }
  TutorialMain* GetTutorialMain() const { return _tutorialMain.get(); }

 private:
  struct Names {
    std::string check;
    std::string older;  // empty: none
  };
  // The alias table; `loaded` marks the loaded scene's own search (the character list rule).
  static Names Alias(std::string_view scene_name, bool loaded);
  static std::optional<int32_t> FindDue(const SceneTable& table, std::string_view scene_name);
  bool Show(Names names, bool midstream);

  std::optional<SceneTable> _sceneList;
  std::string _tutorialString;
  bool _isLoadEnd = false;
  engine::ObjRef<engine::SceneObject> _tutorialMainObj;
  engine::ObjRef<TutorialMain> _tutorialMain;
  bool _isHaveTutorial = false;
  int32_t _scene_num = -1;
  bool _updateFlg = false;
  bool _midStreamFlg = false;
  std::string _sceneName;
  Dict _dataList;
};
