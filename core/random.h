// The program's one random source: values 0 to 32767 like the C library's
// rand(), from a seed the program sets once at start-up. Tests seed it to
// make the picks repeatable.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tk {

class Random {
public:
    static constexpr int kMax = 32767;

    explicit Random(uint32_t seed = 1) : state_(seed) {}
    void Seed(uint32_t seed) { state_ = seed; }
    // The next value, 0 to kMax.
    int Next() {
        state_ = state_ * 1103515245u + 12345u;
        return int((state_ >> 16) & 0x7FFFu);
    }
    // An index below count (count > 0): the next value modulo count.
    size_t Index(size_t count) { return size_t(unsigned(Next())) % count; }

private:
    uint32_t state_;
};

}  // namespace tk
