/*
 * Builds the data handler on another thread and hands it over once, with Start launching the work
 * and Take waiting for it to finish.
 */
#include "DataPreload.h"

#include "CXmlDataHandler.h"

CDataPreload::CDataPreload() = default;
CDataPreload::~CDataPreload() = default;
CDataPreload::CDataPreload(CDataPreload&&) noexcept = default;
CDataPreload& CDataPreload::operator=(CDataPreload&&) noexcept = default;

CDataPreload CDataPreload::Start(const QString& dataFolder)
{
    CDataPreload preload;
    preload.m_folder = dataFolder;
    preload.m_handler = std::async(
        std::launch::async, [dataFolder] { return std::make_unique<CXmlDataHandler>(dataFolder); });
    return preload;
}

std::unique_ptr<CXmlDataHandler> CDataPreload::Take(const QString& dataFolder)
{
    if (!m_handler.valid())
        return nullptr;
    // get blocks until the handler is built, rethrows what its constructor threw, and empties the
    // future, so a later Take returns nullptr.
    std::unique_ptr<CXmlDataHandler> handler = m_handler.get();
    if (m_folder != dataFolder)
        return nullptr;
    return handler;
}
