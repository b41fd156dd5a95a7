#pragma once

// The medal exchange's goods row, exchange dialog and heroine detail.
//
// Row "Prefabs/MedalExchange/MedalExchangeRow" (pooled copies; each finds its parts below its
// object): "_case_not_empty/Icon", ".../chara_name_set/texts/_dytext_name" and
// "_dytext_furigana", "_case_not_empty/status" with "status1".."status4/_dytext_status" and
// "stamina_gage/_dytext_status", "_case_not_empty/btn_detail", "_dytext_status" (the cost),
// "_case_not_empty/use_item_icon", "_case_not_empty/btn_exchange", "status/PositionPanel",
// "_case_not_empty/rarity_icons" (letters "rarity_r" .. "rarity_nr"), "overlay" with
// "_dytext_caution", "icon_stop", "icon_lock", "_case_not_empty/_dytext_exchange_num".
// Dialog (component "MedalExchangeDialog"): "content_chara/icon/Icon", "title/text_title",
// "content_chara/chara_name_set", "content_chara/item_name_set", "title/_dytext_content", "btn",
// "kasumi_set/baloon2/text_serihu1". Detail (component "MedalExchangeDetail"): "NaviChara",
// "Close", "chara_name_set/_dytext_name", "_dytext_furigana", "_dytext_cloth",
// "SkillOne/_dytext_skill_name", "SkillOne/_dytext_skill_cost".

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/exchange/MedalExchangeItem.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/window/ConfirmBase.h"

class BackButtonInterfaceClass;
class ButtonAction;
class NaviChara;
class ObjectIcon;
class PositionPanel;
class SkillRarityEmblem;
class TextUnit;

namespace MedalExchange {

using GoodsFunc = std::function<void(const MedalExchangeItemDataM&)>;

class MedalExchangeRow : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/MedalExchange/MedalExchangeRow";

  void Init(const MedalExchangeDataM& period, const MedalExchangeItemContainer& entry,
            GoodsFunc open_dialog, GoodsFunc open_detail);

  // The heroine block's rarity letters are drawn by the scout's rarity icon, which lies above
  // the shop; the app installs it. Base: the letters stay as they are.
  static std::function<void(engine::SceneObject* rarity_icons, int32_t rarity)>& RarityIconHook();

  // The heroine block: aptitudes, rarity and parameters, shown and hidden together.
  struct RowCharaData {
    engine::ObjRef<PositionPanel> _position;
    engine::ObjRef<engine::SceneObject> _status_obj;
    engine::ObjRef<engine::SceneObject> _rarity;
    void SetActive(bool shown) const;
  };

 private:
  void FindObj();
  bool _found = false;
  RowCharaData _row_chara_data;
  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<TextUnit> _name;
  engine::ObjRef<TextUnit> _furigana;
  engine::ObjRef<TextUnit> _texts[5];
  engine::ObjRef<ButtonAction> _detail_btn;
  engine::ObjRef<TextUnit> _use_item_num;
  engine::ObjRef<engine::SpriteRenderer> _use_item_icon_sprite;
  engine::ObjRef<ButtonAction> _exchange_btn;
  engine::ObjRef<engine::SceneObject> _over_lay_obj;
  engine::ObjRef<TextUnit> _over_lay_text;
  engine::ObjRef<engine::SceneObject> _over_lay_stop;
  engine::ObjRef<engine::SceneObject> _over_lay_lock;
  engine::ObjRef<TextUnit> _exchange_num_text;
  std::string _exchange_num_text_default_str;
};

class MedalExchangeDialog : public ConfirmBase {
 public:
  void SetData(const MedalExchangeDataM& period, const MedalExchangeItemDataM& goods,
               GoodsFunc exe_buy);
  void Open() { On(); }
  ButtonAction* ExchangeButton() const { return _btn_exchange.get(); }
  const std::string& CountLine() const;

 private:
  void FindObj();
  bool _found = false;
  engine::ObjRef<engine::SpriteRenderer> _icon_obj;
  engine::ObjRef<TextUnit> _text_title;
  engine::ObjRef<TextUnit> _text_item_num;
  engine::ObjRef<ButtonAction> _btn_exchange;
  engine::ObjRef<engine::SceneObject> _chara_obj;
  engine::ObjRef<engine::SceneObject> _item_obj;
  engine::ObjRef<TextUnit> _text_serif;
  std::shared_ptr<const MedalExchangeItemDataM> _goods;
};

class MedalExchangeDetail : public engine::Component {
 public:
  void Open(const MedalExchangeItemDataM& goods);
  void Close();
  void OnDestroy() override;

 private:
  void FindObj();
  bool _found = false;
  engine::ObjRef<NaviChara> _navi;
  engine::ObjRef<ButtonAction> _btn_close;
  engine::ObjRef<TextUnit> _text_name;
  engine::ObjRef<TextUnit> _text_furigana;
  engine::ObjRef<TextUnit> _text_cloth;
  engine::ObjRef<TextUnit> _text_skill;
  engine::ObjRef<TextUnit> _text_skill_point;
  engine::ObjRef<SkillRarityEmblem> _skill_rarity_emblem;
  std::shared_ptr<BackButtonInterfaceClass> _backButtonInterfaceClass;
};

}  // namespace MedalExchange
