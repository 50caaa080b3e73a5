// Server answers in the variables form are outside input: decoding must never crash, and whatever
// decodes must survive an encode and decode round trip unchanged.
#include "framework/toolbox/communication/httpclient/UrlVariables.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto decoded = UrlVariables::decode(text);
    if (!decoded) return 0;
    const auto again = UrlVariables::decode(UrlVariables::encode(*decoded));
    if (!again || *again != *decoded) std::abort();
    return 0;
}
