#pragma once

// The window in which the user picks the deck for the coming match: the deck carousel, a
// player's detail on a hold, and the confirm, which keeps the choice and fetches the opponent
// (league matching, the chosen exhibition opponent, or a team battle's first candidate) before
// the match options window. A deck with an injured player offers the treatment scene instead.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/league/records/League2DeckData.h"
#include "engine/time/Routine.h"
#include "foundation/record/Value.h"
#include "league/select/SubWnd.h"
#include "league/select/windows/SpCharaViews.h"

class CharaSpDataM_IF;
class League2UserInfoData;

namespace GameLib {
class CharaMasterData;
}

namespace League2Select {

class Main_League2Select;
class SelectTeamEdit;
class TeamEditNode;
class TeamEditTeam;

class SubWnd_TeamEdit : public SetupSubWnd, public ICharaGetter, public SpCharaDialogs {
 public:
  static constexpr const char* ASSET_CTRL_KEY = "SubWnd_TeamEdit";
  static constexpr const char* TREATMENT_SCENE = "treatment";
  static constexpr const char* FOOTER_EXHIBITION = "Choose your starting members!";
  static constexpr const char* FOOTER_LEAGUE = "Don't forget to assign your rented player!";

  SubWnd_TeamEdit();

  void Startup(Main_League2Select& root);
  // Before every change to the window: the scene's decks with their cards resolved.
  void InitWnd(bool is_exhibition);

  void StartupWnd() override;
  void StartWnd() override;
  void StartWnd_Quick() override;
  void StartupMenu() override;
  void DestoryWnd() override;
  // [0] the opponent's owner summary, [1] the opponent's deck (either may be null).
  void MoveNextWnd(int param_val, const std::vector<std::any>& param_obj_ary) override;
  void MovePrevWndSub(int param_val, const std::vector<std::any>& param_obj_ary) override;

  std::shared_ptr<StdChara::CharaDataEx> GetCharaDataEx(int32_t owner_user_id,
                                                        int32_t chara_man_id) override;
  // The confirm: keeps the shown deck (with its swaps) and fetches the opponent.
  void SetSelectOK();

  // --- matching (run on the scene manager's object) ---
  engine::Routine tmp_end_proc();
  engine::Routine tmp_end_send_data();
  engine::Routine tmp_end_send_data_exhibition();
  engine::Routine tmp_end_send_data_exhibition_team_btl();
  engine::Routine tmp_team_btl_matching_coroutine();
  std::string GetMatchingPhpResponsCacheKey() const;
  // Adds the answer's opponent cards to the scene, then reads its deck (cards resolved among
  // the opponent cards only) and owner summary; a part the answer lacks stays null.
  void ReceiveEnemyData(const Dict& a_response_data, std::shared_ptr<League2DeckData>& enemy_deck,
                        std::shared_ptr<League2UserInfoData>& enemy_user_data);

  // --- the special heroines of the coming match (SubWnd_TeamEditSpChara.cpp) ---
  // The event form: the event heroines of the division played; outside team battles.
  void tmp_StartupSpCharaListDlg();
  // The team-battle form: the heroines of the user's side.
  void tmp_StartupSpCharaListDlg_TeamBtl();
  void SetDetailDlg(const std::shared_ptr<CharaSpDataM_IF>& chara_sp_data_m,
                    const std::shared_ptr<const GameLib::CharaMasterData>& chara_data_m,
                    const std::shared_ptr<StdChara::CharaDataEx>& chara_data_ex) override;
  const std::vector<std::shared_ptr<CharaSpDataM_IF>>& SpCharaRows() const {
    return _sp_chara_rows;
  }

  SelectTeamEdit* GetSelectTeamEdit() const { return _select_team_edit; }
  // Whether the shown deck is blocked by an injured player.
  bool IsInjuryBlock() const { return _is_injury_block; }

 private:
  // The card resolver of the opponent's deck: the scene's opponent cards only.
  class tmp_EnemyCharaDataExGetter : public ICharaGetter {
   public:
    explicit tmp_EnemyCharaDataExGetter(Main_League2Select& root) : _root(&root) {}
    std::shared_ptr<StdChara::CharaDataEx> GetCharaDataEx(int32_t owner_user_id,
                                                          int32_t chara_man_id) override;

   private:
    Main_League2Select* _root;
  };

  engine::Routine tmp_startup_loading();
  // Builds the list of `_sp_chara_rows` and shows the form's button when it has rows.
  void BuildSpCharaList(engine::SceneObject* open_button);
  void OnChangeTeam(TeamEditTeam* team);
  void OnHoldNode(TeamEditNode* node);
  // Posts one request and waits; none after a failure (the error panel's).
  engine::Routine SendRequest(const char* key, const char* path, Dict fields,
                              std::shared_ptr<std::optional<Dict>> out);
  void MoveToOptions(const Dict& response);

  SelectTeamEdit* _select_team_edit = nullptr;
  std::vector<std::shared_ptr<League2DeckData>> _deck_data_list;
  engine::SceneObject* _event_up_obj = nullptr;
  engine::SceneObject* _btn_submit = nullptr;
  engine::SceneObject* _btn_injury = nullptr;
  engine::SceneObject* _btn_submit_exhibition = nullptr;
  engine::SceneObject* _btn_injury_exhibition = nullptr;
  engine::SceneObject* _sp_chara_list_obj = nullptr;
  std::vector<std::shared_ptr<CharaSpDataM_IF>> _sp_chara_rows;
  bool _is_injury_block = false;
};

}  // namespace League2Select
