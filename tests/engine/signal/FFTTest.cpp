/*
 * Checks the spectrum that FFT computes from a set of timed values, and the peak it picks as the
 * fundamental. Most tests wrap a generated series in ExtendedSignalDataSetObject, hand it to FFT
 * with a frequency band in hertz, and read back the frequency, amplitude and ratio. The peak rules
 * are tested apart from any signal, by calling findPeak on hand-written magnitudes. An independent
 * transform checks the magnitudes themselves. The tests share no state beyond the two band limits.
 */
#include "framework/toolbox/signalprocessing/ExtendedSignalDataSetObject.hpp"
#include "framework/toolbox/signalprocessing/FFT.hpp"

#include "SignalFixtures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <random>

namespace {

using signal_fixtures::pulse;
using signal_fixtures::series;

// The band of 30 to 220 beats a minute in hertz, 0.5 to about 3.67.
constexpr double engineLowHz = 30.0 / 60;
constexpr double engineHighHz = 220.0 / 60;

TEST(FFT, TransformLengthIsThePowerOfTwoAtOrAboveTheCount) {
    // The length never falls below 2, even for an empty set, which leaves at least one pair of
    // values to transform. One value past a power of two doubles it: 64 stays 64, 65 becomes 128.
    const std::pair<std::size_t, std::size_t> cases[] = {{0, 2},   {1, 2},   {2, 2},    {3, 4},
                                                         {61, 64}, {64, 64}, {65, 128}, {102, 128}};
    for (const auto& [count, length] : cases) EXPECT_EQ(FFT::transformLength(count), length) << count;
}

// The three bin examples: a pulse resolves to the nearest bin, 0.15625 Hz apart at 20 values per second.
TEST(FFT, SinesPeakAtTheirBins) {
    struct Case {
        double frequencyHz;
        double expectedFrequencyHz;
        double ratio;
    };
    // With a length of 128 the spacing is 20 / 128 = 0.15625 Hz. 1.25 Hz is exactly bin 8; 1.0 Hz
    // lies at 6.4 and resolves to bin 6, 0.9375 Hz; 2.0 Hz lies at 12.8 and resolves to bin 13,
    // 2.03125 Hz. The centred pulse has the highest ratio of the three.
    const Case cases[] = {{1.25, 1.25, 4.648}, {1.0, 0.9375, 3.55}, {2.0, 2.03125, 4.02}};
    for (const auto& [frequency, expected, ratio] : cases) {
        const ExtendedSignalDataSetObject set(pulse(frequency));
        const FFT spectrum(set, engineLowHz, engineHighHz);
        EXPECT_EQ(spectrum.signalSamplingRate(), 20);
        EXPECT_EQ(spectrum.magnitudes().size(), 64u);
        EXPECT_DOUBLE_EQ(spectrum.fundamentalFrequency(), expected) << frequency;
        EXPECT_NEAR(spectrum.fundamentalFrequencyCalculationRatio(), ratio, 0.01) << frequency;
    }
    const FFT spectrum(ExtendedSignalDataSetObject(pulse(1.25)), engineLowHz, engineHighHz);
    EXPECT_NEAR(spectrum.fundamentalFrequencyPeakAmplitude(), 14.03, 0.01);
}

// Oracle: a plain DFT of the value pairs, scaled by 32 / N.
TEST(FFT, MagnitudesMatchAPlainTransformOfThePairs) {
    // The fixed seed repeats the same noise on each run, so a failure can be reproduced.
    std::mt19937 generator(7);
    std::normal_distribution<double> noise(0, 1);
    for (const std::size_t count : {2u, 3u, 5u, 64u, 65u, 102u}) {
        const ExtendedSignalDataSetObject set(series(count, 50, [&](double) { return 50 + noise(generator); }));
        const FFT spectrum(set);
        std::vector<double> x = set.fastVaryingComponentDataSetObject().signalAmplitudeDataSet();
        const std::size_t length = FFT::transformLength(count);
        // Zeros fill the tail up to the transform length: 3 values become 4, read as the pairs
        // (x0, x1) and (x2, 0).
        x.resize(length, 0.0);
        const std::size_t points = length / 2;
        ASSERT_EQ(spectrum.magnitudes().size(), points);
        for (std::size_t k = 0; k < points; ++k) {
            std::complex<double> sum;
            // Each pair is one complex value, the even index real and the odd one imaginary, so N
            // values give N / 2 magnitudes.
            for (std::size_t j = 0; j < points; ++j)
                sum += std::complex<double>(x[2 * j], x[2 * j + 1]) *
                       std::polar(1.0, -2 * std::numbers::pi * double(j * k) / double(points));
            EXPECT_NEAR(spectrum.magnitudes()[k], std::abs(sum) * 32 / double(length), 1e-9) << count << " " << k;
        }
    }
}

TEST(FFT, PeakSearchRules) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<double> magnitudes;
        std::ptrdiff_t low, high;
        std::ptrdiff_t bin;
        double ratio;
    };
    // The search takes low and leaves out high, and bin 0 means no peak. The ratio is the peak
    // over the mean of the two bins on each side: in the plateau case bin 6 has neighbours 1, 4, 1
    // and 1, mean 1.75. Neighbours may lie outside the band but not outside the spectrum; if one
    // is missing the ratio is NaN.
    const Case cases[] = {
        {"equal peaks: the lower bin", {0, 1, 1, 5, 1, 1, 5, 1, 1, 1}, 1, 9, 3, 5.0},
        {"a larger later peak wins", {0, 1, 1, 3, 1, 1, 6, 1, 1, 1}, 1, 9, 6, 6.0},
        {"a rise onto a plateau after a first peak", {0, 1, 2, 1, 1, 4, 4, 1, 1, 1}, 1, 9, 6, 4 / 1.75},
        {"no plateau takeover before a first peak", {0, 1, 4, 4, 1, 1, 1, 1, 1, 1}, 1, 9, 0, nan},
        {"the upper bin is not searched", {0, 1, 1, 1, 1, 1, 1, 1, 9, 1}, 1, 8, 0, nan},
        {"neighbours outside the band still count", {0, 1, 7, 1, 1, 1}, 2, 3, 2, 7 / 0.75},
        {"a peak at bin 1 has no ratio", {0, 4, 1, 1, 1, 1}, 1, 5, 1, nan},
        {"a last bin lacks its right neighbour", {0, 1, 1, 1, 1, 1, 2, 3}, 1, 8, 0, nan},
        {"a ratio needing a missing bin is NaN", {0, 1, 1, 1, 1, 1, 5, 1}, 1, 8, 6, nan},
        {"all-zero neighbours give infinity", {0, 0, 0, 3, 0, 0}, 1, 6, 3, std::numeric_limits<double>::infinity()},
        {"NaN magnitudes: no peak", {nan, nan, nan, nan, nan, nan}, 1, 6, 0, nan},
    };
    for (const auto& c : cases) {
        const auto peak = FFT::findPeak(c.magnitudes, c.low, c.high);
        EXPECT_EQ(peak.bin, c.bin) << c.what;
        // NaN equals nothing, itself included, so it needs its own check; infinity passes through
        // the equality branch.
        if (std::isnan(c.ratio))
            EXPECT_TRUE(std::isnan(peak.calculationRatio)) << c.what;
        else
            EXPECT_DOUBLE_EQ(peak.calculationRatio, c.ratio) << c.what;
    }
}

