// The pictures and sounds compiled into the program: every icon draws at the
// sizes the program uses, and both sounds are WAVE files in the exact format.
#include "ProgramIcons.h"
#include "WaveSound.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QtEndian>
#include <QtTest>

namespace {

// These numbers feed both the drawing test and the distinctness test, so an icon added here is
// covered by both. The numbers 129 and 0 must stay out, because a later test expects them to give
// a null icon.
const int kIconIds[] = {128, 130, 131, 134, 135, 160, 166, 167, 168};

// The tag keeps its four bytes as stored, so the format chunk is "fmt " with a trailing space. The
// payload leaves out the eight header bytes and any padding byte.
struct Chunk
{
    QByteArray tag;
    QByteArray payload;
};

// The chunks inside RIFF/WAVE, checking that their sizes add up to the file's.
bool ReadChunks(const QByteArray& file, QList<Chunk>& chunks)
{
    // The length test comes first because the size field at offset 4 is read straight from the
    // buffer afterwards. Chunks appended before a later failure stay in the list, so it counts
    // only when the result is true.
    if (file.size() < 12 || file.left(4) != "RIFF" || file.mid(8, 4) != "WAVE")
        return false;
    const auto riffSize = qFromLittleEndian<quint32>(file.constData() + 4);
    // The RIFF size leaves out its own eight-byte header. A file with a 16-byte format chunk and
    // 81032 bytes of samples is 12 + 24 + 81040 = 81076 bytes long and must state 81068.
    if (riffSize != quint32(file.size() - 8))
        return false;
    qsizetype at = 12;
    while (at < file.size()) {
        // A chunk header needs eight bytes. Stopping here keeps the size read at offset 4 inside
        // the buffer.
        if (at + 8 > file.size())
            return false;
        const auto size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        if (at + 8 + qsizetype(size) > file.size())
            return false;
        chunks.append({file.mid(at, 4), file.mid(at + 8, size)});
        // RIFF pads odd chunks to an even length without counting the extra byte, so a size of 5
        // moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size % 2);
    }
    // If the last chunk is odd and its padding byte is absent, the position ends one past the file
    // and the result is false.
    return at == file.size();
}

} // namespace

class ProgramResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyIcon_drawsAtSmallAndLargeSize_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("size");
        for (int id : kIconIds) {
            // Nine icons at two sizes give 18 rows, named like "128@16".
            for (int size : {16, 256})
                QTest::addRow("%d@%d", id, size) << id << size;
        }
    }

    void everyIcon_drawsAtSmallAndLargeSize()
    {
        QFETCH(int, id);
        QFETCH(int, size);
        const QIcon icon = ProgramIcon(id);
        QVERIFY(!icon.isNull());
        const QImage image =
            icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        // QIcon may hand back a smaller pixmap than requested, so an icon without a drawing for
        // 256 pixels could fail here.
        QCOMPARE(image.size(), QSize(size, size));
        // Pixels with alpha above 200 count as opaque. The limit uses integer division: at 16
        // pixels 256 / 5 is 51, so 52 are needed; at 256 pixels it is 13108.
        int opaque = 0;
        QSet<QRgb> colours;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) > 200)
                    ++opaque;
                colours.insert(pixel);
            }
        }
        // A real drawing covers a good part of its square with several colours.
        QVERIFY2(opaque > size * size / 5, qPrintable(QString::number(opaque)));
        // Transparent pixels were added to the set too, so the background can be one of the five
        // colours needed.
        QVERIFY(colours.size() > 4);
    }

    void icons_areDistinctAtSixteenPixels()
    {
        QSet<QByteArray> seen;
        for (int id : kIconIds) {
            const QImage image =
                ProgramIcon(id).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
            // The constructor copies the pixel bytes, which is needed because the image is gone
            // after this pass of the loop. Identical drawings collapse into one entry and leave
            // the set smaller than the list.
            seen.insert(
                QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
        }
        QCOMPARE(seen.size(), int(std::size(kIconIds)));
    }

    void unknownIconNumber_givesNullIcon()
    {
        // 129 lies between two known numbers, so a lookup that accepted a whole range would be
        // caught.
        QVERIFY(ProgramIcon(129).isNull());
        QVERIFY(ProgramIcon(0).isNull());
    }

    void sounds_haveTheExactWaveFormat_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("hasList");
        QTest::newRow("punch") << 142 << false;
        QTest::newRow("removal") << 144 << true;
    }

    void sounds_haveTheExactWaveFormat()
    {
        QFETCH(int, id);
        QFETCH(bool, hasList);
        QFile file(QStringLiteral(":/sounds/%1.wav").arg(id));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<Chunk> chunks;
        QVERIFY(ReadChunks(file.readAll(), chunks));

        QStringList tags;
        for (const Chunk& chunk : chunks)
            tags.append(QString::fromLatin1(chunk.tag));
        QCOMPARE(tags.first(), QStringLiteral("fmt "));
        QCOMPARE(tags.count(QStringLiteral("data")), 1);
        QCOMPARE(tags.contains(QStringLiteral("LIST")), hasList);
        // Together with the checks above, the exact count rules out further chunks.
        QCOMPARE(tags.size(), hasList ? 3 : 2);

        const QByteArray fmt = chunks.first().payload;
        QCOMPARE(fmt.size(), 16);
        const char* f = fmt.constData();
        QCOMPARE(qFromLittleEndian<quint16>(f), quint16(1));         // PCM
        QCOMPARE(qFromLittleEndian<quint16>(f + 2), quint16(1));     // mono
        QCOMPARE(qFromLittleEndian<quint32>(f + 4), quint32(44100)); // rate
        // The derived fields must agree with the rest: 44100 samples of 2 bytes on one channel
        // make 88200 bytes a second.
        QCOMPARE(qFromLittleEndian<quint32>(f + 8), quint32(88200)); // bytes a second
        QCOMPARE(qFromLittleEndian<quint16>(f + 12), quint16(2));    // block align
        QCOMPARE(qFromLittleEndian<quint16>(f + 14), quint16(16));   // bits

        for (const Chunk& chunk : chunks) {
            if (chunk.tag == "data") {
                QCOMPARE(chunk.payload.size(), 81032);
                // Starting and ending on silence is what keeps playback from clicking.
                const char* samples = chunk.payload.constData();
                // A sample takes two bytes, so the last of the 40516 samples starts at 81032 - 2 =
                // 81030.
                QCOMPARE(qFromLittleEndian<qint16>(samples), qint16(0));
                QCOMPARE(qFromLittleEndian<qint16>(samples + 81030), qint16(0));
            }
            if (chunk.tag == "LIST")
                QCOMPARE(chunk.payload.left(4), QByteArray("INFO"));
        }
    }
};

QTEST_MAIN(ProgramResourcesTest)
#include "ProgramResourcesTest.moc"
