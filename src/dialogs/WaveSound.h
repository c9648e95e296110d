#pragma once

#include <QByteArrayView>
#include <functional>
#include <memory>

class QSoundEffect;

// Resource numbers of the program's sounds.
enum SoundId : int
{
    IDR_WAVE_PUNCH = 142,
    IDR_WAVE_REMOVAL = 144,
};

// One sound of the program's resources, played from memory without waiting.
// The process plays one sound at a time: starting any sound stops the one
// still playing, so a second punch restarts the punch sound and a punch cuts
// the removal sound short. GUI thread only.
class WaveSound
{
public:
    // Counts the audio outputs once; with none, this object stays silent for
    // its whole life, even if a device turns up later.
    WaveSound();
    // For tests: an object that behaves as if it had found deviceCount outputs.
    explicit WaveSound(int deviceCount);
    ~WaveSound();
    WaveSound(const WaveSound&) = delete;
    WaveSound& operator=(const WaveSound&) = delete;

    // Takes the sound with that resource number; false when there is none.
    // Unloads the previous sound first.
    bool Load(int resourceId);
    // Starts the sound and returns at once. False when nothing is loaded or
    // there is no audio output; otherwise true when the playback was started.
    bool Play();
    // Stops whatever sound the process is playing.
    void Stop();
    // Stops playback and forgets the sound. Always true.
    bool Unload();

    bool IsLoaded() const { return m_loaded; }
    int ResourceId() const { return m_resourceId; }
    // The complete WAVE image, straight from the resources; empty when unloaded.
    QByteArrayView Bytes() const { return m_bytes; }
    int DeviceCount() const { return m_deviceCount; }
    // True while this object's sound is the one the process last started.
    bool IsPlaying() const;

    // Test seam: called with the resource number whenever Play is asked to
    // start a loaded sound, also when there is no audio output. nullptr resets.
    using PlayHook = std::function<void(int resourceId)>;
    static void SetPlayHook(PlayHook hook);

    // The number of audio outputs the system offers now.
    static int CountAudioOutputs();

private:
    int m_deviceCount;
    bool m_loaded = false;
    int m_resourceId = 0;
    QByteArrayView m_bytes;
    // Made on the first playback, so a silent run never sets up audio at all.
    std::unique_ptr<QSoundEffect> m_effect;
};
