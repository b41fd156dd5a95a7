// The typed readers: objects of one kind (sprites, textures, raw entries) taken by name out of
// the complete bundles of the asset bank, and the reader of each kind of asset.

#include <algorithm>
#include <array>
#include <string_view>
#include <type_traits>

#include "assets/load/GameAssetMgr.h"
#include "assets/load/PathFormat.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"

namespace GameLib {

namespace {

// The objects of one kind in a bundle, in bundle order.
template <class T>
std::vector<std::shared_ptr<T>> ObjectsOf(const AssetBundle& bundle);

template <>
std::vector<std::shared_ptr<engine::Sprite>> ObjectsOf(const AssetBundle& bundle) {
  return bundle.sprites();
}

// Textures are reached through the sprites that use them, so one that no sprite uses is not found.
// Each is listed once, where it first appears: sprites on textures A, A, B give A, B. Duplicates
// are told by pointer, not by name.
template <>
std::vector<std::shared_ptr<engine::Texture>> ObjectsOf(const AssetBundle& bundle) {
  std::vector<std::shared_ptr<engine::Texture>> out;
  for (const auto& sprite : bundle.sprites()) {
    const auto& texture = sprite->texture();
    if (texture && std::find(out.begin(), out.end(), texture) == out.end()) out.push_back(texture);
  }
  return out;
}

// The bundle holds its entries by value, so each one is copied into a shared object of its own.
// Named avoids this cost when a single entry is wanted.
template <>
std::vector<std::shared_ptr<AssetBundle::Asset>> ObjectsOf(const AssetBundle& bundle) {
  std::vector<std::shared_ptr<AssetBundle::Asset>> out;
  for (const auto& asset : bundle.assets())
    out.push_back(std::make_shared<AssetBundle::Asset>(asset));
  return out;
}

const std::string& NameOf(const engine::Sprite& sprite) {
  return sprite.name();
}
const std::string& NameOf(const engine::Texture& texture) {
  return texture.name();
}

// Bundle objects are named without their extension; readers may give it.
bool Matches(std::string_view object_name, std::string_view wanted) {
  // The exact name is tried first, so an object whose own name contains a dot can still be found.
  // The comparison is case-sensitive.
  if (object_name == wanted) return true;
  // A dot counts as the start of an extension only after the last slash. "a/b.png" is cut to
  // "a/b", while "a.b/c" has its dot in a folder name and is not cut. Only the last extension
  // goes: "a.b.c" becomes "a.b".
  const auto dot = wanted.find_last_of('.');
  const auto slash = wanted.find_last_of('/');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    return false;
  return object_name == wanted.substr(0, dot);
}

// Returns the first match in bundle order, so a later object of the same name is never reached.
// Null covers both a bundle that isn't there and a name that isn't in it; callers can't tell the
// two apart.
template <class T>
std::shared_ptr<T> Named(const std::shared_ptr<AssetBundle>& bundle, std::string_view name) {
  if (!bundle) return nullptr;
  // Has to be if constexpr: the other branch calls NameOf, which has no overload for raw entries
  // and would not compile for them.
  if constexpr (std::is_same_v<T, AssetBundle::Asset>) {
    // Copies only the entry asked for.
    for (const auto& asset : bundle->assets())
      if (Matches(asset.name, name)) return std::make_shared<AssetBundle::Asset>(asset);
  } else {
    for (auto& object : ObjectsOf<T>(*bundle))
      if (Matches(NameOf(*object), name)) return object;
  }
  return nullptr;
}

}  // namespace

// One path carries both names: the bundle's path, then a slash and the object's name. GetAssetName
// and GetAssetLocalPath each take their part of it.
template <class T>
std::shared_ptr<T> GameAssetMgr::Load(int32_t asset_type, std::string_view name) const {
  return Named<T>(_asset_bank->GetAsset(asset_type, GetAssetName(name)), GetAssetLocalPath(name));
}

// Here the bundle path comes alone and the object's name separately, and the asset type is worked
// out from the path, so the path must be one GetAssetType knows.
template <class T>
std::shared_ptr<T> GameAssetMgr::Load(std::string_view name,
                                      std::string_view asset_local_path) const {
  return Named<T>(_asset_bank->GetAsset(GetAssetType(name), GetAssetName(name)), asset_local_path);
}

template <class T>
std::vector<std::shared_ptr<T>> GameAssetMgr::LoadAll(int32_t asset_type,
                                                      std::string_view name) const {
  auto bundle = _asset_bank->GetAsset(asset_type, GetAssetName(name));
  // A missing bundle gives an empty list, the same answer as a bundle without objects of this
  // kind.
  return bundle ? ObjectsOf<T>(*bundle) : std::vector<std::shared_ptr<T>>{};
}

// The bundle name goes to the bank unchanged, without GetAssetName, so it must be spelled as the
// load stored it, for example "ssp5/league_ssp".
template <class T>
std::shared_ptr<T> GameAssetMgr::LoadSSPAsset(std::string_view asset_name,
                                              std::string_view fileName) const {
  return Named<T>(_asset_bank->GetAsset(ASSET_TYPE_SSP, asset_name), fileName);
}

// The templates are defined in this source file, so other files can only link to the types
// instantiated here. A new type needs a line below, an ObjectsOf specialisation and a NameOf
// overload, or a branch in Named as raw entries have.
#define PITCH_ASSET_READERS(T)                                                                  \
  template std::shared_ptr<T> GameAssetMgr::Load<T>(int32_t, std::string_view) const;           \
  template std::shared_ptr<T> GameAssetMgr::Load<T>(std::string_view, std::string_view) const;  \
  template std::vector<std::shared_ptr<T>> GameAssetMgr::LoadAll<T>(int32_t, std::string_view)  \
      const;                                                                                    \
  template std::shared_ptr<T> GameAssetMgr::LoadSSPAsset<T>(std::string_view, std::string_view) \
      const;
PITCH_ASSET_READERS(engine::Sprite)
PITCH_ASSET_READERS(engine::Texture)
PITCH_ASSET_READERS(AssetBundle::Asset)
#undef PITCH_ASSET_READERS

std::shared_ptr<engine::Sprite> GameAssetMgr::Load2_chara_icon(int32_t chara_id, int32_t pose,
                                                               int32_t costume) const {
  // Pose 1 and costume 2 look for "icon_0102" in the icon bundle. Two digits are a minimum, so
  // larger numbers just make the name longer. Load without a type argument reads sprites.
  return Load(ASSET_TYPE_CHARA_ICON, GetPath_chara_icon(chara_id, pose, costume) +
                                         PathFormat("/icon_%02d%02d", pose, costume));
}

std::shared_ptr<engine::Sprite> GameAssetMgr::Load2_chara_cutin(int32_t chara_id, int32_t pose,
                                                                int32_t costume, int32_t no) const {
  // Pose 1, costume 2 and number 3 give "cutin_0102_03".
  return Load(ASSET_TYPE_CHARA_CUTIN, GetPath_chara_cutin(chara_id, pose, costume) +
                                          PathFormat("/cutin_%02d%02d_%02d", pose, costume, no));
}

std::shared_ptr<engine::Sprite> GameAssetMgr::Load2_chara_league(int32_t chara_id,
                                                                 std::string_view name) const {
  return Load(ASSET_TYPE_CHARA_LEAGUE, GetPath_chara_league(chara_id) + "/" + std::string(name));
}

std::shared_ptr<engine::Sprite> GameAssetMgr::Load2_chara_league_face(int32_t chara_id,
                                                                      std::string_view name) const {
  // In light mode "face" is looked up as "face_mini". There is no second try with the full name,
  // so a bundle without the small picture gives null.
  return Load2_chara_league(chara_id, std::string(name) + (IsLightMode() ? "_mini" : ""));
}

std::shared_ptr<engine::Sprite> GameAssetMgr::Load2_chara_uniform2(int32_t uniform_id,
                                                                   std::string_view name) const {
  return Load(ASSET_TYPE_UNIFORM, GetPath_chara_uniform2(uniform_id) + "/" + std::string(name));
}

std::shared_ptr<engine::Sprite> GameAssetMgr::Load2_chara_uniform3(std::string_view uniform_id,
                                                                   std::string_view name) const {
  return Load(ASSET_TYPE_UNIFORM, GetPath_chara_uniform3(uniform_id) + "/" + std::string(name));
}

std::shared_ptr<engine::Sprite> GameAssetMgr::Load2_item(int32_t image_id) const {
  // Uses the overload with a separate object name: image 12 is the sprite "00000012" in its own
  // bundle.
  return Load(GetPath_item(image_id), PathFormat("%08d", image_id));
}

const engine::SceneObject* GameAssetMgr::Load2_ssp(std::string_view ssp_id,
                                                   std::string_view name) const {
  // The bundle is passed on just as the bank returned it, so it may be null. Unlike the other
  // readers this one returns a plain pointer, which gives the caller no share in the object's
  // lifetime.
  return _ssp_templates.Get(_asset_bank->GetAsset(ASSET_TYPE_SSP, GetPath_ssp(ssp_id)), name);
}

std::shared_ptr<AssetBundle::Asset> GameAssetMgr::Load2_league_ssp(
    std::string_view league_ssp_id) const {
  // Gives the raw prefab entry, not a built object. The ".prefab" may stay in the name because
  // Matches also tries it without the extension.
  return LoadSSPAsset<AssetBundle::Asset>(
      "ssp5/league_ssp",
      "assets/resources/league_ssp/_league/prefab/" + std::string(league_ssp_id) + ".prefab");
}

std::shared_ptr<AssetBundle::Asset> GameAssetMgr::Load2_league_pk_ssp(
    std::string_view league_pk_ssp_id) const {
  return LoadSSPAsset<AssetBundle::Asset>("ssp5/league_pk_ssp",
                                          "assets/resources/league_pk_ssp/_league_pk/prefab/" +
                                              std::string(league_pk_ssp_id) + ".prefab");
}

std::shared_ptr<AssetBundle::Asset> GameAssetMgr::Load2_scout_ssp(std::string_view scout_ssp_id,
                                                                  std::string_view name) const {
  const std::string id(scout_ssp_id);
  auto found = LoadSSPAsset<AssetBundle::Asset>(
      GetPath_ScoutSsp(id),
      "assets/resources/scout2_ssp/" + id + "/prefab/" + std::string(name) + ".prefab");
  // A miss is logged whether the bundle or only the prefab is absent, since both come back as
  // null.
  if (!found) engine::LogWarning("Load2_scout2_ssp :" + id + "/" + std::string(name));
  return found;
}

std::vector<std::shared_ptr<engine::Sprite>> GameAssetMgr::LoadAll2_bg(int32_t bg_id) const {
  return LoadAll(ASSET_TYPE_BG, GetPath_bg(bg_id));
}

std::vector<std::shared_ptr<engine::Sprite>> GameAssetMgr::LoadAll2_league_bg(
    int32_t league_bg_id) const {
  return LoadAll(ASSET_TYPE_LEAGUE_BG, GetPath_LeagueBg(league_bg_id));
}

// Reads the sprites of a bundle that StartLoadAsset_LeagueSkillSSP fetched; both build the name
// from the same two arguments.
std::vector<std::shared_ptr<engine::Sprite>> GameAssetMgr::LoadAll2_league_skill_ssp(
    std::string_view skill_type_name, int32_t effect_id) const {
  return LoadAll(ASSET_TYPE_SSP, GetPath_LeagueSkillSsp(skill_type_name, effect_id));
}

std::shared_ptr<engine::Sprite> GameAssetMgr::Load_EventBanner(int32_t banner_no) const {
  return Load(ASSET_TYPE_EVENT_BANNER,
              GetPath_EventBanner(banner_no) + PathFormat("/%04d", banner_no));
}

namespace {

constexpr std::array<std::string_view, 6> kLeagueTextures{
    "assets/resources/league_ssp/_league/Texture/ball.png",
    "assets/resources/league_ssp/_league/Texture/call.png",
    "assets/resources/league_ssp/_league/Texture/net.png",
    "assets/resources/league_ssp/_league/Texture/referee_00.png",
    "assets/resources/league_ssp/_league/Texture/referee_uf_00.png",
    "assets/resources/league_ssp/_league/Texture/chara_mobuko.png"};
// The last entry keeps its league_ssp path although it is looked up in the league_pk_ssp bundle
// like the rest.
constexpr std::array<std::string_view, 5> kLeaguePkTextures{
    "assets/resources/league_pk_ssp/_league_pk/Texture/pk_sozai.png",
    "assets/resources/league_pk_ssp/_league_pk/Texture/net.png",
    "assets/resources/league_pk_ssp/_league_pk/Texture/ball.png",
    "assets/resources/league_pk_ssp/_league_pk/Texture/call.png",
    "assets/resources/league_ssp/_league/Texture/chara_mobuko.png"};
constexpr std::string_view kSkillMixerTexture =
    "Assets/Resources/ssp/skillmixer/Texture/skillmixer_texture.png";

// Textures that aren't found are left out, so the result can be shorter than the list and a
// position doesn't identify a texture. If "call.png" is missing from kLeagueTextures, "net.png"
// moves from index 2 to 1.
template <size_t N>
std::vector<std::shared_ptr<engine::Texture>> FoundTextures(
    const GameAssetMgr& mgr, std::string_view bundle,
    const std::array<std::string_view, N>& names) {
  std::vector<std::shared_ptr<engine::Texture>> out;
  for (std::string_view name : names)
    if (auto texture = mgr.LoadSSPAsset<engine::Texture>(bundle, name)) out.push_back(texture);
  return out;
}

}  // namespace

std::vector<std::shared_ptr<engine::Texture>> GameAssetMgr::LoadAll_league_ssp_texutre() const {
  return FoundTextures(*this, "ssp5/league_ssp", kLeagueTextures);
}

std::vector<std::shared_ptr<engine::Texture>> GameAssetMgr::LoadAll_league_pk_ssp_texutre() const {
  return FoundTextures(*this, "ssp5/league_pk_ssp", kLeaguePkTextures);
}

std::vector<std::shared_ptr<engine::Texture>> GameAssetMgr::LoadAll_skill_mixer_ssp_texutre()
    const {
  // Unlike FoundTextures this always returns one element, which is null when the texture isn't
  // found, so callers must check the element and not the size.
  return {LoadSSPAsset<engine::Texture>("ssp5/ssp_skillmixer", kSkillMixerTexture)};
}

}  // namespace GameLib
