#include "PunchSounds.h"

#include "CSettings.h"
#include "WaveSound.h"

CPunchSounds::CPunchSounds(const CSettings& settings) : m_settings(settings) {}

CPunchSounds::~CPunchSounds() = default;

void CPunchSounds::PlayPunchSound()
{
    Play(m_punch, IDR_WAVE_PUNCH);
}

void CPunchSounds::PlayRemovalSound()
{
    Play(m_removal, IDR_WAVE_REMOVAL);
}

void CPunchSounds::Play(std::unique_ptr<WaveSound>& sound, int resourceId)
{
    if (m_settings.disableSound != 0)
        return;
    if (!sound) {
        sound = std::make_unique<WaveSound>();
        sound->Load(resourceId);
    }
    // Playback is asynchronous and replaces whatever sound is still playing;
    // a sound that cannot start is not worth telling the user about.
    sound->Play();
}
