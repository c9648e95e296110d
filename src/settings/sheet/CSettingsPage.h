#pragma once

#include "CSettings.h"

#include <QWidget>
#include <vector>

class QAbstractButton;
class QLineEdit;

// A page of the settings sheet. Its controls are bound to rows of the
// settings table by value name, so the names, the ranges and the kind of
// each setting come from the table alone. Fill shows a record; Read writes
// the controls back into one.
class CSettingsPage : public QWidget
{
    Q_OBJECT

public:
    explicit CSettingsPage(QWidget* parent = nullptr) : QWidget(parent) {}

    virtual void Fill(const CSettings& settings);
    virtual void Read(CSettings& settings) const;

    // Asked at OK: a box whose text cannot be taken, with the message that
    // says so. No box when everything on the page can be read.
    struct Unfinished
    {
        QWidget* box = nullptr;
        QString message;
    };
    virtual Unfinished FindUnfinished() const { return {}; }

protected:
    // What a numbers box says of a value beyond the setting's range. Either
    // way the box then shows the nearest value allowed.
    enum class OverRange
    {
        // "Please enter a value between 0 and 24".
        Range,
        // "Cannot use more than 480 minutes lunchtime".
        Limit
    };

    // A check box (or radio button) that is on exactly while the flag is 1.
    void BindFlag(QAbstractButton* box, const char* name);
    // A box of digits, checked against the setting's range at every change
    // of its text. With `onlyWhen`, the box is read back only while that flag
    // is on in the record, so turning the feature off keeps the old value.
    void BindNumber(QLineEdit* box, const char* name, OverRange overRange,
                    const char* onlyWhen = nullptr);

private:
    struct FlagBinding
    {
        QAbstractButton* box;
        const CSettings::Field* field;
    };
    struct NumberBinding
    {
        QLineEdit* box;
        const CSettings::Field* field;
        const CSettings::Field* onlyWhen;
    };
    void CheckNumber(QLineEdit* box, const CSettings::Field& field, OverRange overRange);

    std::vector<FlagBinding> m_flags;
    std::vector<NumberBinding> m_numbers;
};

// The number at the start of a box's text (0 when there is none); a value
// too large for any setting reads as one above every range, never wrapped.
qint64 ReadNumberText(const QString& text);
