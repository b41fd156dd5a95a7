#pragma once

// The training screens' requests: one started queue per request, as each dialog owns its own.

#include <memory>
#include <string>

#include "foundation/record/Value.h"

class HttpLoader;
class BackButtonCtrl;

namespace Chara::Training {

// Started with the standard fields plus `form` (none: the standard fields only).
std::shared_ptr<HttpLoader> Send(const std::string& key, const char* url, const Dict* form);

// The central manager's back key, or null without one.
BackButtonCtrl* BackKey();
void EnableBackKey(bool enable);
void StartIndicator();
void EndIndicator();

}  // namespace Chara::Training
