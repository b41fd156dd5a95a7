// Target builders of the places: the kind test, the filter bits, the name text.

#include "sortfilter/place/PlaceSettingController.h"

#include <string>
#include <typeinfo>

#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaDataM.h"
#include "data/skill/SkillData.h"
#include "sortfilter/filter/FilterProcessUtility.h"

namespace SortFilterPlaceSetting {
namespace {

using SortProcessUtility::SortFilterObject;

// Turns the objects of a place into filter targets. CreateTargetList checks the place id and maps
// it to a Kind, which decides both the class an object must have and where its name text comes
// from. NameText then checks and reads each object, and FilterProcessUtility supplies its bits for
// the requested groups.
enum class Kind { Card, Skill, CharaMaster, Untested };

// A place not listed here is Untested: its objects are not checked and get an empty name text, so
// a non-empty name filter rejects them all.
Kind KindOf(PlaceId place) {
  switch (place) {
    case PlaceId::CharaList:
    case PlaceId::TeamEdit:
    case PlaceId::Expedition:
    case PlaceId::Manage:
    case PlaceId::Scenario:
      return Kind::Card;
    case PlaceId::SkillMixer:
      return Kind::Skill;
    case PlaceId::PlayersBook:
      return Kind::CharaMaster;
    default:
      return Kind::Untested;
  }
}

template <class T>
void Require(const SortFilterObject& object) {
  if (object.IsPresent() && !object.TryGet<T>())
    throw SortProcessUtility::InvalidCastError(std::string("place expects ") + typeid(T).name());
}

std::string NameText(Kind kind, const SortFilterObject& object) {
  if (kind == Kind::Card) {
    Require<StdChara::CharaDataEx>(object);
    const auto* card = object.TryGet<StdChara::CharaDataEx>();
    return card && card->_charaDataM ? card->_charaDataM->_ruby : std::string();
  }
  // Unlike the card's row, this row's _ruby can itself be unset, so it is tested before it is
  // dereferenced.
  if (kind == Kind::CharaMaster) {
    Require<GameLib::CharaMasterData>(object);
    const auto* row = object.TryGet<GameLib::CharaMasterData>();
    return row && row->_ruby ? *row->_ruby : std::string();
  }
  // Skills are checked for their class but have no name text.
  if (kind == Kind::Skill) Require<SkillData>(object);
  return std::string();
}

}  // namespace

std::optional<std::vector<SortFilter::SortFilterTargetOne>>
PlaceSettingController::CreateTargetList(int32_t placeId,
                                         const std::vector<SortFilterObject>& objects,
                                         const std::vector<int32_t>& filterGroupIds) {
  // The range test must come before the cast to PlaceId. A valid place with no objects gives an
  // empty list, not nullopt.
  if (placeId < 1 || placeId > 14) return std::nullopt;
  const Kind kind = KindOf(static_cast<PlaceId>(placeId));
  std::vector<SortFilter::SortFilterTargetOne> targets;
  targets.reserve(objects.size());
  for (const SortFilterObject& object : objects) {
    SortFilter::SortFilterTargetOne target;
    // An object of the wrong kind throws here, and the targets built so far are dropped with it.
    target._strForFilter = NameText(kind, object);
    target._targetObject = object;
    // Groups left out of filterGroupIds get no entry, and SortFilterProcess::IsPass skips a group
    // the target has no entry for.
    for (int32_t group : filterGroupIds)
      target._filterBitDic[group] =
          FilterProcessUtility::CalcFilterBitByFilterGroupType(group, object);
    targets.push_back(std::move(target));
  }
  return targets;
}

}  // namespace SortFilterPlaceSetting
