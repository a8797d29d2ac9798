#pragma once

#include <vector>

namespace loudness {

// Integrated loudness after ITU-R BS.1770 of a mono clip, in LUFS (-inf for silence): K-weighted,
// 400 ms blocks overlapping by 75 %, gated at -70 LUFS and 10 LU under the ungated mean. A clip
// shorter than one block counts as one block.
double integrated(const std::vector<float>& samples, int rate);

// The loudest stretch of `seconds` (stepped by a tenth of it), in LUFS: what a listener hears at
// the clip's loudest moment rather than on average.
double loudest(const std::vector<float>& samples, int rate, double seconds);

// K-weighted loudness of the whole clip without gates, in LUFS: a bed heard as a whole, its
// pauses included.
double ungated(const std::vector<float>& samples, int rate);

// The quietest stretch of `seconds` (stepped by a tenth of it), ungated, in LUFS.
double quietest(const std::vector<float>& samples, int rate, double seconds);

// Power in dB of what lies above `hertz` (a fourth-order high pass), relative to the whole clip.
double bandAbove(const std::vector<float>& samples, int rate, double hertz);

// Mean-square level in dBFS of samples [from, to).
double level(const std::vector<float>& samples, std::size_t from, std::size_t to);

} // namespace loudness
