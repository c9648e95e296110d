#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// Runs `end` on the GUI thread when the desktop session ends or the program
// is asked to end from outside: SIGTERM, SIGHUP and SIGINT (logout, shutdown,
// a closed terminal, kill), and the session manager's request to save
// (Windows sends it at log-off). The program then ends as with Exit, so its
// automatic OUT entry is made and saved.
class CSessionEnd final : public QObject
{
    Q_OBJECT

public:
    explicit CSessionEnd(std::function<void()> end, QObject* parent = nullptr);
    ~CSessionEnd() override;

private:
    std::function<void()> m_end;
    QSocketNotifier* m_notifier = nullptr;
};
