/*
 * Measures mono clips in two ways: as perceived loudness in LUFS, after the two weighting filters
 * of ITU-R BS.1770, and as plain power in decibels without weighting. Samples pass through the
 * filters, become mean squares over a block, a window or the whole clip, and are turned into a
 * logarithm last, so averaging is done on power. Silence comes out as minus infinity.
 */
#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace loudness {
namespace {

// Second-order filter with coefficients already divided by a0. Its history is local to filter and
// starts at zero, so one object can filter many clips, or the same clip twice, without carry-over.
struct Biquad {
    double b0, b1, b2, a1, a2;

    std::vector<float> filter(const std::vector<float>& in) const {
        std::vector<float> out(in.size());
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (std::size_t i = 0; i < in.size(); ++i) {
            const double y = b0 * in[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            // The older value is moved along before the newer one is overwritten; swapping the two
            // lines would lose a sample of delay.
            x2 = x1;
            x1 = in[i];
            y2 = y1;
            y1 = y;
            out[i] = static_cast<float>(y);
        }
        return out;
    }
};

// The standard's two stages, from their analogue prototypes at any sample rate.
Biquad shelf(int rate) {
    // The tangent maps the corner frequency to the digital filter at this rate. The stage leaves
    // low frequencies at gain 1 and lifts high ones by "high", about 1.58 or 4 dB.
    const double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    const double q = 0.7071752369554196;
    const double high = std::pow(10.0, 3.999843853973347 / 20);
    const double band = std::pow(high, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {(high + band * k / q + k * k) / a0, 2 * (k * k - high) / a0,
            (high - band * k / q + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad highPass(int rate) {
    const double k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    const double q = 0.5003270373238773;
    const double a0 = 1 + k / q + k * k;
    // The numerator stays 1, -2, 1, as in the standard, and is not divided by a0. That leaves a
    // gain near a0 at the top, about 1.011 at 22050 Hz.
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

// A second-order Butterworth high pass.
Biquad butterworthHighPass(int rate, double hertz) {
    const double k = std::tan(std::numbers::pi * hertz / rate);
    const double q = std::numbers::sqrt2 / 2;
    const double a0 = 1 + k / q + k * k;
    return {1 / a0, -2 / a0, 1 / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double meanSquare(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) {
        sum += static_cast<double>(s[i]) * s[i];
    }
    // The range is half-open, and an empty one has power 0, so no division by zero occurs.
    return to > from ? sum / static_cast<double>(to - from) : 0;
}

double lufs(double power) {
    return power > 0 ? -0.691 + 10 * std::log10(power) : -std::numeric_limits<double>::infinity();
}

// Averages power, not decibels: blocks of 0.01 and 0.0001 give 0.00505, or about -23.7 LUFS, where
// averaging their levels would give -30.7. Returns 0 when no block passes.
double gatedMean(const std::vector<double>& blocks, double threshold) {
    double sum = 0;
    int kept = 0;
    for (double power : blocks) {
        if (lufs(power) > threshold) {
            sum += power;
            ++kept;
        }
    }
    return kept ? sum / kept : 0;
}

} // namespace

double integrated(const std::vector<float>& samples, int rate) {
    const std::vector<float> weighted = highPass(rate).filter(shelf(rate).filter(samples));
    const std::size_t block = static_cast<std::size_t>(std::lround(0.4 * rate));
    // Blocks overlap by three quarters: at 22050 Hz a block is 8820 samples and the step 2205.
    // Samples at the end that fill no block are left out.
    const std::size_t step = block / 4;
    if (weighted.size() <= block) {
        return lufs(meanSquare(weighted, 0, weighted.size()));
    }
    std::vector<double> blocks;
    for (std::size_t start = 0; start + block <= weighted.size(); start += step) {
        blocks.push_back(meanSquare(weighted, start, start + block));
    }
    const double absolute = gatedMean(blocks, -70);
    // The second gate lies 10 LU under the first result, so -20 gives a gate of -30. If nothing
    // passed the first gate, the maximum falls back to -70 and the result is minus infinity.
    return lufs(gatedMean(blocks, std::max(-70.0, lufs(absolute) - 10)));
}

double loudest(const std::vector<float>& samples, int rate, double seconds) {
    const auto window = static_cast<std::size_t>(std::lround(seconds * rate));
    if (samples.size() <= window) {
        return integrated(samples, rate);
    }
    double loudest = -std::numeric_limits<double>::infinity();
    // Windows overlap by nine tenths: 3 s at 22050 Hz is 66150 samples, moved on by 6615. A window
    // needs at least 10 samples for this step to be above zero.
    for (std::size_t start = 0; start + window <= samples.size(); start += window / 10) {
        const std::vector<float> stretch(samples.begin() + static_cast<std::ptrdiff_t>(start),
                                         samples.begin() +
                                             static_cast<std::ptrdiff_t>(start + window));
        loudest = std::max(loudest, integrated(stretch, rate));
    }
    return loudest;
}

// Pauses count in full here, whereas integrated gates them out.
double ungated(const std::vector<float>& samples, int rate) {
    const std::vector<float> weighted = highPass(rate).filter(shelf(rate).filter(samples));
    return lufs(meanSquare(weighted, 0, weighted.size()));
}

double quietest(const std::vector<float>& samples, int rate, double seconds) {
    // Filters the whole clip once, so windows carry no filter start-up of their own, and applies
    // no gate, which would drop the very pauses being looked for.
    const std::vector<float> weighted = highPass(rate).filter(shelf(rate).filter(samples));
    const auto window = static_cast<std::size_t>(std::lround(seconds * rate));
    if (weighted.size() <= window) {
        return lufs(meanSquare(weighted, 0, weighted.size()));
    }
    double quietest = std::numeric_limits<double>::infinity();
    for (std::size_t start = 0; start + window <= weighted.size(); start += window / 10) {
        quietest = std::min(quietest, lufs(meanSquare(weighted, start, start + window)));
    }
    return quietest;
}

double bandAbove(const std::vector<float>& samples, int rate, double hertz) {
    const Biquad highPass = butterworthHighPass(rate, hertz);
    // Two passes make the slope twice as steep, with -6 dB at the corner. The result is the band's
    // share of total power: -10 means a tenth.
    const std::vector<float> band = highPass.filter(highPass.filter(samples));
    return level(band, 0, band.size()) - level(samples, 0, samples.size());
}

double level(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    // The end is clamped to the clip, so a range reaching past it measures what is there.
    const double power = meanSquare(samples, from, std::min(to, samples.size()));
    return power > 0 ? 10 * std::log10(power) : -std::numeric_limits<double>::infinity();
}

} // namespace loudness
