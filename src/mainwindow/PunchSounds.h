#pragma once

#include <memory>

class CSettings;
class WaveSound;

// The punch sound (WAVE 142) and the removal sound (WAVE 144). Each is loaded
// the first time it is played, so that starting the program never waits for
// the sound system.
class CPunchSounds
{
public:
    // The settings are those in force in the main window; "Disable Sound" is
    // read at every play.
    explicit CPunchSounds(const CSettings& settings);
    ~CPunchSounds();
    CPunchSounds(const CPunchSounds&) = delete;
    CPunchSounds& operator=(const CPunchSounds&) = delete;

    void PlayPunchSound();
    void PlayRemovalSound();

private:
    void Play(std::unique_ptr<WaveSound>& sound, int resourceId);

    const CSettings& m_settings;
    std::unique_ptr<WaveSound> m_punch;
    std::unique_ptr<WaveSound> m_removal;
};
