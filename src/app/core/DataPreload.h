#pragma once

#include <QString>
#include <future>
#include <memory>

class CXmlDataHandler;

// The main window's data handler, made on a thread of its own while the
// window system and the window are set up: years of punches take a while to
// read, and nothing else needs them before the window does.
class CDataPreload
{
public:
    CDataPreload();
    ~CDataPreload();
    CDataPreload(CDataPreload&&) noexcept;
    CDataPreload& operator=(CDataPreload&&) noexcept;

    static CDataPreload Start(const QString& dataFolder);

    // The handler, when one was started for that folder; nullptr otherwise,
    // and the caller makes its own.
    std::unique_ptr<CXmlDataHandler> Take(const QString& dataFolder);

private:
    QString m_folder;
    std::future<std::unique_ptr<CXmlDataHandler>> m_handler;
};
