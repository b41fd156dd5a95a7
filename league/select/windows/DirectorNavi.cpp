/*
 * Dresses a navigator already present on the object as the director and gives it one line of text.
 */
#include "league/select/windows/DirectorNavi.h"

#include <optional>

#include "navi/navi/NaviChara.h"
#include "engine/scene/SceneObject.h"

namespace League2Select {
namespace {

constexpr int32_t kBasicFace = 1;

}  // namespace

void ShowDirectorMessage(engine::SceneObject* navi_obj, const std::string& comment,
                         const std::string& fallback) {
  auto* navi = navi_obj ? navi_obj->GetComponent<NaviChara>() : nullptr;
  if (!navi) return;
  navi->SetChara(NAVI_DIRECTOR_CHARA_ID, 0, 0, kBasicFace, false, true);
  // An empty comment counts as none, so the fallback is shown; the navigator is activated only
  // after this.
  navi->SetComment("", comment.empty() ? fallback : comment, false, NAVI_DIRECTOR_CHARA_ID,
                   kBasicFace, false, 0, -1, std::nullopt, false, false);
  navi->SetActive(true);
}

}  // namespace League2Select
