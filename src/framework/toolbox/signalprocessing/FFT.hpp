#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

class ExtendedSignalDataSetObject;

// The spectrum of a set's fast varying component and its fundamental frequency within a band.
//
// The N real values (zero-padded to a power of two, at least 2) are read as N/2 complex values
// x[2j] + i x[2j+1] and transformed by an N/2-point forward DFT; the magnitudes are scaled by 32/N and
// bin k stands for fs k / N Hz. This pairing, the scale and the search rules are what the validity
// threshold of the pulse samples and the console's graph scaling were tuned on: keep them as they are.
//
// Everything is computed by the constructor. A bin read outside the spectrum counts as missing:
// it is never a peak, and a ratio that needs it is NaN.
class FFT {
public:
    // highFrequencyThreshold -1 searches up to a quarter of the bins.
    explicit FFT(const ExtendedSignalDataSetObject& set, double lowFrequencyThreshold = 0,
                 double highFrequencyThreshold = -1);

    double signalSamplingRate() const { return _samplingRate; }
    // Hz; 0 without a peak.
    double fundamentalFrequency() const { return _fundamentalFrequency; }
    // 0 without a peak.
    double fundamentalFrequencyPeakAmplitude() const { return _peakAmplitude; }
    // The peak over the mean of the two bins on each side; NaN without a peak or without four
    // neighbours, +Infinity when they are all 0.
    double fundamentalFrequencyCalculationRatio() const { return _calculationRatio; }

    // The magnitudes Y[0 ... N/2 - 1].
    const std::vector<double>& magnitudes() const { return _magnitudes; }

    struct Peak {
        std::ptrdiff_t bin = 0;  // 0: no peak
        double amplitude = 0;
        double calculationRatio = NAN;
    };
    // The peak among bins low ... high - 1 (the lowest of equal ones), and its ratio.
    static Peak findPeak(const std::vector<double>& magnitudes, std::ptrdiff_t low, std::ptrdiff_t high);

    // The smallest power of two at least `count`, never below 2.
    static std::size_t transformLength(std::size_t count);

private:
    void transform(std::size_t offset, std::size_t stride, std::size_t size, double* real, double* imaginary) const;
    void searchPeak(double lowFrequencyThreshold, double highFrequencyThreshold);

    double _samplingRate;
    std::size_t _length;
    std::vector<double> _cosines;
    std::vector<double> _sines;
    std::vector<double> _input;
    std::vector<double> _magnitudes;
    double _fundamentalFrequency = 0;
    double _peakAmplitude = 0;
    double _calculationRatio = 0;
};
