/*
 * Saves a rendered picture as a PNG file when the environment asks for it, and throws if the save
 * fails.
 */
#include "support/KeptPicture.hpp"

#include <QString>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace testing_support {

void keepPicture(const QImage& picture, const std::string& name) {
    // Only the variable's presence counts: an empty value or "0" turns saving on too.
    if (!std::getenv("TEMBREL_KEEP_PICTURES")) return;
    const std::filesystem::path folder = std::filesystem::path(TEMBREL_TEST_PICTURES_DIR);
    std::filesystem::create_directories(folder);
    const auto file = folder / (name + ".png");
    if (!picture.save(QString::fromStdString(file.string())))
        throw std::runtime_error("cannot write the picture " + file.string());
}

}  // namespace testing_support
