/*
 * Holds the selected help category and exchanges help records with the server. The subcategory and
 * detail requests share one sender, which posts a single field with the token check on and reports
 * through the caller's two callbacks. The readers are separate from sending: a caller passes them
 * the answer, and they turn its record lists into plain structs and strings.
 */
#include "social/screens/help/StdHelp.h"

#include <memory>

#include "engine/io/Log.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "net/request/HttpRequest2.h"

// Static, so the selection outlives the scene that made it and stays until the next Select.
int32_t StdHelp::_select_id = 0;
std::optional<std::string> StdHelp::_select_name;

void StdHelp::Select(int32_t id, std::string name) {
  _select_id = id;
  _select_name = std::move(name);
}

namespace {

// Takes the value and callbacks by value and moves them on into the request. The callbacks are set
// before the connection starts, so a quick result finds them in place.
void Send(const char* path, const char* field, Value value, StdHelp::Callback fail,
          StdHelp::Callback success) {
  auto request = std::make_shared<HttpRequest2>();
  request->Startup();
  request->SetUrl(Common::RequestDomain() + path);
  request->SetChkTokenFlg(true);
  request->Field().Set(field, std::move(value));
  request->SetCallBack(std::move(fail), std::move(success));
  request->ConnectionWithRequest();
}

// The list under the key as text records; none when it is absent or null.
std::vector<Dict> Records(const Dict& response, std::string_view key) {
  // An absent list and a null one both give an empty result, so the readers loop over nothing and
  // need no error path.
  const Value* list = response.Find(key);
  if (!list || list->IsNull()) return {};
  return Common::ConvertJsonDataToList(*list);
}

// Keeps "not sent" apart from an empty string: an absent or null field gives nullopt, and each
// reader decides whether that becomes "".
std::optional<std::string> Text(const Dict& record, std::string_view key) {
  const Value* value = record.Find(key);
  if (!value || value->IsNull()) return std::nullopt;
  return value->ToText();
}

}  // namespace

void StdHelp::GetHelpSubCategory(int32_t category_id, Callback fail, Callback success) {
  Send(SUBCATEGORY_PATH, "category", Value(category_id), std::move(fail), std::move(success));
}

void StdHelp::GetHelpDetail(const std::string& title, Callback fail, Callback success) {
  Send(DETAIL_PATH, "title", Value(title), std::move(fail), std::move(success));
}

std::vector<StdHelp::HelpCategoryList> StdHelp::ReadCategories(const Dict& response) {
  std::vector<HelpCategoryList> categories;
  for (const Dict& record : Records(response, "category_data")) {
    const std::optional<std::string> id_text = Text(record, "id");
    // The id is taken as text and then parsed, so the string "12" gives 12, while an absent, null
    // or non-numeric id all end in the skip below. A missing name, by contrast, keeps the category
    // with an empty caption.
    const std::optional<int32_t> id = id_text ? NumberText::ParseInt32(*id_text) : std::nullopt;
    if (!id) {
      engine::LogError("StdHelp: a help category without a whole-number id is skipped");
      continue;
    }
    categories.push_back({*id, Text(record, "name").value_or("")});
  }
  return categories;
}

std::vector<std::string> StdHelp::ReadSubcategories(const Dict& response) {
  std::vector<std::string> titles;
  for (const Dict& record : Records(response, "subcategory_data"))
    titles.push_back(Text(record, "title").value_or(""));
  return titles;
}

std::vector<StdHelp::HelpDetailList> StdHelp::ReadDetails(const Dict& response) {
  std::vector<HelpDetailList> entries;
  // The fields stay optional here because the row layout itself decides which missing or blank
  // ones add no row.
  for (const Dict& record : Records(response, "title_data"))
    entries.push_back({Text(record, "title"), Text(record, "detail"), Text(record, "img"),
                       Text(record, "color")});
  return entries;
}
