#pragma once

#include <QString>
#include <QTimeEdit>

// A time of day as hours and minutes, in the locale's short format without
// seconds. Typing a whole time such as "17:30" gives that time wherever the
// cursor stood: the separator says that the digits before it were the
// hours, so they go there even when the cursor was in the minutes or between
// the sections. Digits alone keep the usual behaviour, so a click into the
// minutes and "45" still changes only the minutes.
class CTimeEdit : public QTimeEdit
{
    Q_OBJECT

public:
    explicit CTimeEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Takes a key of a typed "H:MM"; false when the key is not part of one.
    bool TypeTime(const QString& typed);

    // What was typed since the cursor was last placed.
    QString m_typed;
};
