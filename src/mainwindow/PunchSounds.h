#pragma once

#include <functional>

class CSettings;

// The punch sound and the removal sound of the main window, played unless
// "Disable Sound" is on. How a sound is started is set once for the process:
// the desktop program loads the sound system only when the first sound is
// played, so that starting the program never waits for it.
class CPunchSounds
{
public:
    // Starts the sound with the given resource number and returns at once.
    using Starter = std::function<void(int resourceId)>;
    // Without a starter nothing is played. nullptr resets.
    static void SetStarter(Starter starter);

    // The settings are those in force in the main window; "Disable Sound" is
    // read at every play.
    explicit CPunchSounds(const CSettings& settings);

    void PlayPunchSound();
    void PlayRemovalSound();

private:
    void Play(int resourceId);

    const CSettings& m_settings;
};
