// Effective parameters and caps of a card.

#include <algorithm>

#include "data/Def.h"
#include "data/chara/CharaConst.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/LevelCap.h"
#include "data/charamaster/CharaAppearanceDataM.h"

namespace StdChara {

// A card without a current costume, or a costume without its master row, simply adds nothing, so
// callers need no check of their own.
int32_t CharaDataEx::CostumeBonus(int32_t k) const {
  if (!_now_appearance_user_data || !_now_appearance_user_data->_dataM) return 0;
  return (*_now_appearance_user_data->_dataM)[k];
}

ParamDict CharaDataEx::CalcParam() const {
  ParamDict r;
  // Parameters 0 to 3 are the ones with training and a maximum per card. With base 900, training
  // 200, maximum 1000 and board 50, the result is 1000 + 50 = 1050.
  for (int32_t k = 0; k <= 3; ++k) {
    r[k] = CalcParamOneParam(ParamAt(_base_param, k), ParamAt(_training_param, k),
                             ParamAt(_max_param, k), ParamAt(_board_param, k),
                             ParamAt(_skill_param, k), CostumeBonus(k), ParamAt(_exStatusParam, k));
  }
  // Parameter 4 takes no training or skill share and is not held to GetParamMax here.
  r[4] = ClampParam(int64_t{ParamAt(_base_param, 4)} + ParamAt(_board_param, 4) + CostumeBonus(4) +
                    ParamAt(_exStatusParam, 4));
  // Parameters 5 to 8 grow through the costume alone.
  for (int32_t k = 5; k <= 8; ++k)
    r[k] = ClampParam(int64_t{ParamAt(_base_param, k)} + CostumeBonus(k));
  return r;
}

int32_t CharaDataEx::CalcParamOneParam(int32_t base, int32_t training, int32_t max, int32_t board,
                                       int32_t skill, int32_t costume, int32_t ex_status) {
  // Only the base and the training gain are capped; the rest comes on top.
  const int64_t capped = std::min<int64_t>(max, int64_t{base} + training);
  // The sum is built in 64 bits so that large addends cannot overflow before ClampParam narrows
  // it.
  return ClampParam(int64_t{board} + skill + costume + ex_status + capped);
}

int32_t CharaDataEx::MaxOtherParam() {
  return ConstInt(GameLib::Def::MAX_CHARA_PARAM);
}

// An index outside the parameter range has the maximum 0.
int32_t CharaDataEx::GetParamMax(int32_t index) const {
  if (index >= 0 && index <= 3) return ParamAt(_max_param, index);
  if (index >= 4 && index < PARAM_NUM) return MaxOtherParam();
  return 0;
}

// A value of 0 means "test the card's own base plus training", so a caller cannot ask about a
// literal 0.
bool CharaDataEx::IsBaseParamLimit(int32_t index, int32_t value) const {
  if (value != 0) return value >= GetParamMax(index);
  return int64_t{ParamAt(_base_param, index)} + GetTrainingParam(index) >= GetParamMax(index);
}

// With maximum 1000, base 700, training 250 and addition 100, the sum 1050 is cut to 1000.
int32_t CharaDataEx::GetBaseParamLimit(int32_t index, int32_t addition) const {
  return ClampParam(
      std::min<int64_t>(GetParamMax(index),
                        int64_t{addition} + ParamAt(_base_param, index) + GetTrainingParam(index)));
}

int32_t CharaDataEx::GetMaxLevel(int32_t rarity) {
  return LevelCapOfRarity(rarity);
}

bool CharaDataEx::IsRarityMax() const {
  return _rarity >= ConstInt(GameLib::Def::MAX_CHARA_RARITY);
}

}  // namespace StdChara
