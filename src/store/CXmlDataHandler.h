#pragma once

#include "DayStore.h"

#include <QString>
#include <functional>
#include <memory>
#include <span>
#include <string>

class CSettings;

// The one way into the data file "ClockmarkData.xml" of a data folder. The
// whole document is loaded when the handler is made and written back whole by
// SaveFile; every user of the store makes its own short-lived handler.
class CXmlDataHandler final : public DayStore
{
public:
    // Where the store's messages go (a message box in the desktop program,
    // standard error on the command line). The default writes to stderr.
    using MessageSink = std::function<void(const QString& message)>;
    static void SetMessageSink(MessageSink sink);

    explicit CXmlDataHandler(const QString& dataFolder);
    explicit CXmlDataHandler(const CSettings& settings);
    ~CXmlDataHandler() override;

    CXmlDataHandler(const CXmlDataHandler&) = delete;
    CXmlDataHandler& operator=(const CXmlDataHandler&) = delete;

    // (Re)reads the data file ("data.xml" when "ClockmarkData.xml" is missing).
    void LoadFile();

    bool GetFirstTime(const std::string& dayKey, Moment& moment) override;
    bool GetNextTime(Moment& moment) override;
    bool StoreDay(const std::string& dayKey, std::span<const Moment> moments) override;
    bool AddTime(const std::string& dayKey, Moment moment);
    bool DeleteDay(const std::string& dayKey) override;
    bool SaveFile() override;
    bool SaveCopy(const QString& path);
    bool ImportFile(const QString& path);

    const QString& DataFolder() const;
    // The full path of "ClockmarkData.xml" in the data folder.
    QString DataFilePath() const;

    // When another handler or process has saved the data file since this one
    // last loaded or saved it, loads it again, keeps this handler's unsaved
    // day changes on top, and returns true.
    bool ReloadIfChanged();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
