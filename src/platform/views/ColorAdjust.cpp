/*
 * Splits a packed colour into its red, green and blue bytes, applies one integer formula to each
 * and packs them again. Bits above the low 24 are dropped from the result.
 */
#include "platform/views/ColorAdjust.hpp"

#include <algorithm>
#include <functional>

namespace platform {

namespace {
uint32_t perChannel(uint32_t color, const std::function<int(int)>& change) {
    uint32_t result = 0;
    for (int shift : {16, 8, 0}) {
        const int channel = static_cast<int>((color >> shift) & 0xFF);
        // Clamping comes before the shift: a negative or oversized channel would otherwise spill
        // into its neighbours' bits.
        result |= static_cast<uint32_t>(std::clamp(change(channel), 0, 255)) << shift;
    }
    return result;
}
}  // namespace

uint32_t ColorAdjust::lighten(uint32_t color, int percent) {
    return perChannel(color, [percent](int c) { return c + (255 - c) * percent / 100; });
}

uint32_t ColorAdjust::scaleDown(uint32_t color, int percent) {
    return perChannel(color, [percent](int c) { return c * (100 - percent) / 100; });
}

uint32_t ColorAdjust::darken(uint32_t color, int amount) {
    return perChannel(color, [amount](int c) { return c - amount; });
}

}  // namespace platform
