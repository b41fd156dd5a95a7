// The help scenes' shared state and requests: the category the detail scene shows, the
// category, subcategory and detail records, and the readers of their answers.
#pragma once

// A help button that opens its category's page selects that category; the detail scene
// shows category 0 until one has.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/record/Value.h"
#include "social/screens/help/HelpDetailRows.h"

class HttpRequest2;

class StdHelp {
 public:
  static constexpr const char* CATEGORY_PATH = "web/help/get_help_category.php";
  static constexpr const char* SUBCATEGORY_PATH = "web/help/get_help_subcategory.php";
  static constexpr const char* DETAIL_PATH = "web/help/get_help_detail.php";
  using Callback = std::function<void(HttpRequest2&)>;

  struct HelpCategoryList {
    int32_t _id = 0;
    std::string _name;
  };
  using HelpDetailList = helpdetail::HelpDetailEntry;

  static int32_t _select_id;
  static std::optional<std::string> _select_name;
  static void Select(int32_t id, std::string name);

  // "category" the id; token needed.
  static void GetHelpSubCategory(int32_t category_id, Callback fail, Callback success);
  // "title" the subcategory's title; token needed.
  static void GetHelpDetail(const std::string& title, Callback fail, Callback success);

  // The entries of "category_data"; an entry without a whole-number id is skipped.
  static std::vector<HelpCategoryList> ReadCategories(const Dict& response);
  // The titles of "subcategory_data"; none when it is absent or null.
  static std::vector<std::string> ReadSubcategories(const Dict& response);
  // The entries of "title_data"; none when it is absent or null.
  static std::vector<HelpDetailList> ReadDetails(const Dict& response);
};
