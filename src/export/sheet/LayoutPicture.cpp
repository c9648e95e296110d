/*
 * Paints a tiny spreadsheet into a pixmap in layers: column letters and row numbers, then the grid
 * lines, then the sample days and clock times. The palette supplies the background, line and text
 * colours. The day labels come from NumericDayMonthText, so they follow the program's default
 * locale.
 */
#include "LayoutPicture.h"

#include "DateTexts.h"

#include <QFont>
#include <QPainter>

QPixmap LayoutPicture(bool rowLayout, const QPalette& palette)
{
    constexpr int kCellWidth = 52;
    constexpr int kCellHeight = 14;
    constexpr int kHeaderWidth = 16;
    const int columns = 3; // B to D
    const int rows = 3;
    // The extra pixel each way holds the closing grid line: the last vertical one falls at x = 16
    // + 3 * 52 = 172, so the picture must be 173 wide.
    QPixmap picture(kHeaderWidth + columns * kCellWidth + 1, (rows + 1) * kCellHeight + 1);
    picture.fill(palette.color(QPalette::Base));
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    painter.setPen(palette.color(QPalette::Mid));

    // Column letters and row numbers as a spreadsheet draws them.
    for (int c = 0; c < columns; ++c)
        painter.drawText(QRect(kHeaderWidth + c * kCellWidth, 0, kCellWidth, kCellHeight),
                         Qt::AlignCenter, QString(QChar(u'B' + c)));
    for (int r = 0; r < rows; ++r)
        painter.drawText(QRect(0, (r + 1) * kCellHeight, kHeaderWidth, kCellHeight),
                         Qt::AlignCenter, QString::number(r + 3));
    for (int c = 0; c <= columns; ++c)
        painter.drawLine(kHeaderWidth + c * kCellWidth, 0, kHeaderWidth + c * kCellWidth,
                         picture.height());
    // The header band and three rows make four bands, which need five lines, at y = 0, 14, 28, 42
    // and 56.
    for (int r = 0; r <= rows + 1; ++r)
        painter.drawLine(0, r * kCellHeight, picture.width(), r * kCellHeight);

    painter.setPen(palette.color(QPalette::Text));
    const QStringList days = {NumericDayMonthText(QDate(2027, 1, 5)),
                              NumericDayMonthText(QDate(2027, 1, 6)),
                              NumericDayMonthText(QDate(2027, 1, 7))};
    const QStringList clocks = {QStringLiteral("08:00"), QStringLiteral("16:30")};
    // Row and column count from 0 at B3, past both headers. Bold is set on a copy of the font, so
    // a bold day does not carry over to the clock times after it.
    auto cell = [&](int row, int column, const QString& text, bool bold) {
        QFont cellFont = font;
        cellFont.setBold(bold);
        painter.setFont(cellFont);
        painter.drawText(QRect(kHeaderWidth + column * kCellWidth, (row + 1) * kCellHeight,
                               kCellWidth, kCellHeight),
                         Qt::AlignCenter, text);
    };
    for (int d = 0; d < 3; ++d) {
        if (rowLayout) {
            cell(0, d, days[d], true);
            cell(1, d, clocks[0], false);
            cell(2, d, clocks[1], false);
        } else {
            cell(d, 0, days[d], true);
            cell(d, 1, clocks[0], false);
            cell(d, 2, clocks[1], false);
        }
    }
    return picture;
}
