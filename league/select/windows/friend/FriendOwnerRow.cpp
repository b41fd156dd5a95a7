/*
 * Fills and wires opponent rows, and runs the requests and icon loads behind them. An answer
 * fetched by SendFriendMatchRequest becomes a list of owners in ReadOwners, and LoadOwnerIcons
 * then starts loading their captains' icons. The loads run on after that call returns, so a caller
 * waits on its control key before it shows an icon through SetOwnerIcon. The functions keep no
 * state of their own: pending registrations belong to the root.
 */
#include "league/select/windows/friend/FriendOwnerRow.h"

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/league/records/League2UserInfoData.h"
#include "data/user/UserData.h"
#include "display/sprite/SpriteManager.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "league/select/Main_League2Select.h"
#include "net/codec/ReadStatus.h"
#include "net/request/HttpLoader.h"
#include "ui/control/ButtonAction.h"

namespace League2Select {

ButtonAction* WireButton(engine::SceneObject* base, std::string_view path,
                         std::function<void()> action) {
  engine::SceneObject* obj = base ? base->Find(path) : nullptr;
  auto* button = obj ? obj->GetComponent<ButtonAction>() : nullptr;
  if (!button) return nullptr;
  button->SetDecisionState(ButtonAction::State::NONE);
  button->SetActionFunction(std::move(action));
  return button;
}

void SetOwnerIcon(engine::SceneObject* row, const League2UserInfoData& user) {
  engine::SceneObject* icon = row ? row->Find("Chara_icon/Icon") : nullptr;
  auto* renderer = icon ? icon->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!renderer) return;
  renderer->SetSprite(SpriteManager::SetSprite_CharaIcon(
      user.GetCaptainCharaId(), user.GetCaptainCharaPose(), user.GetCaptainCharaCostume()));
  // The layout's placeholder colour would tint the picture.
  renderer->SetColor(engine::Color::White());
}

void FillOwnerRow(engine::SceneObject* row, const League2UserInfoData& user, int32_t price,
                  std::function<void()> on_decide) {
  if (!row) return;
  Common::SetFindTextVal2(row, "flag_owner_level/_dytext_owner_lv", user.GetOwnerLvStr());
  Common::SetFindTextVal2(row, "owner_info/_dytext_owner_name", user.GetOwnerName());
  Common::SetFindTextVal2(row, "owner_info/_dytext_login_time", user.GetOwnerLoginTimeStr());
  SetOwnerIcon(row, user);
  // Points equal to the price are enough: at a price of 10, a balance of 10 shows the decision
  // button and 9 shows the lacking one.
  const bool lack = UserData::GetMotivationNow() < price;
  engine::SceneObject* decide = row->Find("btn_partner_decision");
  engine::SceneObject* lack_btn = row->Find("btn_lack_actionP");
  // Both buttons are set on every fill, so a row that is filled again carries nothing over from
  // its previous owner.
  if (decide) decide->SetActive(!lack);
  if (lack_btn) lack_btn->SetActive(lack);
  if (engine::SceneObject* shown = lack ? lack_btn : decide) {
    Common::SetFindTextVal(shown, "_dytext_actopnP", std::to_string(price));
  }
  // The action is wired even while the button is hidden; visibility alone keeps it from being
  // pressed.
  if (auto* button = decide ? decide->GetComponent<ButtonAction>() : nullptr) {
    button->SetActionFunction(std::move(on_decide));
  }
}

OwnerList ReadOwners(const Dict* block) {
  OwnerList owners;
  if (!block) return owners;
  for (const auto& [key, value] : *block) {
    const Dict* record = value.TryGetDict();
    if (!record) {
      engine::LogError("League2Select: owner \"" + key + "\" is not a record");
      continue;
    }
    auto owner = std::make_shared<League2UserInfoData>();
    ReadStatus status;
    owner->SetData_fromMetaObj(*record, status);
    // A field that does not read is logged, but the owner still joins the list; only a value that
    // is no record at all is dropped.
    if (!status) engine::LogError("League2Select: owner \"" + key + "\": " + status.error());
    owners.push_back(std::move(owner));
  }
  return owners;
}

engine::Routine SendFriendMatchRequest(Main_League2Select& root, const char* path, Dict fields,
                                       std::shared_ptr<std::optional<Dict>> out) {
  // Taking the pending list empties it, so a registration change travels with one request and is
  // not repeated by the next.
  fields.Set("update_id", Value(root.TakeFriendMatchUpdateId()));
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  // The routine holds its own copy of the fields, so this address stays valid over the frames
  // waited below.
  loader->AddRequest(FRIENDMATCH_REQUEST_KEY, Common::GetWebServerURL(path), &fields);
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  // A failed request has shown its error panel.
  if (const Dict* response = loader->GetResponceData(FRIENDMATCH_REQUEST_KEY)) *out = *response;
}

void LoadOwnerIcons(const OwnerList& owners, const std::string& ctrl_key) {
  if (!GameLib::GameMgr::IsCreated()) return;
  auto* runner = GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
  auto assets = GameLib::GameAssetMgr::GetInstance();
  for (const auto& owner : owners) {
    assets->StartLoadAsset_CharaIcon(runner, owner->GetCaptainCharaId(),
                                     owner->GetCaptainCharaPose(), owner->GetCaptainCharaCostume(),
                                     ctrl_key);
  }
}

std::optional<int32_t> ParseTypedUserId(std::string_view text) {
  // The limit applies to the raw text, blanks included: 33 characters are refused before parsing,
  // 32 are still parsed.
  if (text.size() > MAX_TYPED_ID_LENGTH) return std::nullopt;
  return NumberText::ParseInt32(text);
}

}  // namespace League2Select
