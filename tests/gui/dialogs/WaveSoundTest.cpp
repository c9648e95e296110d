// The sound objects: loading from the resources, silence without an audio
// output, and one sound at a time for the whole process.
#include "WaveSound.h"

#include <QSoundEffect>
#include <QUrl>
#include <QtTest>

// The constructor takes the number of audio outputs, given here as 0 or 1, so what Play() returns
// does not depend on the machine that runs the tests.
class WaveSoundTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // One object runs all the tests, so ids noted by an earlier test would still be here.
        m_started.clear();
        WaveSound::SetPlayHook([this](int id) { m_started.append(id); });
    }

    // The hook is static and its lambda holds this, so it must not stay set after the test.
    void cleanup() { WaveSound::SetPlayHook(nullptr); }

    void load_takesTheWaveImageFromTheResources()
    {
        WaveSound sound(0);
        QVERIFY(!sound.IsLoaded());
        QVERIFY(sound.Load(IDR_WAVE_PUNCH));
        QVERIFY(sound.IsLoaded());
        QCOMPARE(sound.ResourceId(), 142);
        QCOMPARE(sound.Bytes().size(), 81076);
        QVERIFY(sound.Bytes().startsWith(QByteArrayView("RIFF")));

        // A second Load() needs no Unload() first: the new sound takes the place of the old one.
        QVERIFY(sound.Load(IDR_WAVE_REMOVAL));
        QCOMPARE(sound.ResourceId(), 144);
        QVERIFY(sound.Unload());
        QVERIFY(!sound.IsLoaded());
        QVERIFY(sound.Bytes().isEmpty());
    }

    void loadOfMissingSound_failsAndLeavesNothingToPlay()
    {
        WaveSound sound(1);
        QVERIFY(sound.Load(IDR_WAVE_PUNCH));
        // No sound has the id 143. The failed load also drops the punch loaded before, so Play()
        // has nothing old to start.
        QVERIFY(!sound.Load(143));
        QVERIFY(!sound.IsLoaded());
        QVERIFY(!sound.Play());
        QVERIFY(m_started.isEmpty());
        QVERIFY(!sound.IsPlaying());
    }

    void withoutAudioOutput_playStartsNothing()
    {
        WaveSound sound(0);
        QVERIFY(sound.Load(IDR_WAVE_PUNCH));
        QVERIFY(!sound.Play());
        QVERIFY(!sound.IsPlaying());
        // The hook still sees the request, so callers' decisions can be tested here.
        QCOMPARE(m_started, QList<int>{142});
    }

    void deviceCount_isTakenOnceAtConstruction()
    {
        WaveSound sound;
        QCOMPARE(sound.DeviceCount(), WaveSound::CountAudioOutputs());
    }

    void startingASound_stopsTheOneThatPlays()
    {
        WaveSound punch(1);
        WaveSound removal(1);
        QVERIFY(punch.Load(IDR_WAVE_PUNCH));
        QVERIFY(removal.Load(IDR_WAVE_REMOVAL));

        QVERIFY(removal.Play());
        QVERIFY(removal.IsPlaying());
        QVERIFY(punch.Play());
        QVERIFY(punch.IsPlaying());
        QVERIFY(!removal.IsPlaying());
        // A quick second punch starts the punch sound again.
        QVERIFY(punch.Play());
        QVERIFY(punch.IsPlaying());
        // Removal is 144 and each punch 142, so the restarted punch counts as a start of its own.
        QCOMPARE(m_started, (QList<int>{144, 142, 142}));

        // Stop and Unload end whatever sound plays, whichever object asks.
        removal.Stop();
        QVERIFY(!punch.IsPlaying());
        QVERIFY(punch.Play());
        QVERIFY(removal.Unload());
        QVERIFY(!punch.IsPlaying());
    }

    void destroyingThePlayingSound_leavesNoSoundBehind()
    {
        WaveSound other(1);
        QVERIFY(other.Load(IDR_WAVE_REMOVAL));
        {
            WaveSound punch(1);
            QVERIFY(punch.Load(IDR_WAVE_PUNCH));
            QVERIFY(punch.Play());
        }
        // The punch ended while it played. What the objects share about the playing sound must
        // neither point at it still nor pass to another object.
        QVERIFY(!other.IsPlaying());
        QVERIFY(other.Play());
        QVERIFY(other.IsPlaying());
    }

    void qtDecodesBothSounds_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("punch") << 142;
        QTest::newRow("removal, with its LIST chunk") << 144;
    }

    void qtDecodesBothSounds()
    {
        QFETCH(int, id);
        QSoundEffect effect;
        effect.setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(id)));
        // QSoundEffect loads and decodes in the background, so its status is polled for up to 20
        // seconds.
        QTRY_COMPARE_WITH_TIMEOUT(effect.status(), QSoundEffect::Ready, 20000);
    }

private:
    QList<int> m_started;
};

QTEST_MAIN(WaveSoundTest)
#include "WaveSoundTest.moc"
