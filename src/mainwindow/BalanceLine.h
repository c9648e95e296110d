#pragma once

#include <QDate>
#include <QObject>
#include <QString>

class AppCore;
class QLabel;

// The main window's line under the total: the running balance up to
// yesterday with today's part as it goes, and the mark of the day on show
// when it is a day off. Each label is hidden while it has nothing to say.
class CBalanceLine final : public QObject
{
    Q_OBJECT

public:
    CBalanceLine(AppCore& core, QLabel* balance, QLabel* dayOff, QObject* parent = nullptr);

    void Refresh();
    // The day the window shows, whose day-off mark the line tells.
    void ShowDay(QDate day);
    QString Text() const { return m_text; }

signals:
    // The balance text changed (the tray's tip carries it too).
    void Changed(const QString& text);

private:
    AppCore& m_core;
    QLabel* m_balance;
    QLabel* m_dayOff;
    QDate m_day;
    QString m_text;
};
