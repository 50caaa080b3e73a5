#include "platform/qt/display/QtTextMeasurer.hpp"

#include "platform/qt/display/QtFonts.hpp"

#include <QFontMetricsF>
#include <QImage>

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
}  // namespace

double QtTextMeasurer::advance(const std::string& text, const Font& font) const {
    QFontMetricsF metrics(QtFonts::toQFont(font), &referenceDevice());
    return metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

FontMetrics QtTextMeasurer::metrics(const Font& font) const {
    QFontMetricsF metrics(QtFonts::toQFont(font), &referenceDevice());
    return {metrics.ascent(), metrics.descent(), metrics.leading()};
}

}  // namespace platform
