/*
 * Fills the goods rows, the exchange dialog and the heroine detail from exchange data and wires
 * their buttons. Each component looks up its parts by path once, at its first fill or opening, and
 * keeps them as references that may be empty, so an absent part is passed over. Row and dialog
 * first compute a plain view struct and then copy it onto the parts, which keeps the rules on what
 * is shown apart from the drawing. Control leaves through the caller's functions: a row hands its
 * goods to the dialog or the detail, and the dialog hands them to the purchase.
 */
#include "shop/exchange/MedalExchangeParts.h"

#include "core/game/GameMgr.h"
#include "data/chara/CharaKeys.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/item/ItemData.h"
#include "data/item/UserItemHolder.h"
#include "data/skill/SkillData.h"
#include "data/skill/SkillDataActive.h"
#include "display/icon/ObjectIcon.h"
#include "display/icon/ObjectIconKinds.h"
#include "display/sprite/DelaySprite.h"
#include "display/sprite/SpriteManager.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "navi/navi/NaviChara.h"
#include "shop/exchange/MedalExchangeViews.h"
#include "team/widget/PositionPanel.h"
#include "team/widget/SkillRarityEmblem.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"
#include "ui/window/DialogLayer.h"

namespace MedalExchange {

namespace {

constexpr const char* kIconSheet = "scout/scout_icon_Delay.png";
// The detail's texts draw at 6011 on the "front" layer.
constexpr int32_t kEmblemOrder = 6012;

// A null root, an unknown path and an object without the component all give null, and nothing is
// logged. The FindObj methods can therefore assign the result straight to their references.
template <class T>
T* ExchangePart(engine::SceneObject* root, const char* path) {
  engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  return obj ? obj->GetComponent<T>() : nullptr;
}

// An empty text is written too, which is how a reused row loses the text of its previous goods.
void Say(const engine::ObjRef<TextUnit>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// The button stores the opposite sense, so true here clears its invalid flag.
void Valid(const engine::ObjRef<ButtonAction>& button, bool valid) {
  if (button) button->_invalid_flg = !valid;
}

// The medal's item data gives an image id whose decimal text is the sprite's name in the sheet:
// image id 12 asks for sprite "12". For an unknown item the renderer keeps the sprite it has.
void MedalIcon(engine::SpriteRenderer* renderer, int32_t medal_item_id) {
  const auto item = ItemManager::GetItemData(medal_item_id);
  if (renderer && item)
    renderer->SetSprite(DelaySprite::GetSprite(kIconSheet, std::to_string(item->_image_id)));
}

// The goods' own picture, as its list row's icon shows it: a heroine's icon in the goods' pose
// and costume, else the item's icon (gold's fixed one).
std::shared_ptr<engine::Sprite> GoodsIcon(const GameLib::ObjectData& object) {
  // Heroines are handled first because their picture needs three keys, id, pose and costume, while
  // the other kinds go by one id.
  if (object._type == kGoodsChara)
    return SpriteManager::SetSprite_CharaIcon(object._id, object._chara_pose,
                                              object._chara_costume);
  // The goods' type is first converted to the icon's own kinds. A picture that is not an item's
  // gives null, which SetData hands to the renderer in place of the earlier picture.
  const ObjectIconKinds::IconPicture picture =
      ObjectIconKinds::PictureOf(ObjectIconKinds::ConvertObjectType(object._type), object._id);
  return picture.kind == ObjectIconKinds::IconPicture::Kind::Item
             ? SpriteManager::SetSprite_ItemIcon(picture.id)
             : nullptr;
}

}  // namespace

// --- row ---------------------------------------------------------------------------------------

std::function<void(engine::SceneObject*, int32_t)>& MedalExchangeRow::RarityIconHook() {
  // The local static is built at the first call, so the app can install the hook without depending
  // on the order in which static objects are set up. The one hook serves all rows; while it is
  // empty, Init skips it.
  static std::function<void(engine::SceneObject*, int32_t)> hook;
  return hook;
}

void MedalExchangeRow::RowCharaData::SetActive(bool shown) const {
  if (_position) _position->gameObject()->SetActive(shown);
  engine::SetShown(_rarity.get(), shown);
  engine::SetShown(_status_obj.get(), shown);
}

// Runs once per row, before anything is written to it. The found flag is set at the end even if
// parts are absent, so a path that failed is not tried again.
void MedalExchangeRow::FindObj() {
  engine::SceneObject* row = gameObject();
  engine::SceneObject* icon = row->Find("_case_not_empty/Icon");
  _icon = icon ? icon->GetComponent<ObjectIcon>() : nullptr;
  _name = ExchangePart<TextUnit>(row, "_case_not_empty/chara_name_set/texts/_dytext_name");
  _furigana = ExchangePart<TextUnit>(row, "_case_not_empty/chara_name_set/texts/_dytext_furigana");
  _row_chara_data._status_obj = row->Find("_case_not_empty/status");
  _row_chara_data._position =
      ExchangePart<PositionPanel>(row, "_case_not_empty/status/PositionPanel");
  _row_chara_data._rarity = row->Find("_case_not_empty/rarity_icons");
  // The order must match the view's _params: indices 0 to 3 go to status1 to status4 and index 4
  // to the stamina gauge. Init copies by index alone.
  const char* params[] = {"_case_not_empty/status/status1/_dytext_status",
                          "_case_not_empty/status/status2/_dytext_status",
                          "_case_not_empty/status/status3/_dytext_status",
                          "_case_not_empty/status/status4/_dytext_status",
                          "_case_not_empty/status/stamina_gage/_dytext_status"};
  for (int i = 0; i < 5; ++i) _texts[i] = ExchangePart<TextUnit>(row, params[i]);
  _detail_btn = ExchangePart<ButtonAction>(row, "_case_not_empty/btn_detail");
  _use_item_num = ExchangePart<TextUnit>(row, "_dytext_status");
  _use_item_icon_sprite =
      ExchangePart<engine::SpriteRenderer>(row, "_case_not_empty/use_item_icon");
  _exchange_btn = ExchangePart<ButtonAction>(row, "_case_not_empty/btn_exchange");
  _over_lay_obj = row->Find("overlay");
  if (_over_lay_obj) {
    _over_lay_text = ExchangePart<TextUnit>(_over_lay_obj.get(), "_dytext_caution");
    _over_lay_stop = _over_lay_obj->Find("icon_stop");
    _over_lay_lock = _over_lay_obj->Find("icon_lock");
  }
  _exchange_num_text = ExchangePart<TextUnit>(row, "_case_not_empty/_dytext_exchange_num");
  // The label's text is the template holding "#NUM#" and must be saved before Init overwrites it.
  // A reused row that read its label again would find the last filled text, with no placeholder
  // left to replace.
  if (_exchange_num_text) {
    _exchange_num_text->gameObject()->SetActive(false);
    _exchange_num_text_default_str = _exchange_num_text->_text;
  }
  _found = true;
}

// May run again on the same row with other goods. The entry's goods pointer must not be null, as
// it is dereferenced without a test; its object data may be.
void MedalExchangeRow::Init(const MedalExchangeDataM& period,
                            const MedalExchangeItemContainer& entry, GoodsFunc open_dialog,
                            GoodsFunc open_detail) {
  if (!_found) FindObj();
  // Comes after FindObj because the template for the remaining count is read from the row's own
  // label.
  const MedalExchangeRowView view = MedalExchangeRowView::Of(entry, _exchange_num_text_default_str);
  const MedalExchangeItemDataM& goods = *entry._medalExchangeItemDataM;
  Say(_use_item_num, view._cost);
  MedalIcon(_use_item_icon_sprite.get(), period.use_item_id);
  if (ObjectIcon* icon = _icon.get(); icon && goods._item_obj_data) {
    const GameLib::ObjectData& object = *goods._item_obj_data;
    icon->gameObject()->SetActive(true);
    // Packs a heroine's three keys into one number: id 12, pose 3, costume 4 gives 120000 + 300 +
    // 4 = 120304. Pose and costume must stay below 100, or their digits would run into the next
    // key.
    const int64_t id = object._type == kGoodsChara
                           ? object._id * 10000 + object._chara_pose * 100 + object._chara_costume
                           : object._id;
    icon->SetIconObject(object._type, id, ObjectIcon::SIZE::SIZE_76, ObjectIcon::FRAME::TOUCH);
    // For heroine goods _extra holds the rarity, the same value that the view uses for the letters
    // and the parameters.
    if (object._type == kGoodsChara) icon->SetRarity(object._extra);
  }
  Say(_name, view._name);
  Say(_furigana, view._furigana);
  if (_furigana) _furigana->gameObject()->SetActive(view._furigana_shown);
  _row_chara_data.SetActive(view._chara_block);
  // Aptitudes and letters are filled only for heroine goods. On other rows they keep their old
  // content, hidden by the call above, until the next heroine goods overwrite it.
  if (view._chara_block) {
    if (PositionPanel* panel = _row_chara_data._position.get()) panel->SetProper(view._proper, -1);
    if (_row_chara_data._rarity && RarityIconHook())
      RarityIconHook()(_row_chara_data._rarity.get(), view._rarity);
  }
  // Goods other than heroines give five zeros here, which go unseen because these texts lie below
  // the hidden status block.
  for (int i = 0; i < 5; ++i) Say(_texts[i], std::to_string(view._params[i]));
  if (_detail_btn) _detail_btn->gameObject()->SetActive(view._detail_shown);
  engine::SetShown(_over_lay_obj.get(), view._overlay);
  engine::SetShown(_over_lay_stop.get(), view._overlay_stop);
  engine::SetShown(_over_lay_lock.get(), view._overlay_lock);
  if (_over_lay_text) _over_lay_text->SetText2(view._overlay_text);
  if (_exchange_num_text) {
    _exchange_num_text->gameObject()->SetActive(view._remaining_shown);
    _exchange_num_text->SetText(view._remaining);
  }
  // Only the flag differs for goods that can't be exchanged. The action below is set either way,
  // so holding back the press is left to the button.
  Valid(_exchange_btn, view._exchange_valid);
  // The actions capture a copy of this pointer and not `entry`, a reference that is only sure to
  // last for this call. Filling the row again replaces both actions, so a press reports the goods
  // now shown.
  const auto row = entry._medalExchangeItemDataM;
  if (_exchange_btn)
    _exchange_btn->SetActionFunction([open_dialog, row] {
      if (open_dialog) open_dialog(*row);
    });
  if (_detail_btn)
    _detail_btn->SetActionFunction([open_detail, row] {
      if (open_detail) open_detail(*row);
    });
}

// --- dialog ------------------------------------------------------------------------------------

void MedalExchangeDialog::FindObj() {
  engine::SceneObject* root = gameObject();
  _icon_obj = ExchangePart<engine::SpriteRenderer>(root, "content_chara/icon/Icon");
  _text_title = ExchangePart<TextUnit>(root, "title/text_title");
  // The two name blocks are kept as whole objects. Both have a "_dytext_name" below them, so
  // SetData picks the block first and then searches inside it.
  _chara_obj = root->Find("content_chara/chara_name_set");
  _item_obj = root->Find("content_chara/item_name_set");
  _text_item_num = ExchangePart<TextUnit>(root, "title/_dytext_content");
  _btn_exchange = ExchangePart<ButtonAction>(root, "btn");
  _text_serif = ExchangePart<TextUnit>(root, "kasumi_set/baloon2/text_serihu1");
  _found = true;
}

// Returns a reference to the label's own text, which the next SetData changes. The static empty
// string gives callers something valid to refer to when there is no label.
const std::string& MedalExchangeDialog::CountLine() const {
  static const std::string kNone;
  return _text_item_num ? _text_item_num->_text : kNone;
}

// Only fills the dialog; Open shows it. The period names the medal, the goods give the price, and
// `exe_buy` runs when the exchange button is pressed.
void MedalExchangeDialog::SetData(const MedalExchangeDataM& period,
                                  const MedalExchangeItemDataM& goods, GoodsFunc exe_buy) {
  if (!_found) FindObj();
  // The holder's counts are keyed by the item id as text. The count is read once per fill, so
  // after it changes SetData must run again for the line and the button to follow.
  const int32_t held =
      UserItemHolder::GetInstance()->GetItemNum(std::to_string(period.use_item_id));
  const MedalExchangeDialogView view = MedalExchangeDialogView::Of(period, goods, held);
  if (engine::SpriteRenderer* icon = _icon_obj.get()) {
    icon->gameObject()->SetActive(true);
    icon->SetSprite(goods._item_obj_data ? GoodsIcon(*goods._item_obj_data) : nullptr);
    icon->gameObject()->SetLocalScale({0.8f, 0.8f, 1.0f});
  }
  // Exactly one of the two name blocks is shown, and only that one gets its texts below.
  engine::SetShown(_chara_obj.get(), view._chara_block);
  engine::SetShown(_item_obj.get(), !view._chara_block);
  engine::SceneObject* block = view._chara_block ? _chara_obj.get() : _item_obj.get();
  if (auto* name = block ? ExchangePart<TextUnit>(block, "_dytext_name") : nullptr)
    name->SetText(view._name);
  // The second line has another path in each block: the costume's name for a heroine, the item's
  // description otherwise.
  if (auto* detail = block ? ExchangePart<TextUnit>(
                                 block, view._chara_block ? "_dytext_cloth" : "_dytext_detail")
                           : nullptr)
    detail->SetText(view._detail);
  Say(_text_serif, MedalExchangeDialogView::QUESTION);
  Say(_text_title, view._title);
  if (_text_item_num) {
    _text_item_num->UseMarkup();  // the count after the exchange comes coloured
    _text_item_num->SetText(view._count_line);
  }
  Valid(_btn_exchange, view._exchange_valid);
  // The goods are copied, so the caller's reference need only last for this call. The button's
  // action shares the copy and keeps it alive by itself.
  _goods = std::make_shared<MedalExchangeItemDataM>(goods);
  if (_btn_exchange) {
    const auto row = _goods;
    _btn_exchange->SetActionFunction([exe_buy, row] {
      if (exe_buy) exe_buy(*row);
    });
  }
}

// --- heroine detail ----------------------------------------------------------------------------

void MedalExchangeDetail::FindObj() {
  engine::SceneObject* root = gameObject();
  _navi = ExchangePart<NaviChara>(root, "NaviChara");
  _btn_close = ExchangePart<ButtonAction>(root, "Close");
  _text_name = ExchangePart<TextUnit>(root, "chara_name_set/_dytext_name");
  _text_furigana = ExchangePart<TextUnit>(root, "chara_name_set/_dytext_furigana");
  _text_cloth = ExchangePart<TextUnit>(root, "chara_name_set/_dytext_cloth");
  _text_skill = ExchangePart<TextUnit>(root, "SkillOne/_dytext_skill_name");
  _text_skill_point = ExchangePart<TextUnit>(root, "SkillOne/_dytext_skill_cost");
  _skill_rarity_emblem = ExchangePart<SkillRarityEmblem>(root, "SkillOne/skill_rarity_emblem");
  // The emblem draws on the detail's own layer, above its back.
  if (SkillRarityEmblem* emblem = _skill_rarity_emblem.get())
    emblem->SetLayer(engine::Layers::LayerToName(root->layer()), "front", kEmblemOrder);
  // The action outlives this call, so it captures a reference that can be tested at the press
  // instead of a bare `this`.
  engine::ObjRef<MedalExchangeDetail> self(this);
  if (_btn_close)
    _btn_close->SetActionFunction([self] {
      // The close button goes through the back-key entry made in Open, so button and key share one
      // way to Close. With no entry, a press does nothing.
      if (self && self->_backButtonInterfaceClass)
        self->_backButtonInterfaceClass->BackButtonFunc();
    });
  _found = true;
}

void MedalExchangeDetail::Open(const MedalExchangeItemDataM& goods) {
  if (!_found) FindObj();
  const GameLib::ObjectData* object = goods._item_obj_data.get();
  // Goods without object data leave the detail as it was, neither filled nor shown.
  if (!object) return;
  if (NaviChara* navi = _navi.get())
    navi->SetChara(object->_id, object->_chara_pose, object->_chara_costume,
                   static_cast<int32_t>(StdChara::FACE::BASIC), false, false);
  const auto master = object->_chara_data;
  Say(_text_name, master ? master->_name.value_or("") : "");
  Say(_text_furigana, master ? master->_furigana.value_or("") : "");
  // From here each lookup feeds the next: pose and costume give the appearance row, that row the
  // skill, and the skill its active data. If the appearance row is absent, costume and skill name
  // stay empty, the cost reads "N/A" and the emblem is hidden.
  const auto costume = GameLib::GameMgr::GetAppearanceData(
      object->_id, StdChara::CharaFormat(object->_chara_pose, object->_chara_costume));
  Say(_text_cloth, costume ? costume->_name : "");
  const auto skill = costume ? GameLib::GameMgr::GetSkillData(costume->_skill_id) : nullptr;
  Say(_text_skill, skill ? skill->_skill_name : "");
  const SkillDataActive* active = skill ? skill->ActiveData() : nullptr;
  Say(_text_skill_point, active ? active->GetCostStr() : "N/A");
  if (SkillRarityEmblem* emblem = _skill_rarity_emblem.get()) {
    emblem->gameObject()->SetActive(skill != nullptr);
    if (skill) emblem->SetType(skill, true, SkillRarityEmblem::ICON_TYPE::SMALL);
  }
  // Shown only after all parts are filled, so the previous heroine is not seen.
  gameObject()->SetActive(true);
  DialogLayer::Raise(gameObject());
  engine::ObjRef<MedalExchangeDetail> self(this);
  _backButtonInterfaceClass = BackButtonInterfaceClass::Create({this, "Close", [self] {
                                                                  if (self) self->Close();
                                                                }});
}

// Gives up the back-key entry before hiding the object. The reset makes a second call skip the
// removal.
void MedalExchangeDetail::Close() {
  if (_backButtonInterfaceClass)
    BackButtonInterfaceClass::RemoveInterfaceClass(_backButtonInterfaceClass);
  _backButtonInterfaceClass.reset();
  gameObject()->SetActive(false);
}

// Covers a detail destroyed while still open, whose back-key entry would otherwise stay
// registered. After a Close there is nothing left to remove.
void MedalExchangeDetail::OnDestroy() {
  if (_backButtonInterfaceClass)
    BackButtonInterfaceClass::RemoveInterfaceClass(_backButtonInterfaceClass);
  _backButtonInterfaceClass.reset();
}

}  // namespace MedalExchange

// The second argument is the name without the namespace, the one under which the prefabs refer to
// the component. Keep it if a class is renamed.
PITCH_REGISTER_COMPONENT_AS(MedalExchange::MedalExchangeRow, MedalExchangeRow)
PITCH_REGISTER_COMPONENT_AS(MedalExchange::MedalExchangeDialog, MedalExchangeDialog)
PITCH_REGISTER_COMPONENT_AS(MedalExchange::MedalExchangeDetail, MedalExchangeDetail)
