// The floor the desktop program's start-up is measured against: the main
// window's own form, shown by a Qt program with nothing behind it (no data,
// no icons, no tray, no bus, no settings). benchmarks/gui-bench.sh starts it
// beside clockmark in the same run.
#include "ui_ClockmarkDlg.h"

#include <QApplication>
#include <QDialog>
#include <QLayout>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    Ui::CClockmarkDlg form;
    form.setupUi(&dialog);
    dialog.layout()->setMenuBar(form.menuBar);
    dialog.setWindowTitle(QStringLiteral("Bare Dialog"));
    dialog.show();
    return app.exec();
}
