#pragma once

#include <span>
#include <utility>
#include <vector>

namespace engine {

/// Keeps the sum of everything that plays below full scale, so that music and effects together never clip. A peak
/// is met by turning the sound down smoothly, beginning a little before it (the output runs that little later), and
/// the sound comes back up slowly after it, all the way. Below the ceiling the sound passes unchanged.
class Limiter {
public:
    /// 1.5 dB below full scale, which leaves room for the peaks that a converter makes between samples.
    static constexpr float ceiling = 0.841f;

    Limiter(int sampleRate, int channels);

    /// How many frames the output runs behind the input.
    int Delay() const { return reach - 1; }

    /// Interleaved frames, in place; the state carries on from one call to the next.
    void Process(std::span<float> samples);

private:
    /// The gain that this frame may have at most: the least that any frame within reach on either side needs.
    float Hold(float needed);

    int channels;
    int reach;
    double recovery;

    std::vector<float> delayed; ///< the last frames of input, as a ring
    std::vector<float> needs;   ///< the gain that each of those frames needs, as a ring beside them
    /// The frames of the window that may yet be the one that needs the least, oldest first; their needs rise. As a
    /// ring, from `lowest`, `lowCount` long.
    std::vector<std::pair<long long, float>> lows;
    std::size_t lowest = 0;
    std::size_t lowCount = 0;
    /// The last gains after recovery, in units of 2^-44 so that their sum is exact, as a ring.
    std::vector<long long> gains;
    long long gainSum;
    double perSum; ///< turns the sum into their mean
    double level = 1;
    long long frame = 0;
    std::size_t slot = 0; ///< of this frame in the rings of `reach` frames
};

} // namespace engine
