/*
 * Plays music and effects through SDL_mixer and rumbles through SDL's haptics. `Audio` is a thin
 * front; its `Device` owns the open mixer, the decoded sounds by file name and the rumbler, and is
 * created by the first call that needs it. Sounds are loaded once through `load`, which finds the
 * path, decodes and keeps the result. Effect files are read whole and checked for false lengths
 * before SDL_mixer sees them. Teardown follows a fixed order: stop playback, free sounds, close
 * the mixer, then quit the SDL subsystem.
 */
#include "engine/io/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "engine/io/Diagnostics.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// At 44100 samples a second, 1024 samples last about 23 ms, which is roughly the delay the buffer
// adds.
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
constexpr int kEveryChannel = -1;
// The same -1 has three meanings in SDL_mixer, depending on the parameter it is passed for, hence
// three names.
constexpr int kFirstFreeChannel = -1;
constexpr int kForEver = -1;
constexpr float kRumbleStrength = 0.75f;

// Makes a C function that frees an object into a deleter without state, so the pointers below stay
// as small as bare ones.
template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

using Music = std::unique_ptr<Mix_Music, FreeWith<Mix_FreeMusic>>;
using Effect = std::unique_ptr<Mix_Chunk, FreeWith<Mix_FreeChunk>>;
using Haptic = std::unique_ptr<SDL_Haptic, FreeWith<SDL_HapticClose>>;

// Tells the format by the file's contents, where Mix_LoadMUS would trust its name.
Mix_Music* OpenMusic(const char* path) {
    // SDL_TRUE gives the stream to SDL_mixer, which closes it. A file that does not open gives a
    // null stream and so null music.
    return Mix_LoadMUS_RW(SDL_RWFromFile(path, "rb"), SDL_TRUE);
}

// Reads `size` bytes as one number, highest byte first: 01 02 is 258 big-endian and 513
// little-endian. The caller makes sure that the bytes are there.
std::uint32_t Word(std::span<const std::uint8_t> bytes, std::size_t at, int size, bool bigEndian) {
    std::uint32_t value = 0;
    for (int index = 0; index < size; ++index) value = value << 8 | bytes[at + (bigEndian ? index : size - 1 - index)];
    return value;
}

// Walks the chunks after a wave or AIFF file's header by their lengths. False where one claims more than is left.
bool WalkChunks(std::span<const std::uint8_t> file, bool bigEndian,
                const std::function<void(std::string_view name, std::span<const std::uint8_t> body)>& visit) {
    constexpr std::size_t kChunkHeader = 8, kFirstChunk = 12;
    for (std::size_t at = kFirstChunk; at + kChunkHeader <= file.size();) {
        const std::uint32_t length = Word(file, at + 4, 4, bigEndian);
        // The loop condition keeps this subtraction from wrapping, whereas adding a huge length to
        // `at` could overflow where sizes have 32 bits.
        if (length > file.size() - at - kChunkHeader) return false;
        visit({reinterpret_cast<const char*>(file.data() + at), 4}, file.subspan(at + kChunkHeader, length));
        // A chunk of odd length is padded to an even one.
        at += kChunkHeader + length + (length & 1);
    }
    return true;
}

// A wave file's chunk, and an AIFF file's samples, are allocated whole at the size that the file claims before they
// are read, so a few bytes could claim gigabytes: a file that claims more than it holds is refused.
bool ClaimsMoreThanItHolds(std::span<const std::uint8_t> file) {
    // The length is checked first, so a file too short for the tag simply does not match.
    const auto isTag = [&file](std::size_t at, std::string_view tag) {
        return file.size() >= at + tag.size() &&
               std::equal(tag.begin(), tag.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
    };
    if (isTag(0, "RIFF") && isTag(8, "WAVE")) return !WalkChunks(file, false, [](auto, auto) {});
    // Other formats are not judged here and go on to the decoder.
    if (!isTag(0, "FORM") || !(isTag(8, "AIFF") || isTag(8, "AIFC"))) return false;
    // The channels, the frames and the bits of a sample; the sound data comes after an offset and a block size.
    std::uint64_t claimed = 0, held = 0;
    constexpr std::size_t kCommonSize = 8, kSoundHeader = 8;
    const bool whole = WalkChunks(file, true, [&](std::string_view name, std::span<const std::uint8_t> body) {
        if (name == "COMM" && body.size() >= kCommonSize) {
            // 2 channels of 1000 frames at 16 bits claim 2 * 1000 * 2 = 4000 bytes. The product is
            // taken in 64 bits, where the largest values of these fields still fit.
            claimed = std::uint64_t{Word(body, 0, 2, true)} * Word(body, 2, 4, true) * (Word(body, 6, 2, true) / 8);
        } else if (name == "SSND" && body.size() >= kSoundHeader) {
            held = body.size() - kSoundHeader;
        }
    });
    return !whole || claimed > held;
}

Mix_Chunk* OpenEffect(const char* path) {
    const std::optional<Bytes> file = FileUtils::instance().read(path);
    // SDL takes the size of a memory stream as an int.
    if (!file || file->size() > std::numeric_limits<int>::max()) return nullptr;
    if (ClaimsMoreThanItHolds(*file)) {
        // `load` puts the mixer's last error into its report, so the reason is left there.
        Mix_SetError("the file claims more than it holds");
        return nullptr;
    }
    // The stream reads from `file` without copying it, which works because the effect is decoded
    // whole before this returns.
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())), SDL_TRUE);
}

