/*
 * Lays out a report on A4 pages and writes it through a temporary file, so a failed run leaves an
 * earlier file alone. One painter draws everything in device pixels from the top down: title,
 * note, chart picture, then the table, with a running y handed from step to step. The table
 * measures its columns once, counts its pages ahead for the footers and then draws row by row. It
 * takes its font and page size from that painter, which must be active and set to the table's font
 * before the table is built.
 */
#include "ReportPdf.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTableWidget>
#include <algorithm>
#include <vector>

namespace {

// The chart is drawn at three times its size on screen, sharp in print.
constexpr int kChartScale = 3;

// Renders the widget into a picture that keeps its logical size: a chart of 880 by 400 gives 2640
// by 1200 pixels with a device pixel ratio of 3. The widget must have its final size by then.
QImage ChartImage(QWidget* chart)
{
    QImage image(chart->size() * kChartScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kChartScale);
    // A new QImage holds undefined pixels, and DrawChildren alone leaves out the widget's own
    // background, so the white has to be laid down first.
    image.fill(Qt::white);
    QPainter painter(&image);
    chart->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

class PdfTable
{
public:
    PdfTable(QPainter& painter, QPdfWriter& writer, const QTableWidget& table)
        : m_painter(painter), m_writer(writer), m_table(table)
    {
        // Measured against the writer, so that widths and heights come out in the PDF's resolution
        // and not the screen's.
        const QFontMetrics metrics(painter.font(), &writer);
        m_rowHeight = metrics.height() * 14 / 10;
        m_padding = metrics.averageCharWidth() / 2;
        // Columns as wide as their widest text, stretched to the page.
        std::vector<int> widths;
        int total = 0;
        for (int column = 0; column < table.columnCount(); ++column) {
            int width = metrics.horizontalAdvance(HeaderText(column));
            for (int row = 0; row < table.rowCount(); ++row) {
                if (const QTableWidgetItem* item = table.item(row, column))
                    width = std::max(width, metrics.horizontalAdvance(item->text()));
            }
            // DrawRow takes off only two paddings, one at each side. The other two are slack,
            // which helps bold rows, as the measuring is done in the regular font.
            width += 4 * m_padding;
            widths.push_back(width);
            total += width;
        }
        const int page = painter.viewport().width();
        int x = 0;
        for (int width : widths) {
            m_left.push_back(x);
            // Each column gets its share of the page, so a table that is too wide shrinks. Widths
            // of 100 and 300 on a page of 2000 put the left edges at 0 and 500.
            x += total > 0 ? width * page / total : 0;
        }
        // One edge more than there are columns: DrawRow takes a column's width from the next edge,
        // and the last column absorbs what the divisions rounded away.
        m_left.push_back(page);
    }

    // Draws the rows from `top` down, starting new pages as needed, each
    // page numbered at its foot ("Page 1 of 3").
    void Draw(int top)
    {
        // Counted before anything is drawn, because the first footer already names the total.
        const int pages = Pages(top);
        int page = 1;
        int y = DrawRow(-1, top);
        for (int row = 0; row < m_table.rowCount(); ++row) {
            // With rows of 50 on a page of 1000, Bottom() is 900: a row at 850 still fits, one at
            // 900 moves on. The footer has to come before newPage(), after which the old page can
            // no longer be drawn on.
            if (y + m_rowHeight > Bottom()) {
                DrawFooter(page++, pages);
                m_writer.newPage();
                y = DrawRow(-1, 0);
            }
            y = DrawRow(row, y);
        }
        DrawFooter(page, pages);
    }

private:
    // The rows end a line above the page number.
    int Bottom() const { return m_painter.viewport().height() - 2 * m_rowHeight; }

    // Repeats Draw's page breaks without drawing, header row included. A change to the row heights
    // or the break rule in one must be made in the other, or the footers give a wrong total.
    int Pages(int top) const
    {
        int pages = 1;
        int y = top + m_rowHeight;
        for (int row = 0; row < m_table.rowCount(); ++row) {
            if (y + m_rowHeight > Bottom()) {
                ++pages;
                y = m_rowHeight;
            }
            y += m_rowHeight;
        }
        return pages;
    }

    void DrawFooter(int page, int pages)
    {
        // The row drawn last may have left the painter's font bold.
        QFont font = m_painter.font();
        font.setBold(false);
        m_painter.setFont(font);
        const QRect foot(0, m_painter.viewport().height() - m_rowHeight, m_left.back(),
                         m_rowHeight);
        m_painter.drawText(
            foot, Qt::AlignRight | Qt::AlignVCenter,
            QCoreApplication::translate("ReportPdf", "Page %1 of %2").arg(page).arg(pages));
    }

    QString HeaderText(int column) const
    {
        const QTableWidgetItem* header = m_table.horizontalHeaderItem(column);
        return header ? header->text() : QString();
    }

    // Draws one row at y and returns the y of the next; row -1 stands for the header. A body row
    // is bold as a whole when its first cell is.
    int DrawRow(int row, int y)
    {
        QFont font = m_painter.font();
        const bool bold =
            row < 0 || (row >= 0 && m_table.item(row, 0) && m_table.item(row, 0)->font().bold());
        font.setBold(bold);
        m_painter.setFont(font);
        // The header gets its line below, the last row its line above, which sets the totals apart
        // from the days.
        if (row < 0 || row == m_table.rowCount() - 1) {
            m_painter.setPen(QPen(Qt::black, 0));
            m_painter.drawLine(0, row < 0 ? y + m_rowHeight : y, m_left.back(),
                               row < 0 ? y + m_rowHeight : y);
        }
        for (int column = 0; column < m_table.columnCount(); ++column) {
            const QRect cell(m_left[static_cast<std::size_t>(column)] + m_padding, y,
                             m_left[static_cast<std::size_t>(column) + 1] -
                                 m_left[static_cast<std::size_t>(column)] - 2 * m_padding,
                             m_rowHeight);
            QString text = HeaderText(column);
            int alignment = Qt::AlignLeft;
            if (row >= 0) {
                const QTableWidgetItem* item = m_table.item(row, column);
                text = item ? item->text() : QString();
                alignment = item ? item->textAlignment() & Qt::AlignHorizontal_Mask : Qt::AlignLeft;
            }
            m_painter.drawText(cell, alignment | Qt::AlignVCenter, text);
        }
        return y + m_rowHeight;
    }

    QPainter& m_painter;
    QPdfWriter& m_writer;
    const QTableWidget& m_table;
    int m_rowHeight = 0;
    int m_padding = 0;
    std::vector<int> m_left;
};

} // namespace

bool WriteReportPdf(const QString& path, const QString& title, const QTableWidget& table,
                    QWidget* chart, const QString& note, QString& error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    {
        // The block makes sure that painter and writer are finished and gone before the file is
        // committed.
        QPdfWriter writer(&file);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Clockmark"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        writer.setResolution(300);
        QPainter painter;
        if (!painter.begin(&writer)) {
            // Returning without a commit makes QSaveFile drop what was written and leave the
            // target as it was.
            error = QCoreApplication::translate("ReportPdf", "the PDF document cannot be started");
            return false;
        }
        const int width = painter.viewport().width();
        QFont font = painter.font();
        font.setPointSize(14);
        font.setBold(true);
        painter.setFont(font);
        const QFontMetrics titleMetrics(font, &writer);
        painter.drawText(QRect(0, 0, width, titleMetrics.height()), Qt::AlignLeft, title);
        int y = titleMetrics.height() * 3 / 2;

        font.setPointSize(9);
        font.setBold(false);
        painter.setFont(font);
        if (!note.isEmpty()) {
            const QFontMetrics metrics(font, &writer);
            painter.drawText(QRect(0, y, width, metrics.height()), Qt::AlignLeft, note);
            y += metrics.height() * 3 / 2;
        }
        if (chart) {
            const QImage image = ChartImage(chart);
            const QSizeF logical = image.deviceIndependentSize();
            // Keeps the chart's proportions: 880 by 400 on a width of 2200 becomes 1000 high.
            const int height = static_cast<int>(width * logical.height() / logical.width());
            painter.drawImage(QRect(0, y, width, height), image);
            y += height + titleMetrics.height();
        }
        PdfTable(painter, writer, table).Draw(y);
        painter.end();
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}
