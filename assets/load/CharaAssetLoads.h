#pragma once

// The game manager's card icon and league bundle loads, kept across scenes under its two own
// control keys. They live here, beside the asset manager they call, because the game manager
// sits below the asset pipeline. A load asked for while one runs is remembered and run when
// the running one ends.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/time/Routine.h"
#include "foundation/singleton/Singleton.h"

namespace GameLib {

class CharaAssetLoads : public Singleton<CharaAssetLoads> {
 public:
  static constexpr const char* kCharaIconKey = "CharaIcon";
  static constexpr const char* kCharaLeagueKey = "CharaLeague";
  static constexpr int32_t kIconPrio = 1;

  // One costume of a card: its pose and costume numbers.
  struct Appearance {
    int32_t pose = 0;
    int32_t costume = 0;
    bool operator==(const Appearance&) const = default;
  };
  // One owned card: its heroine, the worn pose and costume, its card id and the costumes it
  // owns in map order.
  struct CardLook {
    int32_t chara_id = 0;
    int32_t pose = 0;
    int32_t costume = 0;
    int32_t man_id = 0;
    std::vector<Appearance> appearances;
  };
  // The owned cards in card-map order: the game manager's card map, unless a source is set
  // (tests, tools).
  using OwnedCardSource = std::function<std::vector<CardLook>()>;
  void SetOwnedCards(OwnedCardSource cards) { _owned_cards = std::move(cards); }
  std::vector<CardLook> OwnedCards() const;

  // `runner` carries the loads and the wait routine while there is no system object.
  void StartLoad_CharaIcon(engine::Component* runner = nullptr);
  bool IsLoading_CharaIcon() const { return _loading_chara_icon; }
  void ReleaseCharaIcon();

  void StartLoad_CharaLeague(int32_t a_chara_id, engine::Component* runner = nullptr);
  void StartLoad_CharaLeague(const std::vector<int32_t>& a_chara_list,
                             engine::Component* runner = nullptr);
  bool IsLoading_CharaLeague() const { return _loading_chara_league; }
  void ReleaseCharaLeague();

  // The pictures of the listed cards (all cards without a list) under the caller's key: the
  // worn costume of each, or every owned costume with a_appearance_all. The caller waits with
  // GameAssetMgr::IsEndLoadAsset(a_ctrl_key).
  void StartLoad_Chara(const std::string& a_ctrl_key,
                       const std::optional<std::vector<int32_t>>& a_man_id_list,
                       bool a_appearance_all, engine::Component* runner = nullptr);

  const std::vector<std::string>& load_chara_icon_list() const { return load_chara_icon_list_; }

 private:
  static engine::Component* Runner(engine::Component* fallback);

  OwnedCardSource _owned_cards;
  std::vector<std::string> load_chara_icon_list_;
  bool _loading_chara_icon = false;
  bool _reloading_chara_icon = false;
  std::vector<int32_t> load_chara_league_list;
  bool _loading_chara_league = false;
  bool _reloading_chara_league = false;
  std::vector<int32_t> _reloading_chara_league_list;
};

}  // namespace GameLib
