#pragma once

namespace platform {

// Normal: drawn over what lies below. Layer: the object and its children are composed apart first,
// then laid down with the object's alpha. Erase: inside a layer, clears what lies below by its alpha.
enum class BlendMode { Normal, Layer, Erase };

}  // namespace platform
