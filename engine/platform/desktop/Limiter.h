#pragma once

#include <span>
#include <vector>

namespace engine {

/// Keeps the sum of everything that plays below full scale, so that music and effects together never clip. A peak
/// is met by turning the sound down smoothly, beginning a little before it (the output runs that little later), and
/// the sound comes back up slowly after it. Below the ceiling the sound passes unchanged.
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
    std::vector<float> needs;   ///< the gain each of the last frames needs, as a ring
    std::vector<float> gains;   ///< the last gains after recovery, as a ring, and their sum
    double gainSum;
    float held = 1;
    int heldAge = 0;
    float level = 1;
    long long frame = 0;
};

} // namespace engine
