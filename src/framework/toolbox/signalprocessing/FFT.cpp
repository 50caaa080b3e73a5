/*
 * Turns a set's fast component into a magnitude spectrum and picks the strongest peak within a
 * frequency band. The constructor runs the whole path in a fixed order: transform length, cosine
 * and sine tables, padded input, recursive transform, magnitudes, peak search. Each step reads
 * members filled by the ones before it, so they cannot be swapped. The search turns the band from
 * Hz into bins, and the winning bin back into Hz.
 */
#include "framework/toolbox/signalprocessing/FFT.hpp"

#include "framework/toolbox/signalprocessing/ExtendedSignalDataSetObject.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

// Doubles from 2 until the count fits: 0 or 1 gives 2, 100 gives 128, and 128 stays 128.
std::size_t FFT::transformLength(std::size_t count) {
    std::size_t length = 2;
    while (length < count) length *= 2;
    return length;
}

FFT::FFT(const ExtendedSignalDataSetObject& set, double lowFrequencyThreshold, double highFrequencyThreshold)
    : _samplingRate(set.samplingRate()) {
    const std::vector<double>& fast = set.fastVaryingComponentDataSetObject().signalAmplitudeDataSet();
    _length = transformLength(fast.size());
    const std::size_t half = _length / 2;

    // Entry k holds the angle 2 pi k / N. Half a turn is enough, because the transform gets the
    // other half by changing a sign.
    _cosines.resize(half);
    _sines.resize(half);
    for (std::size_t k = 0; k < half; ++k) {
        const double angle = double(k) * (2 * std::numbers::pi / double(_length));
        _cosines[k] = std::cos(angle);
        _sines[k] = std::sin(angle);
    }
    // The zeros must be laid down first: they are the padding after the copied values. The copy
    // fits because the length was chosen to be at least the value count.
    _input.assign(_length, 0.0);
    std::copy(fast.begin(), fast.end(), _input.begin());

    std::vector<double> real(half);
    std::vector<double> imaginary(half);
    transform(0, 1, half, real.data(), imaginary.data());

    _magnitudes.resize(half);
    const double scale = double(_length) / 32;
    for (std::size_t k = 0; k < half; ++k)
        _magnitudes[k] = std::sqrt(real[k] * real[k] + imaginary[k] * imaginary[k]) / scale;

    searchPeak(lowFrequencyThreshold, highFrequencyThreshold);
}

// Radix-2 decimation in time over the complex points offset, offset + stride, ... (point j being the
// input pair 2j, 2j + 1), writing `size` outputs.
void FFT::transform(std::size_t offset, std::size_t stride, std::size_t size, double* real, double* imaginary) const {
    // Reached only when the transform length is 2; longer transforms stop at size 2 below.
    if (size == 1) {
        real[0] = _input[2 * offset];
        imaginary[0] = _input[2 * offset + 1];
        return;
    }
    if (size == 2) {
        const double aRe = _input[2 * offset], aIm = _input[2 * offset + 1];
        const double bRe = _input[2 * (offset + stride)], bIm = _input[2 * (offset + stride) + 1];
        real[0] = aRe + bRe;
        imaginary[0] = aIm + bIm;
        real[1] = aRe - bRe;
        imaginary[1] = aIm - bIm;
        return;
    }
    const std::size_t half = size / 2;
    // Even points fill the first half of the output and odd points the second. With size 4, offset
    // 0 and stride 1, the first call reads points 0 and 2, the second 1 and 3.
    transform(offset, 2 * stride, half, real, imaginary);
    transform(offset + stride, 2 * stride, half, real + half, imaginary + half);
    // Stretches the step so one table serves every size. For N = 16, size 8 and k = 3, the index
    // is 3 * 2 = 6, and 2 pi 6 / 16 equals 2 pi 3 / 8.
    const std::size_t tableStep = _length / size;
    for (std::size_t k = 0; k < half; ++k) {
        // W = cos - i sin of 2 pi k / size.
        const double c = _cosines[k * tableStep];
        const double s = _sines[k * tableStep];
        const double oRe = real[k + half], oIm = imaginary[k + half];
        const double tRe = c * oRe + s * oIm;
        const double tIm = c * oIm - s * oRe;
        // The outputs overwrite their own inputs, so all four old values must be read before the
        // first write.
        const double eRe = real[k], eIm = imaginary[k];
        real[k] = eRe + tRe;
        imaginary[k] = eIm + tIm;
        real[k + half] = eRe - tRe;
        imaginary[k + half] = eIm - tIm;
    }
}

