#pragma once

#include "AtomicFile.h"
#include "CXmlDataHandler.h"
#include "ChangeJournal.h"
#include "FakeClock.h"
#include "TestHome.h"
#include "TimeText.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

// Makes AtomicFile fail at one step for as long as it lives.
class ScopedFault
{
public:
    ScopedFault(AtomicFile::Step step, int error)
    {
        AtomicFile::SetFaultHook(
            [step, error](AtomicFile::Step at) { return at == step ? error : 0; });
    }
    ~ScopedFault() { AtomicFile::SetFaultHook({}); }
    ScopedFault(const ScopedFault&) = delete;
    ScopedFault& operator=(const ScopedFault&) = delete;
};

inline const QString kFailure = QStringLiteral("Failure storing time data");

// A data folder and a clock standing at 2026-12-15 08:15:00 in Berlin.
class StoreTest : public ::testing::Test
{
protected:
    // The record of the program's own writes is one file in the cache, and
    // the tests of one binary run side by side: each keeps its own.
    StoreTest() { qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.Path())); }
    ~StoreTest() override { qunsetenv("XDG_CACHE_HOME"); }

    static QByteArray Fixture(const char* name)
    {
        QFile file(QStringLiteral(CLOCKMARK_TEST_DATA "/") + QLatin1StringView(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Every entry of the day, read the way the day view reads it.
    static std::vector<std::string> Day(CXmlDataHandler& handler, const std::string& key)
    {
        std::vector<std::string> clocks;
        Moment moment = 0;
        if (!handler.GetFirstTime(key, moment))
            return clocks;
        clocks.push_back(FormatClock(moment));
        while (handler.GetNextTime(moment))
            clocks.push_back(FormatClock(moment));
        return clocks;
    }

    static std::vector<Moment> Times(std::initializer_list<const char*> texts)
    {
        std::vector<Moment> moments;
        for (const char* text : texts)
            moments.push_back(ParseClock(text));
        return moments;
    }

    QString DataFile() const { return m_folder.File(QStringLiteral("ClockmarkData.xml")); }
    QByteArray DataBytes() const { return m_folder.Read(QStringLiteral("ClockmarkData.xml")); }
    bool WriteData(const QByteArray& bytes) const
    {
        return m_folder.Write(QStringLiteral("ClockmarkData.xml"), bytes);
    }
    // Everything in the data folder but the data files themselves, the
    // lock file, which stays for good once a save has made it, and the
    // change journal, which every save appends to.
    QStringList Leftovers() const
    {
        QStringList names =
            QDir(m_folder.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        names.removeIf(&ChangeJournal::IsJournalFileName);
        names.removeAll(QStringLiteral("ClockmarkData.xml"));
        names.removeAll(QStringLiteral("data.xml"));
        names.removeAll(QStringLiteral("~ClockmarkData.xml.lock.tmp"));
        return names;
    }

    TempFolder m_cache;
    ScopedTimeZone m_zone{"Europe/Berlin"};
    FakeClock m_clock{MakeMoment(2026, 12, 15, 8, 15, 0)};
    TempFolder m_folder;
};
