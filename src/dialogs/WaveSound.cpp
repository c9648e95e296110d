#include "WaveSound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QResource>
#include <QSoundEffect>
#include <QUrl>

namespace {

// The sound the process is playing; there is never more than one.
WaveSound* g_playing = nullptr;
QSoundEffect* g_playingEffect = nullptr;

WaveSound::PlayHook& Hook()
{
    static WaveSound::PlayHook hook;
    return hook;
}

QString ResourcePath(int resourceId)
{
    return QStringLiteral(":/sounds/%1.wav").arg(resourceId);
}

} // namespace

WaveSound::WaveSound() : WaveSound(CountAudioOutputs()) {}

WaveSound::WaveSound(int deviceCount) : m_deviceCount(deviceCount) {}

WaveSound::~WaveSound()
{
    Unload();
}

int WaveSound::CountAudioOutputs()
{
    return static_cast<int>(QMediaDevices::audioOutputs().size());
}

bool WaveSound::Load(int resourceId)
{
    Unload();
    const QResource resource(ResourcePath(resourceId));
    if (!resource.isValid() || resource.size() == 0 ||
        resource.compressionAlgorithm() != QResource::NoCompression)
        return false;
    m_bytes = QByteArrayView(resource.data(), resource.size());
    m_resourceId = resourceId;
    m_loaded = true;
    return true;
}

bool WaveSound::Play()
{
    if (!m_loaded)
        return false;
    if (const PlayHook hook = Hook())
        hook(m_resourceId);
    if (m_deviceCount == 0)
        return false;
    Stop();
    if (!m_effect) {
        // The effect decodes the resource on a loader thread of Qt's and plays
        // it once that is done; play() never waits for either.
        m_effect = std::make_unique<QSoundEffect>();
        m_effect->setSource(QUrl(QStringLiteral("qrc") + ResourcePath(m_resourceId)));
    }
    m_effect->play();
    g_playing = this;
    g_playingEffect = m_effect.get();
    return true;
}

void WaveSound::Stop()
{
    if (g_playingEffect)
        g_playingEffect->stop();
    g_playing = nullptr;
    g_playingEffect = nullptr;
}

bool WaveSound::Unload()
{
    Stop();
    // Nothing is connected to the effect, so the playingChanged signal its
    // destructor emits reaches no one.
    m_effect.reset();
    m_bytes = {};
    m_resourceId = 0;
    m_loaded = false;
    return true;
}

bool WaveSound::IsPlaying() const
{
    return g_playing == this;
}

void WaveSound::SetPlayHook(PlayHook hook)
{
    Hook() = std::move(hook);
}
