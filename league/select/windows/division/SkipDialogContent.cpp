/*
 * Turns a ticket count and a list of participation rewards into ready texts and icon values for a
 * dialog. Item names and explanations are looked up through ItemOf. The reward half describes the
 * first list entry that is certain to be given, and keeps its defaults when there is none.
 */
#include "league/select/windows/division/SkipDialogContent.h"

#include "core/game/GameMgr.h"
#include "data/chara/CharaMasterData.h"
#include "data/item/ItemData.h"
#include "foundation/common/Common.h"

namespace League2Select {
namespace {

struct ItemTexts {
  std::string name;
  std::string text;
};

// An item id without a row yields empty strings, so the texts built from it lack the name but are
// still formed.
ItemTexts ItemOf(int32_t item_id) {
  const auto row = ItemManager::GetItemData(item_id);
  return row ? ItemTexts{row->_item_name, row->_item_text} : ItemTexts{};
}

}  // namespace

SkipDialogContent MakeSkipDialogContent(int32_t ticket_count,
                                        const std::vector<RewardNode>& join_list,
                                        bool double_reward) {
  SkipDialogContent c;
  const ItemTexts ticket = ItemOf(SkipDialogContent::kTicketItemId);
  c.ticket_name = ticket.name;
  c.ticket_count = Common::GetValueCommaStr(ticket_count) + " Remaining";
  c.ticket_explain = Common::CreateLineText("Use 1 " + ticket.name + " to skip a match!", 18);
  c.enough_ticket = ticket_count >= 1;
  c.lack_text = "Insufficient " + ticket.name + "s";
  for (const RewardNode& node : join_list) {
    // Only a reward the match always gives.
    if (node._per_val < SkipDialogContent::kSureRate) continue;
    c.has_reward = true;
    // The shift doubles the number for the bonus: 3 stays 3 without it and becomes 6 with it.
    const int32_t amount = node._num << (double_reward ? 1 : 0);
    switch (node._type) {
      case RewardNode::TYPE_G: {
        const ItemTexts gold = ItemOf(SkipDialogContent::kGoldItemId);
        c.reward_name = gold.name + "×" + std::to_string(amount);
        c.reward_explain = gold.text;
        c.icon_type = ObjectIconKinds::TYPE::G;
        break;
      }
      case RewardNode::TYPE_ITEM: {
        const ItemTexts item = ItemOf(node._id);
        c.reward_name = item.name + "×" + std::to_string(amount);
        c.reward_explain = item.text;
        c.icon_type = ObjectIconKinds::TYPE::ITEM;
        c.icon_id = node._id;
        break;
      }
      case RewardNode::TYPE_CHARA: {
        // The first id serves both as the icon id and as the key of the master row; the other two
        // become the icon's parameters.
        const auto ids = node.CreateIconIdAry();
        // The heroine's own master row names her even when the user holds no card of her.
        if (const auto master = GameLib::GameMgr::GetCharaMasterData(ids[0])) {
          c.reward_name = master->_name.value_or("");
        }
        c.icon_type = ObjectIconKinds::TYPE::CHARA;
        c.icon_id = ids[0];
        c.icon_param0 = ids[1];
        c.icon_param1 = ids[2];
        if (node._extra != -1) c.rarity = node._extra;
        break;
      }
      default:
        break;
    }
    // This leaves the loop, not the switch: one reward is described, and later sure entries are
    // ignored.
    break;
  }
  return c;
}

}  // namespace League2Select
