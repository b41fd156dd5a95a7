#pragma once

// The scene "players_book": every player heroine the server lists, 21 to a page in reading
// order, four page buttons to a group; the heroines the user owns are lit, the others carry
// the not-owned overlay. The count text reads owned of listed.
//
// Layout "Prefabs/Players_book/PlayersbookManager": "_text_num", "_list" (the grid), "_page"
// (four page buttons), "_button_offset_up", "_button_offset_down", "_scroll" (what the detail
// view hides while it is open), "_detail" (the detail view). A cell is a copy of
// "Prefabs/Players_book/PlayersbookUnit". A tap on an owned heroine, or a heroine put in
// `StdChara::_playersbook_chara_id` before the scene loads, opens her detail.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "ui/scene/BgRequestSceneManager.h"

class ButtonAction;
class PlayersbookDetail;
class PlayersbookPage;
class PlayersbookUnit;
class ScrollControlList;
class TextUnit;
namespace GameLib {
class CharaMasterData;
}

class PlayersbookManager : public BgRequestSceneManager {
 public:
  static constexpr const char* SCENE_NAME = "players_book";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/Players_book/PlayersbookManager";
  static constexpr const char* UNIT_TEMPLATE = "Prefabs/Players_book/PlayersbookUnit";
  static constexpr const char* ASSET_KEY = "PlayersbookManager";
  static constexpr const char* REQUEST_KEY = "get_data";
  static constexpr const char* REQUEST_URL = "web/chara/get_chara_list.php";
  static constexpr int32_t PAGE_NUM = 21;
  static constexpr int32_t PAGE_OFFSET_NUM = 4;
  static constexpr int32_t BG_KEY_NUM = 5;
  using PageTable = std::map<int32_t, std::vector<int32_t>>;

  // The ids in order, PAGE_NUM to a page.
  static PageTable SplitPages(const std::vector<int32_t>& ids);
  // At least one page, also when nothing is listed.
  static int32_t PageMax(std::size_t listed);
  // The owned heroine after `id` (wrapping; the first for an id not in the list); -1 when the
  // list holds no other.
  static int32_t NextChara(const std::vector<int32_t>& owned, int32_t id);
  static int32_t BackChara(const std::vector<int32_t>& owned, int32_t id);
  // "(Total owned/listed)".
  static std::string CountText(std::size_t owned, std::size_t listed);

  PlayersbookManager() : BgRequestSceneManager(ASSET_KEY) {}
  void InitScene_Step2() override;
  void DestoryScene() override;

  int32_t GetNextChara(int32_t id) const { return NextChara(_chara_all_list, id); }
  int32_t GetBackChara(int32_t id) const { return BackChara(_chara_all_list, id); }
  void SetPage(int32_t page);
  void SetPageOffset(int32_t offset);
  int32_t GetPageIndex() const { return _page_index; }
  int32_t GetPageMax() const { return _page_max; }
  int32_t GetPageOffset() const { return _page_offset; }
  const std::vector<PlayersbookUnit*>& GetUnits() const { return _unit_list; }
  PlayersbookDetail* GetDetail() const { return _detail.get(); }
  // Shows or hides the grid under the detail view.
  void SetListActive(bool active);
  // A new background key; the assets of keys older than the newest BG_KEY_NUM are released.
  std::string GenerateAndRelease();

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::Routine GetDataCoroutine() override;
  engine::Routine LoadResourceCoroutine() override;
  engine::Routine LoadCharaIconCoroutine();
  void ParamInit() override;
  void SortCharaList();
  void UpdatePage();
  bool IsOwned(int32_t chara_id) const;

  engine::ObjRef<TextUnit> _text_num;
  engine::ObjRef<ScrollControlList> _list;
  std::vector<engine::ObjRef<PlayersbookPage>> _page;
  engine::ObjRef<ButtonAction> _button_offset_up;
  engine::ObjRef<ButtonAction> _button_offset_down;
  engine::ObjRef<engine::SceneObject> _scroll;
  engine::ObjRef<PlayersbookDetail> _detail;
  GameLib::AssetLoadKeyController _assetLoadKeyCtrl{BG_KEY_NUM};
  std::map<int32_t, std::shared_ptr<const GameLib::CharaMasterData>> _chara_data;
  PageTable _chara_page_list;
  std::vector<int32_t> _chara_all_list;
  std::vector<PlayersbookUnit*> _unit_list;
  int32_t _page_index = 0;
  int32_t _page_max = 1;
  int32_t _page_offset = 0;
};

void RegisterPlayersbookScene();
