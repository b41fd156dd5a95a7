/*
 * Fills one carousel panel from its GachaData record. Init comes first and works at once: it finds
 * the layout's objects, picks a button group from the prices and the items held, and wires presses
 * to the manager's ExeBuy or to help pages. Reserve then starts a routine that loads the two
 * pictures and the object icons, and marks the panel as prepared at its end. The record is shared
 * with its other holders, and the free-draw flag in it is cleared here when no pass applies.
 */
#include "scout/menu/older/GachaUnit.h"

#include <algorithm>

#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/campaign/DurationPass.h"
#include "data/object/ObjectManager.h"
#include "data/user/UserData.h"
#include "data/user/UserInfo.h"
#include "display/DisplayServices.h"
#include "display/icon/ObjectIcon.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "scout/menu/ScoutHelp.h"
#include "scout/menu/ScoutPart.h"
#include "scout/menu/counter/GachaVer5ScoutPassObject.h"
#include "scout/menu/older/GachaBusyPanel.h"
#include "scout/menu/older/GachaData.h"
#include "scout/menu/older/GachaManager.h"
#include "ui/control/ButtonAction.h"

namespace Gacha {

namespace {

constexpr int32_t kNovaHeartId = 1;
constexpr const char* kGroups[] = {"button_type1", "button_type2", "button_type2-1"};

void SetText(TextUnit* text, const std::string& value) {
  if (text) text->SetText(value);
}

TextUnit* TextAt(engine::SceneObject* obj, std::string_view path) {
  return ScoutPart<TextUnit>(obj, path);
}

void ClearLimitText(engine::SceneObject* mark) {
  SetText(TextAt(mark, "_dytext_limit"), "");
}

// A null texture gives a null sprite, which is how a side without a picture is passed on to its
// renderer.
std::shared_ptr<engine::Sprite> WholeTexture(const std::shared_ptr<engine::Texture>& texture) {
  return texture ? engine::Sprite::FromTexture(texture) : nullptr;
}

std::optional<DateTime> ScoutPassEnd() {
  const auto pass = UserInfo::GetInstance()->ScoutPassInst();
  if (!pass) return std::nullopt;
  return pass->ScoutPassEndTime();
}

}  // namespace

engine::SceneObject* GachaUnit::Offset() const {
  return gameObject()->Find("right/offset");
}

// Chooses the layout by whether there is a multi draw and whether the second item is held. With no
// second item (-1), a multi price of 50 gives BUTTON_TWO, but a LUNE set whose multi draw is a
// single draw (_multi_num 1) gives BUTTON_ONE. With a second item, holding 3 gives BUTTON_TWO_ONE
// and holding 0 falls back to BUTTON_TWO, as if only the first item existed.
GachaUnit::BtnLocateType GachaUnit::LocateType(const GachaData& data, int64_t item2_held) {
  const bool multi = data._multi_price >= 1;
  if (data._need_item2_id == -1) {
    const bool lune_single =
        data._extra_type == static_cast<int32_t>(GachaData::EXTRA_TYPE::LUNE) &&
        data._multi_num <= 1;
    return multi && !lune_single ? BtnLocateType::BUTTON_TWO : BtnLocateType::BUTTON_ONE;
  }
  if (item2_held < 1) return multi ? BtnLocateType::BUTTON_TWO : BtnLocateType::BUTTON_ONE;
  return multi ? BtnLocateType::BUTTON_TWO_ONE : BtnLocateType::BUTTON_ONE_ONE;
}

// A path ending in a slash names a folder with no file, so it counts as no picture and is never
// requested.
bool GachaUnit::HasPicture(const std::string& path) {
  return !path.empty() && path.back() != '/';
}

std::string GachaUnit::PeriodText(const GachaData& data) {
  if (!data._disp_text.empty()) return data._disp_text;
  return "Until: " + TimeManager::DateTime2String(data._end_time, "M/d HH:mm");
}

std::shared_ptr<engine::Sprite> GachaUnit::ItemSprite(int32_t item_id) const {
  return _parent ? _parent->GetNeedItemSp(item_id) : nullptr;
}

void GachaUnit::SetPrice(ButtonAction* button, int32_t price,
                         const std::shared_ptr<engine::Sprite>& icon) {
  if (!button) return;
  SetText(TextAt(button->gameObject(), "nums"), std::to_string(price));
  if (auto* renderer = ScoutPart<engine::SpriteRenderer>(button->gameObject(), "icon")) {
    // Without an icon the renderer keeps the sprite it already has.
    if (icon) renderer->SetSprite(icon);
  }
}

void GachaUnit::Init(std::shared_ptr<GachaData> gacha_data, GachaManager* parent) {
  _gacha_data = std::move(gacha_data);
  _parent = parent;
  _img_data_list.clear();
  _is_reserved = false;
  engine::SceneObject* offset = Offset();
  _sprite_left = ScoutPart<engine::SpriteRenderer>(gameObject(), "left");
  _sprite_right = ScoutPart<engine::SpriteRenderer>(gameObject(), "right");
  _btn_box_reset = ScoutPart<ButtonAction>(offset, "btn_reset");
  _text_limit = TextAt(offset, "_dytext_limit");
  _num_left_single = TextAt(offset, "left_single");
  _num_left_multi = TextAt(offset, "left_multi");
  _obj_not_push_multi = offset ? offset->Find("not_push_multi") : nullptr;
  _icon_list.clear();
  if (engine::SceneObject* icons = offset ? offset->Find("icons") : nullptr) {
    for (engine::SceneObject* child : icons->children()) {
      if (auto* icon = child->GetComponent<ObjectIcon>()) _icon_list.emplace_back(icon);
    }
  }
  const GachaData& data = *_gacha_data;
  // This has to run before InitDetail and the multi button check below, since both use button
  // references it finds. With no needed item (-1) the groups are left as they are.
  if (data._need_item_id != -1) InitTypeBtn();
  InitDetail();
  engine::SetShown(_obj_not_push_multi.get(),
                   !_button_multi || !_button_multi->gameObject()->activeSelf());
  SetPeriodText();
  SetLeftNum();
}

void GachaUnit::InitTypeBtn() {
  const GachaData& data = *_gacha_data;
  // The item count is asked for only with a real id; -1 means there is no second item.
  const int64_t held2 =
      data._need_item2_id == -1
          ? 0
          : DisplayServices::Get().GetItemNum(std::to_string(data._need_item2_id));
  _btnType = LocateType(data, held2);
  engine::SceneObject* offset = Offset();
  if (!offset) return;
  // Hiding all groups first keeps a repeated Init from leaving the former layout visible beside
  // the new one.
  for (const char* name : kGroups) engine::SetShown(offset->Find(name), false);
  // BUTTON_ONE_ONE falls to the same group as BUTTON_TWO, because both need two buttons side by
  // side.
  const char* group_name = _btnType == BtnLocateType::BUTTON_ONE       ? kGroups[0]
                           : _btnType == BtnLocateType::BUTTON_TWO_ONE ? kGroups[2]
                                                                       : kGroups[1];
  engine::SceneObject* group = offset->Find(group_name);
  if (!group) {
    engine::LogError("GachaUnit: no button group \"" + std::string(group_name) + "\"");
    return;
  }
  engine::SetShown(group, true);
  const bool single = InitSingleBtn(group);
  // Cleared so that a layout without these buttons does not keep references from an earlier one.
  _button_multi = nullptr;
  _button_single2 = nullptr;
  switch (_btnType) {
    case BtnLocateType::BUTTON_ONE:
      break;
    case BtnLocateType::BUTTON_TWO:
      InitMulitBtn(group);
      break;
    case BtnLocateType::BUTTON_ONE_ONE:
      // In this layout the btn_10 slot holds the single draw paid with the second item, not a
      // multi draw.
      InitSingle2Btn(group, "btn_10", single);
      break;
    case BtnLocateType::BUTTON_TWO_ONE:
      InitMulitBtn(group);
      InitSingle2Btn(group, "btn_1_2", single);
      break;
  }
  engine::SetShown(offset->Find("disable"), !single);
  _button_detail = ScoutPart<ButtonAction>(group, "btn_detail");
  _button_detail2 = ScoutPart<ButtonAction>(group, "btn_scoutdetail");
}

// Returns whether the single draw is on offer, which also decides the second single button and the
// "disable" object. A negative limit means no limit; with a limit of 3, a count of 2 is still
// available and 3 is not. A price of 0 or less also makes it unavailable.
bool GachaUnit::InitSingleBtn(engine::SceneObject* group) {
  GachaData& data = *_gacha_data;
  _button_single = ScoutPart<ButtonAction>(group, "btn_1");
  _scout_pass_obj = group->Find("scPass30");
  _used_scout_pass_obj = group->Find("scPass30_used");
  const bool available =
      (data._single_limit_count < 0 || data._single_count < data._single_limit_count) &&
      data._single_price > 0;
  if (ButtonAction* button = _button_single.get()) {
    engine::SetShown(button, available);
    button->SetActionFunction([this] {
      if (_parent) _parent->ExeBuy(true, false);
    });
    SetPrice(button, data._single_price, ItemSprite(data._need_item_id));
  }
  // Pass marks apply only to sets paid with this item. The usable mark follows the free flag; the
  // used mark needs a pass that is still running and no free draw left. For other items both are
  // hidden and the flag is cleared in the shared record.
  if (data._need_item_id == kNovaHeartId) {
    const auto end = ScoutPassEnd();
    const bool running = end && TimeManager::GetNowDateTime() < *end;
    engine::SetShown(_scout_pass_obj.get(), data._is_free_single);
    engine::SetShown(_used_scout_pass_obj.get(), running && !data._is_free_single);
    // The texts stay blank until SetFreeScoutTimeLimit writes the remaining time.
    ClearLimitText(_scout_pass_obj.get());
    ClearLimitText(_used_scout_pass_obj.get());
  } else {
    engine::SetShown(_scout_pass_obj.get(), false);
    engine::SetShown(_used_scout_pass_obj.get(), false);
    data._is_free_single = false;
  }
  return available;
}

void GachaUnit::InitMulitBtn(engine::SceneObject* group) {
  const GachaData& data = *_gacha_data;
  _button_multi = ScoutPart<ButtonAction>(group, "btn_10");
  ButtonAction* button = _button_multi.get();
  if (!button) return;
  // The multi draw has its own limit and count, apart from the single draw's, so one button can
  // vanish while the other stays.
  const bool within_limit =
      data._multi_limit_count < 0 || data._multi_count < data._multi_limit_count;
  engine::SetShown(button, within_limit && data._multi_price > 0);
  button->SetActionFunction([this] {
    if (_parent) _parent->ExeBuy(true, true);
  });
  SetPrice(button, data._multi_price, ItemSprite(data._need_item_id));
  SetText(TextAt(button->gameObject(), "times"), std::to_string(data._multi_num));
}

// The shown argument is the first single draw's availability, so both single buttons come and go
// together whatever the second item's price.
void GachaUnit::InitSingle2Btn(engine::SceneObject* group, const char* name, bool shown) {
  const GachaData& data = *_gacha_data;
  _button_single2 = ScoutPart<ButtonAction>(group, name);
  ButtonAction* button = _button_single2.get();
  if (!button) return;
  engine::SetShown(button, shown);
  button->SetActionFunction([this] {
    if (_parent) _parent->ExeBuy(false, false);
  });
  SetPrice(button, data._single_price2, ItemSprite(data._need_item2_id));
}

// The user id and the record's token are added only on request; InitDetail does so for the remain
// page alone.
std::string GachaUnit::HelpQuery(const std::string& page, bool with_user) const {
  const GachaData& data = *_gacha_data;
  std::string query = "set_id=" + std::to_string(data._set_id);
  if (with_user) {
    query += "&u_id=" + std::to_string(UserData::GetUserId()) + "&butk=" + data._token;
  }
  return Common::AddURLGetQuery(page, query);
}

void GachaUnit::InitDetail() {
  ButtonAction* detail = _button_detail.get();
  if (!detail) return;
  const GachaData& data = *_gacha_data;
  ButtonAction* detail2 = _button_detail2.get();
  // The address is moved into the action, so a later press does not read the record.
  const auto wire = [](ButtonAction* button, std::string url) {
    if (!button) return;
    engine::SetShown(button, true);
    button->SetActionFunction([url = std::move(url)] { OpenScoutHelpPage(url); });
  };
  using Kind = GachaData::EXTRA_TYPE;
  const auto kind = static_cast<Kind>(data._extra_type);
  // These three kinds bring their own help address, and without one their detail button is hidden.
  // The two box kinds also get the reset button; AOKAWA gets its second button only if it has a
  // remain address. Other kinds use the common detail page.
  if (kind == Kind::AOKAWA || kind == Kind::LUMEN_TOWN || kind == Kind::LUNE) {
    const bool box = kind != Kind::AOKAWA;
    if (data._help_url.empty()) {
      engine::SetShown(detail, false);
      if (box) engine::SetShown(detail2, false);
    } else {
      wire(detail, HelpQuery(data._help_url, false));
      if (box || !data._remain_url.empty()) {
        wire(detail2, HelpQuery(data._remain_url, true));
      } else {
        engine::SetShown(detail2, false);
      }
    }
    if (box) {
      if (ButtonAction* reset = _btn_box_reset.get()) {
        engine::SetShown(reset, true);
        // The reset button stays visible when a reset is not allowed, but cannot be pressed.
        reset->SetActive(data._isEnableReset);
      }
    }
    return;
  }
  wire(detail, HelpQuery(kDetailPage, false));
}

void GachaUnit::SetPeriodText() {
  TextUnit* text = _text_limit.get();
  if (!text) return;
  const GachaData& data = *_gacha_data;
  // The record's font size belongs to its own display text; the generated period text keeps the
  // size already set.
  if (!data._disp_text.empty()) text->SetSize(data._disp_font_size);
  text->SetText(PeriodText(data));
}

void GachaUnit::SetLeftNum() {
  const GachaData& data = *_gacha_data;
  // A limit of 5 with 3 drawn shows 2, and a count beyond the limit shows 0 rather than a negative
  // number. A limit below 1 hides the text.
  const auto left = [](TextUnit* text, int32_t limit, int32_t count) {
    if (!text) return;
    text->gameObject()->SetActive(limit >= 1);
    if (limit >= 1) text->SetText(std::to_string(std::max(0, limit - count)));
  };
  left(_num_left_single.get(), data._single_limit_count, data._single_count);
  left(_num_left_multi.get(), data._multi_limit_count, data._multi_count);
}

// Does nothing unless one of the pass marks is showing, so sets without them are left alone. The
// end time itself already counts as over: both marks go and the free flag is cleared in the
// record.
void GachaUnit::SetFreeScoutTimeLimit(DateTime now, DateTime pass_end) {
  engine::SceneObject* usable = _scout_pass_obj.get();
  engine::SceneObject* used = _used_scout_pass_obj.get();
  const bool shown = (usable && usable->activeSelf()) || (used && used->activeSelf());
  if (!shown) return;
  if (!(now < pass_end)) {
    engine::SetShown(usable, false);
    engine::SetShown(used, false);
    if (_gacha_data) _gacha_data->_is_free_single = false;
  }
  const std::string text = GachaVer5ScoutPassObject::TimeLimitText(now, pass_end);
  SetText(TextAt(usable, "_dytext_limit"), text);
  SetText(TextAt(used, "_dytext_limit"), text);
}

void GachaUnit::UpdateAfterBoxReset(std::shared_ptr<GachaData> /*gacha_data*/) {
  engine::SetShown(_btn_box_reset.get(), false);
}

// Calling this again is harmless: it returns while a preparation runs or once one has finished.
// Init and ResetImage clear the finished state, so the next call loads anew. If there is no
// behaviour to run on, nothing is marked and a later call can try again.
void GachaUnit::Reserve(bool is_loading_panel, const std::string& object_str) {
  if (_is_reserved || _reserve.IsRunning()) return;
  const auto game = GameLib::GameMgr::GetInstance();
  // The panel waits hidden until it is prepared, so its routine runs on the system behaviour.
  GameLib::GameMgrSceneBehaviour* runner = game->GetSystemScenebehaviour();
  if (!runner) {
    engine::LogError("GachaUnit: no system behaviour to prepare the panel on");
    return;
  }
  _reserve = runner->StartRoutine(ReserveCoroutine(is_loading_panel, object_str));
}

void GachaUnit::OnDestroy() {
  // The routine runs on the system behaviour and would outlive this panel, whose members it uses,
  // unless it is stopped here.
  _reserve.Stop();
}

void GachaUnit::ResetImage() {
  _img_data_list.clear();
  _is_reserved = false;
}

void GachaUnit::onEndLoadImg(bool is_success, const std::string& key, const std::any& loaded) {
  // The pointer form of any_cast yields null for a value of another type instead of throwing, so
  // an unexpected result is treated like a failed load.
  const auto* texture = std::any_cast<std::shared_ptr<engine::Texture>>(&loaded);
  // A failed picture is filed empty, so the preparation goes on without it.
  _img_data_list[key] = is_success && texture ? *texture : nullptr;
}

// The string is taken by value because the routine goes on after the caller's argument may be
// gone.
engine::Routine GachaUnit::ReserveCoroutine(bool is_loading_panel, std::string object_str) {
  GachaBusyPanel busy(is_loading_panel);
  const GachaData& data = *_gacha_data;
  // The waits below only test whether a key is present, so entries from an earlier load must go
  // first or they would pass at once with the old pictures.
  _img_data_list.erase("left");
  _img_data_list.erase("right");
  for (const auto& [key, path] : {std::pair<std::string, std::string>{"left", data._img_left_path},
                                  {"right", data._img_right_path}}) {
    if (!HasPicture(path)) {
      // An empty entry stands for "no picture" and lets the wait for this side pass without a
      // request.
      _img_data_list[key] = nullptr;
      continue;
    }
    DataLoaderMgr::GetInstance()->requestLoad(
        DataLoaderMgr::IMG, Common::GetDataServerURL(path, "cmn/"), {},
        // The unit may be gone (scene left) before its picture comes.
        [self = engine::ObjRef<GachaUnit>(this), side = key](
            bool ok, int32_t, const std::string&, const std::any& loaded, const std::any&) {
          if (auto* unit = self.get()) unit->onEndLoadImg(ok, side, loaded);
        },
        true, kNoImage);
  }
  // Both requests are already under way, so the answers may come in either order; if the right
  // picture arrives first, it waits in the map until the left one is placed.
  co_await engine::WaitUntil{[this] { return _img_data_list.contains("left"); }};
  if (auto* left = _sprite_left.get()) left->SetSprite(WholeTexture(_img_data_list["left"]));
  co_await engine::WaitUntil{[this] { return _img_data_list.contains("right"); }};
  if (auto* right = _sprite_right.get()) right->SetSprite(WholeTexture(_img_data_list["right"]));
  if (!object_str.empty()) {
    ReadStatus status;
    // The objects' assets are loaded before SetObjectIcon shows them. A list that cannot be read
    // is logged and the panel is still finished.
    if (ObjectManager::StartLoadAsset(object_str, this, ASSET_KEY, status)) {
      co_await engine::WaitUntil{
          [] { return GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_KEY); }};
    } else {
      engine::LogWarning("GachaUnit: the set's object list does not read");
    }
  }
  SetObjectIcon(object_str);
  busy.End();
  // Set last, so the panel counts as prepared only once its pictures and icons are in place.
  _is_reserved = true;
}

void GachaUnit::SetObjectIcon(const std::string& object_str) {
  ReadStatus status;
  const auto list = object_str.empty() ? std::vector<ObjectManager::ObjectData>{}
                                       : ObjectManager::DecodeObject(object_str, status);
  // Goes by the layout's icon slots, not by the list: with 5 slots and 3 objects the last two are
  // hidden, and objects beyond the last slot are not shown. An empty string hides them all.
  for (size_t i = 0; i < _icon_list.size(); ++i) {
    ObjectIcon* icon = _icon_list[i].get();
    if (!icon) continue;
    icon->gameObject()->SetActive(i < list.size());
    if (i < list.size()) {
      icon->SetIconObject(list[i]._type, list[i]._id, ObjectIconKinds::SIZE::SIZE_76,
                          ObjectIconKinds::FRAME::NOT_TOUCH);
    }
  }
}

PITCH_REGISTER_COMPONENT(GachaUnit)

}  // namespace Gacha
