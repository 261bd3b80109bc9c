// make-sound: writes the Windows program's start-up chime, a WAV file of
// 16-bit PCM, mono, 22050 Hz, under a second long.
//
//   make-sound OUT.wav
//
// Two struck bell notes a fifth apart (G5, then D6), each a few partials
// that fade at their own rates, with a soft attack so nothing clicks. The
// output depends on nothing but this file.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kSeconds = 0.9;
constexpr double kPi = 3.14159265358979323846;

struct Partial {
    double ratio, level, decay;  // of the note's frequency; decay per second
};

// A small bell: the fundamental, its octave and the bell's sharp partials.
const Partial kBell[] = {{1.0, 1.0, 4.0}, {2.0, 0.45, 6.5}, {2.76, 0.22, 9.0}, {5.4, 0.08, 14.0}};

struct Note {
    double start, frequency, level;
};

const Note kNotes[] = {{0.0, 783.99, 0.8}, {0.14, 1174.66, 1.0}};

std::vector<double> Render() {
    std::vector<double> out(size_t(kSeconds * kRate), 0.0);
    for (const Note& n : kNotes)
        for (size_t i = size_t(n.start * kRate); i < out.size(); ++i) {
            double t = double(i) / kRate - n.start;
            double attack = std::min(1.0, t / 0.004);
            for (const Partial& p : kBell)
                out[i] += n.level * p.level * attack * std::exp(-p.decay * t) *
                          std::sin(2 * kPi * n.frequency * p.ratio * t);
        }
    // Fade the last 60 ms to silence.
    size_t fade = size_t(0.06 * kRate);
    for (size_t k = 0; k < fade; ++k) out[out.size() - 1 - k] *= double(k) / double(fade);
    return out;
}

void Put16(std::string& s, unsigned v) {
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}

void Put32(std::string& s, uint32_t v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}

std::string Wav(const std::vector<double>& samples) {
    double peak = 0;
    for (double v : samples) peak = std::max(peak, std::fabs(v));
    double gain = 0.5 * 32767 / peak;  // peaks at -6 dBFS
    uint32_t bytes = uint32_t(samples.size() * 2);
    std::string s = "RIFF";
    Put32(s, 36 + bytes);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);  // PCM
    Put16(s, 1);  // mono
    Put32(s, kRate);
    Put32(s, kRate * 2);  // bytes a second
    Put16(s, 2);          // bytes a frame
    Put16(s, 16);
    s += "data";
    Put32(s, bytes);
    for (double v : samples) Put16(s, uint16_t(int16_t(std::lround(v * gain))));
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-sound OUT.wav\n");
        return 2;
    }
    std::string bytes = Wav(Render());
    std::ofstream f(argv[1], std::ios::binary);
    f.write(bytes.data(), std::streamsize(bytes.size()));
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: %zu bytes\n", argv[1], bytes.size());
    return 0;
}