// Keeps one SDL subsystem running for as long as it lives.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : m_Flag(flag), m_Running(SDL_InitSubSystem(flag) == 0) {}
    ~Subsystem() {
        // SDL counts the starts of a subsystem, so only a start that succeeded may be matched by a
        // quit. Copies are ruled out below for the same reason.
        if (m_Running) SDL_QuitSubSystem(m_Flag);
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    bool isRunning() const { return m_Running; }

private:
    Uint32 m_Flag;
    bool m_Running;
};

}  // namespace

class Audio::Device {
public:
    Device() : m_Open(m_Audio.isRunning() && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) == 0) {
        if (m_Open) Mix_AllocateChannels(kEffectChannels);
    }

    // The maps are emptied by hand because members are destroyed after this body, when the mixer
    // would already be closed. Without an open device they hold only null entries.
    ~Device() {
        if (!m_Open) return;
        Mix_HaltMusic();
        Mix_HaltChannel(kEveryChannel);
        m_Music.clear();
        m_Effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    bool isOpen() const { return m_Open; }
    Mix_Music* music(const std::string& file) { return load(m_Music, file, OpenMusic); }
    Mix_Chunk* effect(const std::string& file) { return load(m_Effects, file, OpenEffect); }
    void releaseMusic() { m_Music.clear(); }

    SDL_Haptic* rumbler() {
        // Set on the first call whatever comes of it, so a machine without a rumbler is asked only
        // once per device.
        if (!m_Haptics) {
            m_Haptics.emplace(SDL_INIT_HAPTIC);
            if (m_Haptics->isRunning() && SDL_NumHaptics() > 0) m_Rumbler.reset(SDL_HapticOpen(0));
            if (m_Rumbler && SDL_HapticRumbleInit(m_Rumbler.get()) != 0) m_Rumbler.reset();
        }
        return m_Rumbler.get();
    }

private:
    // A failure is remembered too, so that a bad file is tried and reported once.
    template <class Sound>
    typename Sound::pointer load(std::map<std::string, Sound>& loaded, const std::string& file,
                                 typename Sound::pointer (*decode)(const char*)) {
        // The entry goes in as null before anything is tried; a failure just leaves it so, and the
        // next call returns that null.
        const auto [entry, isNew] = loaded.try_emplace(file);
        if (!isNew) return entry->second.get();

        const std::string path = FileUtils::instance().fullPath(file);
        if (path.empty()) {
            Report(Diagnostic::Kind::MissingFile, file);
        } else if (m_Open) {
            // Without a device, a file that exists is neither decoded nor reported, while a
            // missing one is still reported above.
            entry->second.reset(decode(path.c_str()));
            if (!entry->second) Report(Diagnostic::Kind::BadData, file + ": " + Mix_GetError());
        }
        return entry->second.get();
    }

    // Declared before `m_Open`, whose initializer asks whether it runs, and destroyed after the
    // mixer has closed.
    Subsystem m_Audio{SDL_INIT_AUDIO};
    bool m_Open;
    std::map<std::string, Music> m_Music;
    std::map<std::string, Effect> m_Effects;
    std::optional<Subsystem> m_Haptics;
    // Declared after `m_Haptics`, so that the device is closed before its subsystem quits.
    Haptic m_Rumbler;
};

// Defined here, where `Device` is a complete type, as the `unique_ptr` needs in order to delete
// it.
Audio::Audio() = default;
Audio::~Audio() = default;

Audio& Audio::instance() {
    static Audio audio;
    return audio;
}

Audio::Device& Audio::device() {
    if (!m_Device) m_Device = std::make_unique<Device>();
    return *m_Device;
}

void Audio::preloadMusic(const std::string& file) {
    device().music(file);
}

void Audio::playMusic(const std::string& file, bool loop) {
    if (m_PlayListener) m_PlayListener(file);
    // Mix_PlayMusic counts the plays, so 1 is once; Mix_PlayChannel in `playEffect` counts the
    // repeats, so there 0 is once.
    if (Mix_Music* music = device().music(file)) Mix_PlayMusic(music, loop ? kForEver : 1);
}

void Audio::stopMusic(bool releaseData) {
    // Looks at `m_Device` rather than calling `device()`, so that stopping does not open the audio
    // device.
    if (!m_Device || !m_Device->isOpen()) return;
    Mix_HaltMusic();
    if (releaseData) m_Device->releaseMusic();
}

bool Audio::isMusicPlaying() const {
    return m_Device && m_Device->isOpen() && Mix_PlayingMusic();
}

void Audio::preloadEffect(const std::string& file) {
    device().effect(file);
}

void Audio::playEffect(const std::string& file, bool loop) {
    if (m_PlayListener) m_PlayListener(file);
    // When all 32 channels are busy, no free one is found and the effect is not played.
    if (Mix_Chunk* effect = device().effect(file)) Mix_PlayChannel(kFirstFreeChannel, effect, loop ? kForEver : 0);
}

void Audio::pauseEffects() {
    if (m_Device && m_Device->isOpen()) Mix_Pause(kEveryChannel);
}

void Audio::resumeEffects() {
    if (m_Device && m_Device->isOpen()) Mix_Resume(kEveryChannel);
}

void Audio::vibrate(int milliseconds) {
    // Cast to Uint32, -1 would become 4294967295, which SDL takes as rumbling without end.
    if (milliseconds <= 0) return;
    if (SDL_Haptic* rumbler = device().rumbler()) {
        SDL_HapticRumblePlay(rumbler, kRumbleStrength, static_cast<Uint32>(milliseconds));
    }
}

void Audio::shutDown() {
    m_Device.reset();
}

void Audio::setPlayListener(std::function<void(const std::string&)> listener) {
    m_PlayListener = std::move(listener);
}

}  // namespace engine
