/*
 * Turns each row of the sound tables into a mono wave of 16-bit samples. The notes of a row become
 * fading sine tones laid end to end, and the finished samples are wrapped in a WAV header that
 * states their size. The row's place is passed down to the parsing, so that a wrong note or number
 * is reported at its line.
 */
#include "sandbox/pack/SoundWriter.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "sandbox/pack/ByteWriter.h"
#include "sandbox/pack/Parse.h"
#include "sandbox/pack/Tsv.h"

namespace pack {
namespace {

constexpr int kSampleRate = 8000;
constexpr int kSampleBytes = 2;
constexpr float kFullVolume = 32767;
constexpr int kLongestNoteMs = 2000;
// Long enough to take the click out of a note's start.
constexpr int kAttackSamples = 40;

// "A4" is 440 Hz, "C#5" four semitones above it; "-" is a rest.
float FrequencyOf(std::string_view note, const Place& place) {
    // The index of a letter is its semitone above C, and the blanks stand for the sharps: C is 0,
    // E 4, F 5 and B 11. A note cannot begin with a blank itself, because Render splits the notes
    // at spaces.
    constexpr std::string_view kOctave = "C D EF G A B";
    constexpr int kSemitones = 12;
    constexpr int kConcertPitch = 4 * kSemitones + 9;
    constexpr float kConcertHertz = 440;
    // With a frequency of 0 the sine stays 0, so a rest is silence as long as a note.
    if (note == "-") return 0;

    const std::size_t letter = note.empty() ? kOctave.npos : kOctave.find(note.front());
    if (letter == kOctave.npos) throw PackError(place, fmt::format("\"{}\" is not a note", note));
    const int sharp = note.substr(1).starts_with('#') ? 1 : 0;
    const auto octave = static_cast<int>(ParseInteger(note.substr(1 + sharp), place, 1, 7));
    const int pitch = octave * kSemitones + static_cast<int>(letter) + sharp;
    // "C#5" has the pitch 5 * 12 + 0 + 1 = 61, four above the 57 of "A4", which gives 440 *
    // 2^(4/12), about 554 Hz.
    return kConcertHertz * std::exp2(static_cast<float>(pitch - kConcertPitch) / kSemitones);
}

// A sine wave that dies away over its length.
void WriteNote(ByteWriter& out, float frequency, int length, float volume) {
    const float step = 2 * std::numbers::pi_v<float> * frequency / kSampleRate;
    for (int sample = 0; sample < length; ++sample) {
        // Climbs from 0 to 1 over the first 40 samples, which is 5 ms at this rate; sample 20 is
        // at half strength.
        const float attack = std::min(1.0f, static_cast<float>(sample) / kAttackSamples);
        const float decay = 1 - static_cast<float>(sample) / length;
        // The sine lies within -1 to 1 and the other factors within 0 to 1, so the product never
        // leaves the range of a signed 16-bit sample.
        out.U16(std::lround(std::sin(step * sample) * attack * decay * volume * kFullVolume));
    }
}

// A chunk's size counts only what follows the size, so each chunk is built in its own writer
// before its size is written. The format chunk has 16 bytes, which makes the RIFF size 36 plus the
// samples. Samples take two bytes each, so the data never needs a padding byte.
Bytes Wav(const Bytes& samples) {
    constexpr int kPcm = 1;
    constexpr int kChannels = 1;
    ByteWriter format;
    format.U16(kPcm).U16(kChannels).I32(kSampleRate).I32(kSampleRate * kSampleBytes);
    format.U16(kSampleBytes).U16(kSampleBytes * 8);

    ByteWriter wave;
    wave.Raw("WAVEfmt ").I32(std::ssize(format.Data())).Raw(format.Data());
    wave.Raw("data").I32(std::ssize(samples)).Raw(samples);
    return ByteWriter().Raw("RIFF").I32(std::ssize(wave.Data())).Raw(wave.Data()).Data();
}

Bytes Render(const TsvRow& row) {
    const auto noteMs = static_cast<int>(ParseInteger(row.Required("noteMs"), row.place, 1, kLongestNoteMs));
    const float volume = static_cast<float>(ParseInteger(row.Required("volume"), row.place, 0, 100)) / 100;
    ByteWriter samples;
    // Two spaces in a row make an empty piece, which FrequencyOf refuses.
    for (const std::string_view note : Split(row.Required("notes"), ' ')) {
        // 250 ms are 250 * 8000 / 1000 = 2000 samples. The least, 1 ms, still gives 8, so
        // WriteNote never gets a length of 0.
        WriteNote(samples, FrequencyOf(note, row.place), noteMs * kSampleRate / 1000, volume);
    }
    return Wav(samples.Data());
}

}  // namespace

void WriteSounds(const Sources& sources, Output& output) {
    for (const std::filesystem::path& file : sources) {
        for (const TsvRow& row : ReadTsv(file, {"name", "notes", "noteMs", "volume"})) {
            output.Write(std::string(row.Required("name")), Render(row), row.place);
        }
    }
}

}  // namespace pack