TEST(FFT, DegenerateSetsGiveNoPeak) {
    // One value, two values, three values sharing one time, and a full-length series of NaN. The
    // first two sets have a transform length of 2 and so a single bin, which has no neighbours to
    // rise above.
    const std::vector<std::vector<SignalData>> sets = {
        {{100, 0}},
        {{100, 0}, {104, 50}},
        {{100, 0}, {104, 0}, {90, 0}},
        series(102, 50, [](double) { return std::numeric_limits<double>::quiet_NaN(); }),
    };
    for (const auto& values : sets) {
        const FFT spectrum(ExtendedSignalDataSetObject(values), engineLowHz, engineHighHz);
        EXPECT_EQ(spectrum.fundamentalFrequency(), 0);
        EXPECT_EQ(spectrum.fundamentalFrequencyPeakAmplitude(), 0);
        // Code that reads the ratio must expect NaN here, for which every ordering comparison is
        // false.
        EXPECT_TRUE(std::isnan(spectrum.fundamentalFrequencyCalculationRatio()));
    }
}

// Below about 7.5 values per second the engine's band reaches past the spectrum; the search must
// stay inside it (the sanitizers watch) and a peak without its neighbours has no ratio.
TEST(FFT, VeryLowSamplingRatesStayInsideTheSpectrum) {
    // At 140 ms half the sampling rate is about 3.57 Hz, already below the band's upper limit; at
    // 1000 ms it is 0.5 Hz, the lower limit.
    for (const uint32_t periodMs : {140u, 200u, 300u, 500u, 1000u}) {
        for (const double frequency : {0.6, 1.0, 1.4, 2.5, 3.3}) {
            // The count shrinks as the period grows, which keeps each series near 5 s: 36 values
            // at 140 ms, 6 at 1000 ms.
            const ExtendedSignalDataSetObject set(pulse(frequency, 5000 / periodMs + 1, periodMs));
            const FFT spectrum(set, engineLowHz, engineHighHz);
            const auto bins = spectrum.magnitudes().size();
            EXPECT_LE(spectrum.fundamentalFrequency(), spectrum.signalSamplingRate() / 2);
            // Turns the frequency back into its bin index by dividing by the spacing, sampling
            // rate over length.
            const double peakBin = spectrum.fundamentalFrequency() * FFT::transformLength(set.nbFrames()) /
                                   spectrum.signalSamplingRate();
            // The ratio needs the bins up to peakBin + 2, so a peak in the last two bins cannot
            // have one.
            if (peakBin + 2 >= double(bins)) {
                EXPECT_TRUE(std::isnan(spectrum.fundamentalFrequencyCalculationRatio()));
            }
        }
    }
}

}  // namespace
