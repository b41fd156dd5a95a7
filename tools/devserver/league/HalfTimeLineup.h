// The half-time line-up as the client sends it ("member_change_data": base64 of its "AJ"
// text) read into the save record's "member_change_data" record, which the match reads when
// the second half resumes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/record/Value.h"

namespace devserver {

// {"global_man_id_ary": "<11 ids joined by #>", "bench_node_ary": [{"index", "order_index",
// "global_man_id", "target_globa_man_id"}, ...]}; nullopt with `error` when the field is not
// base64, not an "AJ" record or a bench node does not read.
std::optional<Dict> ReadHalfTimeLineup(std::string_view field, std::string* error);

}  // namespace devserver
