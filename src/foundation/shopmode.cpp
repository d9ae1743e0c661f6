#include "foundation/shopmode.h"

namespace havrion {
namespace {
bool g_shopMode = false;
}

bool ShopMode() { return g_shopMode; }

void SetShopMode(bool on) { g_shopMode = on; }

}  // namespace havrion
