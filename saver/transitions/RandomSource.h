#pragma once

// Where the transitions and the slideshow take their random numbers from.
// Tests script the draws; the saver uses the one process-wide generator.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer 0 <= r < n; 0 when n <= 0.
    virtual int draw(int n) = 0;
};
