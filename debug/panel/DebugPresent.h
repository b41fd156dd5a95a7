// The present panel: composes one present for the test account (a character in a costume and
// rarity, an item with a count, or a heroine item for one of the account's heroines), shows
// its preview and sends it; a second button asks the server to delete presents.
#pragma once

// The choices and presses are methods of their own so they run without the GUI pass; the pass
// draws them. "Send Presents" only shows with a preview, so an object that names nothing can
// never be sent. Lists are scroll views of rows of 50 units with a vertical bar 20 screen
// pixels wide; the scroll positions are screen pixels, as the arrows step them.
// Template properties: "x", "y", "labelText", "labelLabelWidth", "url".

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "debug/panel/DebugInputBase.h"

namespace ItemManager {
class ItemData;
}
class CharaAppearanceDataM;

class DebugPresent : public DebugCaptionPanel {
 public:
  DebugPresent() : DebugCaptionPanel(400) {}
  using ItemDict = std::map<int32_t, std::shared_ptr<const ItemManager::ItemData>>;
  static constexpr const char* kDeletePath = "web/test/debug_present_delete.php";
  static constexpr int32_t kObjectChara = 1;
  static constexpr int32_t kObjectItem = 2;
  static constexpr int32_t kObjectCharaItem = 7;
  // The rarity item that is a heroine item too.
  static constexpr int32_t kRarityItemId = 14;
  static constexpr int32_t kRarities[] = {2, 3, 4, 5, 6, 7, 14};

  void ReadProperties(const engine::PropertyReader& reader) override;
  void OnGUI() override;

  // The preview text; empty when the composition names nothing. For a character it first
  // forces a missing rarity to 2.
  std::string Preview();
  // The rarity buttons of a character preview by place (0 to 6): the value, or -1 for a place
  // left empty (above the game's top rarity). Empty without a preview of a known heroine.
  std::vector<int32_t> RarityButtons() const;

  // The presses.
  void ChooseObjectType(int32_t object_type);
  void ChooseItem(int32_t item_id);
  void ChooseChara(int32_t chara_id);
  void ChooseCard(int32_t chara_id);
  void ChooseCloth(const CharaAppearanceDataM& cloth);
  // The count field's text read back: a whole number, else 1.
  void SetCountText(const std::string& text);
  // The main list by `steps` rows of `scrol_spped` (negative up, stopping at 0).
  void ScrollMain(int steps);
  void SendPresents();
  void DeletePresents();

  // What the lists show.
  static ItemDict MainItems();
  static ItemDict CharaItems();
  static bool IsShownCloth(const CharaAppearanceDataM& cloth);

  std::string _url;
  int32_t _query_present_type = 0;
  int32_t _query_object_type = kObjectItem;
  std::string _query_object_id = "1";
  int32_t _query_object_num = 1;
  int32_t _query_object_extra = -1;
  float scrol_spped = 10.0f;
  float scrol_spped_sub = 10.0f;
  engine::Vec2 scrollViewVector_main;
  engine::Vec2 scrollViewVector_sub;

 private:
  std::string CharaPreview();
  void DrawPreview(float x, float y);
  void DrawMainList(float x, float y);
  void DrawSideList(float x, float y);
  // A scroll view at `view` (design units) on `scroll`, its content `content_width` wide and
  // `content_rows` rows high from the view's top-left, with a button of 250 x 50 at
  // (10, 50 k) of it for text k; `pressed` gets the row's index.
  template <class Press>
  void DrawRows(const engine::Rect& view, float content_width, size_t content_rows,
                engine::Vec2& scroll, const std::vector<std::string>& texts, Press pressed);
};
