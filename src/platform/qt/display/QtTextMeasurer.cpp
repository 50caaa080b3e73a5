#include "platform/qt/display/QtTextMeasurer.hpp"

#include "platform/qt/display/QtFonts.hpp"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>

#include <map>
#include <mutex>

namespace platform {

namespace {
// Metrics are taken against a device of the canvas's resolution.
const QImage& referenceDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(QtFonts::DOTS_PER_METER_72_DPI);
        image.setDotsPerMeterY(QtFonts::DOTS_PER_METER_72_DPI);
        return image;
    }();
    return device;
}

// Building a font and its metrics costs more than measuring a short run with them, and a layout
// measures many runs in a few fonts: the metrics are kept per font, a bounded number of fonts at a
// time. They hold the application's font engines, so they go when the application object does.
// Layouts are also filled on the paint thread, hence the lock.
constexpr size_t MAXIMUM_CACHED_FONTS = 64;

struct MetricsCache {
    std::mutex lock;
    std::map<Font, QFontMetricsF> byFont;
    bool forgottenWithTheApplication = false;
};

// Never destroyed: entries left at exit would otherwise outlive Qt's font engines.
MetricsCache& metricsCache() {
    static MetricsCache& cache = *new MetricsCache;
    return cache;
}

void forgetCachedMetrics() {
    MetricsCache& cache = metricsCache();
    const std::lock_guard guard(cache.lock);
    cache.byFont.clear();
    cache.forgottenWithTheApplication = false;
}

template <typename Measure>
auto measureWith(const Font& font, Measure measure) {
    MetricsCache& cache = metricsCache();
    const std::lock_guard guard(cache.lock);
    auto found = cache.byFont.find(font);
    if (found == cache.byFont.end()) {
        if (cache.byFont.size() >= MAXIMUM_CACHED_FONTS) cache.byFont.clear();
        if (!cache.forgottenWithTheApplication) {
            qAddPostRoutine(forgetCachedMetrics);
            cache.forgottenWithTheApplication = true;
        }
        found = cache.byFont.emplace(font, QFontMetricsF(QtFonts::toQFont(font), &referenceDevice())).first;
    }
    return measure(found->second);
}
}  // namespace

double QtTextMeasurer::advance(const std::string& text, const Font& font) const {
    const QString run = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return measureWith(font, [&](const QFontMetricsF& metrics) { return metrics.horizontalAdvance(run); });
}

FontMetrics QtTextMeasurer::metrics(const Font& font) const {
    return measureWith(font, [](const QFontMetricsF& metrics) {
        return FontMetrics{metrics.ascent(), metrics.descent(), metrics.leading()};
    });
}

}  // namespace platform
