#include "WaveSound.h"

#include <QCoreApplication>
#include <map>
#include <memory>

namespace {

std::map<int, std::unique_ptr<WaveSound>>* g_sounds = nullptr;

// Runs while Qt is still up, before the application object goes.
void ReleaseSounds()
{
    delete g_sounds;
    g_sounds = nullptr;
}

} // namespace

// The sound module's entry point: plays one of the program's sounds, loading
// it on first use. GUI thread only.
extern "C" __attribute__((visibility("default"))) void ClockmarkPlaySound(int resourceId)
{
    if (!g_sounds) {
        g_sounds = new std::map<int, std::unique_ptr<WaveSound>>();
        qAddPostRoutine(&ReleaseSounds);
    }
    std::unique_ptr<WaveSound>& sound = (*g_sounds)[resourceId];
    if (!sound) {
        sound = std::make_unique<WaveSound>();
        sound->Load(resourceId);
    }
    sound->Play();
}
