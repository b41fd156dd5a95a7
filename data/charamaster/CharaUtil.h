#pragma once

// The character tables the cards compute with: the rarity growth rows and the cumulative
// rarity gains, base parameters, uniform ids, learnable skill counts and the heroine, pose and
// costume key. The master load builds one from the growth file and publishes it whole
// (CharaMasters); before that an empty one stands in.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/chara/StdChara.h"
#include "data/charamaster/RarityData.h"

class CharaDataM;

class CharaUtil {
 public:
  static constexpr const char* UNIFROM3_ID_DEFAULT = "00_000_00000";

  // The summed rarity-growth gains up to a rarity.
  struct RarityUpParam {
    int32_t _stamina = 0;
    int32_t _shoot = 0;
    int32_t _pass = 0;
    int32_t _dribble = 0;
    int32_t _technic = 0;
  };

  CharaUtil() = default;
  // Takes the growth rows and computes the cumulative gains.
  explicit CharaUtil(CharaGrowRarityDataM::List rows);

  // Gains of the rows of rarity 2 to 7, summed up to each; a rarity without a row adds 0
  // (logged).
  void CalcCharaRarityUpParam();
  // The first row of that rarity; null when none.
  std::shared_ptr<const CharaGrowRarityDataM> GetCharaGrowRarityDataM(int32_t rarity) const;
  // The row with the largest _exp not above the experience, the later of equal ones; null when
  // every row starts above it.
  std::shared_ptr<const CharaGrowRarityDataM> GetCharaGrowRarityDataM_fromExp(int32_t exp) const;
  // The heroine's parameters plus the gains of min(rarity, 7). A rarity below 2 gets no gains;
  // a null heroine row counts as all zero.
  StdChara::ParamDict GetCharaBaseParam(const CharaDataM* chara, int32_t rarity) const;
  // The gains of one parameter: every growth row up to the rarity, and above NOVA the heroine's
  // fragment rows from NOVA up to it (a missing one adds 0, logged).
  int32_t GetCharaRarityParamBase(int32_t chara_id, int32_t rarity, int32_t index) const;
  int32_t GetCharaRarityParamShoot(int32_t chara_id, int32_t rarity) const {
    return GetCharaRarityParamBase(chara_id, rarity, 0);
  }
  int32_t GetCharaRarityParamDribble(int32_t chara_id, int32_t rarity) const {
    return GetCharaRarityParamBase(chara_id, rarity, 1);
  }
  int32_t GetCharaRarityParamPass(int32_t chara_id, int32_t rarity) const {
    return GetCharaRarityParamBase(chara_id, rarity, 2);
  }
  int32_t GetCharaRarityParamTechnic(int32_t chara_id, int32_t rarity) const {
    return GetCharaRarityParamBase(chara_id, rarity, 3);
  }

  // "{colour:D2}_000_{keeper 1 or 0}{skin:D2}{bust:D2}".
  static std::string CreateUniformId3(int32_t uniform_color_type, bool is_keeper, int32_t skin_type,
                                      int32_t bust_type);
  // 0 for rarity 2 up to 5 for 7; 0 for every other rarity.
  static int32_t GetSkillLernNum(int32_t rarity);
  // The eight-digit key "{chara:D4}{pose:D2}{costume:D2}".
  static std::string CreateCharaPoseCosId(int32_t chara_id, int32_t pose, int32_t costume);
  // The three parts of an eight-digit key; all -1 for a key of 7 characters or fewer, a part
  // that does not parse 0.
  static void ParseCharaPoseCosId(std::string_view key, int32_t& chara_id, int32_t& pose,
                                  int32_t& costume);

  // Null until loaded.
  std::optional<CharaGrowRarityDataM::List> _chara_grow_rarity_data_list;
  std::map<StdChara::RARITY, RarityUpParam> _rarityParamUpDict;
};
