#include "platform/services/RateDialog.hpp"

#include "platform/services/PercentEncoding.hpp"

namespace platform {

std::string RateDialog::storePageUrl() const {
    return "https://play.google.com/store/apps/details?id=" + PercentEncoding::encode(_storeId);
}

}  // namespace platform
