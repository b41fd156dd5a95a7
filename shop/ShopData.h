// The shop's per-user data sets and its part of the purchase bridge, installed at start-up.
#pragma once

namespace Shop {

// Builders of data sets 8 (the VIP record) and 10 (the special packs), and the bridge's paid
// total into the VIP record.
void InstallShopData();

}  // namespace Shop
