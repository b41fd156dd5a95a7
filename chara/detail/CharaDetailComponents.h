#pragma once

// Registers the character list's and hub's template component types (with the kits' types
// their templates use).
void RegisterCharaDetailComponents();