namespace {

// A bin outside the spectrum is missing: NaN fails every comparison and spreads into the ratio.
double magnitudeAt(const std::vector<double>& magnitudes, std::ptrdiff_t bin) {
    if (bin < 0 || bin >= static_cast<std::ptrdiff_t>(magnitudes.size())) return NAN;
    return magnitudes[static_cast<std::size_t>(bin)];
}

}  // namespace

FFT::Peak FFT::findPeak(const std::vector<double>& magnitudes, std::ptrdiff_t low, std::ptrdiff_t high) {
    Peak found;
    double peak = 0;
    // Bin 0 is left out as a candidate, which frees the value 0 to mean that no peak was found.
    low = std::max<std::ptrdiff_t>(low, 1);
    high = std::min<std::ptrdiff_t>(high, static_cast<std::ptrdiff_t>(magnitudes.size()));
    for (std::ptrdiff_t j = low; j < high; ++j) {
        const double here = magnitudeAt(magnitudes, j);
        const double left = magnitudeAt(magnitudes, j - 1);
        const double right = magnitudeAt(magnitudes, j + 1);
        // In 0, 1, 3, 2, 5, 5, 4 bin 2 is taken first, then bin 5 through the second rule. Without
        // the earlier peak, the plateau of fives would be passed over.
        const bool strictMaximum = here > peak && left < here && right < here;
        // Once a peak is held, the last bin of a rise that ends on a plateau can take over.
        const bool endOfRise = peak != 0 && here > peak && right < here;
        if (strictMaximum || endOfRise) {
            peak = here;
            found.bin = j;
        }
    }
    found.amplitude = peak;
    // A peak of 8 among 1, 2, 3 and 2 gives 8 / 2 = 4. Bin 1 lacks a second left neighbour, so its
    // ratio stays NaN.
    if (found.bin >= 2) {
        const std::ptrdiff_t i = found.bin;
        const double neighbours = (magnitudeAt(magnitudes, i - 2) + magnitudeAt(magnitudes, i - 1) +
                                   magnitudeAt(magnitudes, i + 1) + magnitudeAt(magnitudes, i + 2)) / 4;
        found.calculationRatio = peak / neighbours;
    }
    return found;
}

void FFT::searchPeak(double lowFrequencyThreshold, double highFrequencyThreshold) {
    const double bins = double(_magnitudes.size());
    const double binsPerHz = double(_length) / _samplingRate;
    // Rounds inwards: at 30 Hz and N = 256, a band of 0.75 to 3.5 Hz gives 6.4 and 29.87, hence 7
    // and 29. The upper one is exclusive, so bins 7 to 28 are searched.
    double low = std::ceil(binsPerHz * lowFrequencyThreshold);
    double high = highFrequencyThreshold != -1 ? std::floor(binsPerHz * highFrequencyThreshold)
                                               : double((_length / 2) / 2);
    // No rate gives no band; past the last bin every bin is missing, so the search stops there.
    if (!std::isfinite(low) || !std::isfinite(high)) low = high = 0;
    // Clamp before the casts, since a double outside the integer's range has no defined
    // conversion. A low bound above the high one simply leaves nothing to search.
    low = std::clamp(low, 0.0, bins);
    high = std::clamp(high, 0.0, bins);
    const Peak peak = findPeak(_magnitudes, static_cast<std::ptrdiff_t>(low), static_cast<std::ptrdiff_t>(high));
    // Bin 17 at 30 Hz with N = 256 gives 15 * 17 / 128, about 1.99 Hz. Testing for bin 0 first
    // keeps a NaN rate out of the result.
    _fundamentalFrequency = peak.bin == 0 ? 0 : (_samplingRate / 2) * (double(peak.bin) / double(_length / 2));
    _peakAmplitude = peak.amplitude;
    _calculationRatio = peak.calculationRatio;
}
