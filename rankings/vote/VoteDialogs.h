// The vote scene's windows: spend tickets on a heroine, buy tickets with fan points, choose the
// rarity filter, and the server's refusal of a vote.
#pragma once

// Template properties beside ConfirmBase's: DialogVote "_use_ticket_num_text",
// "_vote_num_text", "_today_vote_num_text", "_after_vote_num_text", "_chara_name_text",
// "_chara_name_furigana_text" (text objects), "_btn_vote", "_plus_minus"; DialogChangeVote
// "_fan_text", "_after_fan_text", "_ticket_num_text", "_after_ticket_num_text", "_use_fan_text",
// "_present_ticket_num_text", "_rate_text" (its own text is the template with two brace
// groups: the price, then the tickets), "_btn_change", "_plus_minus"; DialogNarrow
// "_button_select_rarity" (button i filters master rarity i + 2), "_button_no_narrow";
// ConfirmVoteError "_text_title", "_text_message".

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "rankings/vote/VoteCounts.h"
#include "ui/control/PlusMinusBehaviour2.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;
class NaviChara;

namespace RankingVote {

class DialogVote : public ConfirmBase, public PlusMinusBehaviour2::IEventCallback {
 public:
  void Init();
  void SetTicketData(int32_t ticket_id, int32_t vote_num, int32_t ticket_num,
                     int32_t today_vote_num, int32_t date_vote_max);
  void Open(int32_t chara_id);
  void PushVoteBtn();
  const DialogTicketData* Ticket() const;
  void OnSetValue(int /*before*/, int /*after*/) override {}
  void OnChgValue(int before, int after, bool is_end) override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::SceneObject> _use_ticket_num_text;
  engine::ObjRef<engine::SceneObject> _vote_num_text;
  engine::ObjRef<engine::SceneObject> _today_vote_num_text;
  engine::ObjRef<engine::SceneObject> _after_vote_num_text;
  engine::ObjRef<engine::SceneObject> _chara_name_text;
  engine::ObjRef<engine::SceneObject> _chara_name_furigana_text;
  engine::ObjRef<NaviChara> _chara_obj;
  engine::ObjRef<ButtonAction> _btn_vote;
  engine::ObjRef<PlusMinusBehaviour2> _plus_minus;
  std::map<int32_t, DialogTicketData> _ticket_data;
  int32_t _chara_id = 0;

 private:
  void UpdateDrawObj();
  void UpdateBtnState();
};

class DialogChangeVote : public ConfirmBase, public PlusMinusBehaviour2::IEventCallback {
 public:
  void Init();
  void Open(int32_t fan_point, int32_t ticket_num);
  void PushChangeBtn();
  const ExchangeCounts& Counts() const { return _counts; }
  void OnSetValue(int /*before*/, int /*after*/) override {}
  void OnChgValue(int before, int after, bool is_end) override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::SceneObject> _fan_text;
  engine::ObjRef<engine::SceneObject> _after_fan_text;
  engine::ObjRef<engine::SceneObject> _ticket_num_text;
  engine::ObjRef<engine::SceneObject> _after_ticket_num_text;
  engine::ObjRef<engine::SceneObject> _use_fan_text;
  engine::ObjRef<engine::SceneObject> _present_ticket_num_text;
  engine::ObjRef<engine::SceneObject> _rate_text;
  engine::ObjRef<ButtonAction> _btn_change;
  engine::ObjRef<PlusMinusBehaviour2> _plus_minus;

 private:
  void UpdateDrawObj();
  ExchangeCounts _counts;
  std::string _rate_template;
};

class DialogNarrow : public ConfirmBase {
 public:
  void Init();
  void Open() { On(); }
  void Reset();
  int32_t Selected() const { return _selected; }
  void ChooseRarity(int32_t index);
  void ChooseAll();
  void ReadProperties(const engine::PropertyReader& reader) override;

  std::vector<engine::ObjRef<ButtonAction>> _button_select_rarity;
  engine::ObjRef<ButtonAction> _button_no_narrow;

 private:
  ButtonAction* ButtonOf(int32_t key) const;
  // Released or chosen (greyed); the renderers are gathered once when `keep_renderers`.
  void Tint(int32_t key, bool chosen, bool keep_renderers);
  void Release(int32_t key) { Tint(key, false, true); }
  void Choose(int32_t key) { Tint(key, true, true); }
  int32_t NoNarrowKey() const { return static_cast<int32_t>(_button_select_rarity.size()) + 1; }

  int32_t _selected = 0;
  std::map<int32_t, std::vector<engine::ObjRef<engine::SpriteRenderer>>> _button_sprites_ary;
};

class ConfirmVoteError : public ConfirmBase {
 public:
  void SetText(const std::string& title, const std::string& message);
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::SceneObject> _text_title;
  engine::ObjRef<engine::SceneObject> _text_message;
};

}  // namespace RankingVote
