#pragma once

#include <QDateEdit>

// A date field that is one stop for Tab and Shift+Tab, like every other
// field: Qt's date edit would spend a Tab on each of its sections (day,
// month, year) before letting the focus go on. The arrow keys still move
// between the sections.
class CDateField : public QDateEdit
{
    Q_OBJECT

public:
    explicit CDateField(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};
