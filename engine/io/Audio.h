// Music, sound effects and vibration. Without an audio device everything here is silent, never an error.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Audio {
public:
    static Audio& instance();

    // Files are found through the search path; a missing one is reported on the diagnostic channel.
    void preloadMusic(const std::string& file);
    void playMusic(const std::string& file, bool loop);
    void stopMusic(bool releaseData = false);
    bool isMusicPlaying() const;

    void preloadEffect(const std::string& file);
    void playEffect(const std::string& file, bool loop = false);
    void pauseEffects();
    void resumeEffects();

    // Rumbles the first haptic device, where there is one.
    void vibrate(int milliseconds);

    // Stops everything and frees the device and all loaded sounds. The next use starts afresh.
    void shutDown();

    // Told the name of every music and effect file that is played, with or without a device.
    void setPlayListener(std::function<void(const std::string& file)> listener);

private:
    class Device;

    Audio();
    ~Audio();
    Device& device();

    std::unique_ptr<Device> m_Device;
    std::function<void(const std::string&)> m_PlayListener;
};

}  // namespace engine
