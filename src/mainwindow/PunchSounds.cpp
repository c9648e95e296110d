#include "PunchSounds.h"

#include "CSettings.h"

namespace {

// The numbers of the two WAVE resources.
constexpr int kPunchSound = 142;
constexpr int kRemovalSound = 144;

CPunchSounds::Starter& CurrentStarter()
{
    static CPunchSounds::Starter starter;
    return starter;
}

} // namespace

void CPunchSounds::SetStarter(Starter starter)
{
    CurrentStarter() = std::move(starter);
}

CPunchSounds::CPunchSounds(const CSettings& settings) : m_settings(settings) {}

void CPunchSounds::PlayPunchSound()
{
    Play(kPunchSound);
}

void CPunchSounds::PlayRemovalSound()
{
    Play(kRemovalSound);
}

void CPunchSounds::Play(int resourceId)
{
    if (m_settings.disableSound != 0)
        return;
    // Playback is asynchronous and replaces whatever sound is still playing;
    // a sound that cannot start is not worth telling the user about.
    if (const Starter& starter = CurrentStarter())
        starter(resourceId);
}
