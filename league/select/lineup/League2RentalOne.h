#pragma once

// One row of the rental offer: the card's icon and blocks, its owner, and the detail and
// choose buttons.

#include <memory>

#include "engine/scene/Component.h"

class League2UserInfoData;
namespace StdChara {
class CharaDataEx;
}

namespace League2Select {

class Main_League2Select;
class SubWnd_RentalSelect;

class League2RentalOne : public engine::Component {
 public:
  void Startup(Main_League2Select& root, SubWnd_RentalSelect& rental_select,
               std::shared_ptr<League2UserInfoData> rental_user_data,
               std::shared_ptr<StdChara::CharaDataEx> rental_chara_data);
  void UpdateParam();

  const std::shared_ptr<StdChara::CharaDataEx>& GetCharaData() const { return _rental_chara_data; }
  const std::shared_ptr<League2UserInfoData>& GetUserData() const { return _rental_user_data; }

 private:
  Main_League2Select* _root = nullptr;
  SubWnd_RentalSelect* _rental_select = nullptr;
  std::shared_ptr<League2UserInfoData> _rental_user_data;
  std::shared_ptr<StdChara::CharaDataEx> _rental_chara_data;
};

}  // namespace League2Select
