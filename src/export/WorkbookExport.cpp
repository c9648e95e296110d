#include "WorkbookExport.h"

#include "AtomicFile.h"
#include "CSettings.h"
#include "DayFigures.h"
#include "TimeText.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <utility>
#include <vector>
#include <xlsxwriter.h>

namespace {

// Uses the same translation context as the text export, so the messages they have in common need
// translating once.
class WorkbookText
{
    Q_DECLARE_TR_FUNCTIONS(Export)
};

constexpr int kDefaultSlots = 20;
constexpr lxw_row_t kFirstRow = 2;    // row 3
constexpr lxw_col_t kFirstColumn = 1; // column B
constexpr double kTitleColumnWidth = 3;

// Pixel widths of the default font (Calibri 11) as the spreadsheet
// application measures text when it fits a column; what is not listed counts
// as an average character.
int CharacterPixels(char c)
{
    if (c >= '0' && c <= '9')
        return 7;
    switch (c) {
    case '-':
        return 5;
    case ':':
        return 4;
    case ' ':
        return 3;
    case 'T':
        return 7;
    case 'a':
        return 7;
    case 'l':
        return 4;
    case 'o':
        return 8;
    case 't':
        return 5;
    default:
        return 7;
    }
}

// Adds up the characters and rounds a bold result up: "2024-01-15" is 8 * 7 + 2 * 5 = 66 pixels
// plain and (726 + 9) / 10 = 73 bold.
int TextPixels(const std::string& text, bool bold)
{
    int pixels = 0;
    for (const char c : text)
        pixels += CharacterPixels(c);
    // Bold glyphs run about a tenth wider.
    return bold ? (pixels * 11 + 9) / 10 : pixels;
}

// A column fitted to text of the given pixels, with the cell's padding.
double FittedWidth(int pixels)
{
    const int withPadding = pixels + 7;
    // Widths count characters: up to 12 pixels they scale from zero, above that 5 pixels are
    // padding and each character takes 7. Both formulas give 1 at 12 pixels. A bold key of 73
    // pixels becomes 80 with padding, hence 75 / 7, about 10.7.
    return withPadding <= 12 ? withPadding / 12.0 : (withPadding - 5) / 7.0;
}

// A cell with empty text is still written, as a formatted blank; key selects the bold format and
// the bold measure.
struct Cell
{
    std::string text;
    bool key = false;
};

// The days' cells, slot by slot, as the layout places them.
class DayBlock
{
public:
    DayBlock(std::size_t dayCount, int slotCount)
        : m_slots(slotCount), m_cells(dayCount * slotCount)
    {}

    // Days lie one after another, so with 20 slots day 2, slot 3 is cell 43. Neither index is
    // checked.
    Cell& At(std::size_t day, int slot) { return m_cells[day * m_slots + slot]; }
    const Cell& At(std::size_t day, int slot) const { return m_cells[day * m_slots + slot]; }
    int Slots() const { return m_slots; }
    std::size_t Days() const { return m_slots ? m_cells.size() / m_slots : 0; }

private:
    int m_slots;
    std::vector<Cell> m_cells;
};

DayBlock FillBlock(std::span<const ExportDay> days, const WorkbookOptions& options)
{
    DayBlock block(days.size(), DaySlotCount(days, options.timespan));
    for (std::size_t d = 0; d < days.size(); ++d) {
        const ExportDay& day = days[d];
        block.At(d, 0) = {day.key, true};
        for (std::size_t e = 0; e < day.entries.size(); ++e)
            block.At(d, static_cast<int>(e) + 1).text = ExportedClock(day, e);
        if (options.timespan && !day.entries.empty()) {
            block.At(d, block.Slots() - 2).text = "Total:";
            block.At(d, block.Slots() - 1).text = FormatDuration(DayTimespan(day, options));
        }
    }
    return block;
}

// Owns the library's book and closes it once. It cannot be copied, since two owners would close
// the same book twice.
class Workbook
{
public:
    explicit Workbook(const QString& path)
        : m_book(workbook_new(QFile::encodeName(path).constData()))
    {}
    ~Workbook()
    {
        // A workbook is only freed by closing it; one given up is written to
        // its path and removed by the caller.
        if (m_book)
            workbook_close(m_book);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* Get() const { return m_book; }
    lxw_error Close()
    {
        // The member is cleared first because closing frees the book even when it fails; the
        // destructor must not close it again. Call this once only.
        lxw_workbook* book = std::exchange(m_book, nullptr);
        return workbook_close(book);
    }

private:
    lxw_workbook* m_book;
};

} // namespace

int DaySlotCount(std::span<const ExportDay> days, bool timespan)
{
    std::size_t most = 0;
    for (const ExportDay& day : days)
        most = std::max(most, day.entries.size());
    // One slot for the key and two for the total: 17 entries with timespans just fill the default
    // 20, while 22 entries need 25.
    const std::size_t needed = 1 + most + (timespan ? 2 : 0);
    return static_cast<int>(std::max<std::size_t>(kDefaultSlots, needed));
}

Duration DayTimespan(const ExportDay& day, const WorkbookOptions& options)
{
    const QDate date = QDate::fromString(QString::fromStdString(day.key), Qt::ISODate);
    std::vector<ClockNumbers> clocks;
    clocks.reserve(day.entries.size());
    for (std::size_t e = 0; e < day.entries.size(); ++e)
        if (const std::optional<ClockNumbers> clock = ScanClock(ExportedClock(day, e)))
            clocks.push_back(*clock);
    CSettings lunchOnly;
    lunchOnly.enableLunch = options.lunchEnabled ? 1 : 0;
    lunchOnly.lunchTime = std::max(0, options.lunchMinutes);
    const CSettings& rules = options.rules ? *options.rules : lunchOnly;
    // The closed pairs under the rules in force, as the day view's total:
    // the day's own date and weekday, never below zero.
    const Moment now = Clock::Current().Now();
    const QDate today = QDate::fromString(QString::fromStdString(FormatDayKey(now)), Qt::ISODate);
    return FiguresOfClocks(clocks, date, rules, DaysOff(), today, now).closed.total;
}

ExportResult WriteWorkbook(const QString& path, const ExportRange& range,
                           std::span<const ExportDay> days, const WorkbookOptions& options)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    // The library writes as it goes and leaves a half file when it fails (a
    // full disk): it writes into a folder of its own, and the finished
    // workbook replaces the file at `path` whole, as an export of text does.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return ExportResult::Failure(
            WorkbookText::tr("cannot write %1: %2").arg(shownPath, scratch.errorString()));
    const QString built = scratch.filePath(QStringLiteral("export.xlsx"));
    Workbook book(built);
    if (!book.Get())
        return ExportResult::Failure(WorkbookText::tr("cannot write %1").arg(shownPath));

    // A fixed creation time (the clock's) makes two runs give the same bytes.
    lxw_doc_properties properties{};
    properties.created = static_cast<time_t>(Clock::Current().Now());
    workbook_set_properties(book.Get(), &properties);

    const bool rows = options.layout == WorkbookLayout::Row;
    lxw_worksheet* sheet = workbook_add_worksheet(book.Get(), nullptr);

    lxw_format* title = workbook_add_format(book.Get());
    format_set_bold(title);
    format_set_font_size(title, rows ? 14 : 20);
    lxw_format* centred = workbook_add_format(book.Get());
    format_set_align(centred, LXW_ALIGN_CENTER);
    lxw_format* key = workbook_add_format(book.Get());
    format_set_align(key, LXW_ALIGN_CENTER);
    format_set_bold(key);
    lxw_format* boldColumn = workbook_add_format(book.Get());
    format_set_bold(boldColumn);

    const std::string heading = "Timereporting from " + range.FromKey() + " to " + range.ToKey();
    worksheet_write_string(sheet, 0, 0, heading.c_str(), title);
    worksheet_set_column(sheet, 0, 0, kTitleColumnWidth, nullptr);

    const DayBlock block = FillBlock(days, options);
    int keyColumnPixels = 0;
    for (std::size_t d = 0; d < block.Days(); ++d) {
        int widest = 0;
        for (int s = 0; s < block.Slots(); ++s) {
            const Cell& cell = block.At(d, s);
            const lxw_row_t row = kFirstRow + (rows ? s : static_cast<lxw_row_t>(d));
            const lxw_col_t column = kFirstColumn + (rows ? static_cast<lxw_col_t>(d) : s);
            lxw_format* format = cell.key ? key : centred;
            // The whole block is centred, its empty cells included, as one
            // range would be.
            if (cell.text.empty())
                worksheet_write_blank(sheet, row, column, format);
            else
                worksheet_write_string(sheet, row, column, cell.text.c_str(), format);
            widest = std::max(widest, TextPixels(cell.text, cell.key));
        }
        if (rows) {
            const auto column = kFirstColumn + static_cast<lxw_col_t>(d);
            worksheet_set_column(sheet, column, column, FittedWidth(widest), nullptr);
        } else {
            keyColumnPixels = std::max(keyColumnPixels, TextPixels(block.At(d, 0).text, true));
        }
    }
    if (!rows && block.Days() > 0)
        worksheet_set_column(sheet, kFirstColumn, kFirstColumn, FittedWidth(keyColumnPixels),
                             boldColumn);

    if (const lxw_error error = book.Close(); error != LXW_NO_ERROR)
        return ExportResult::Failure(WorkbookText::tr("cannot write %1: %2")
                                         .arg(shownPath, QString::fromUtf8(lxw_strerror(error))));
    QFile file(built);
    if (!file.open(QIODevice::ReadOnly))
        return ExportResult::Failure(
            WorkbookText::tr("cannot write %1: %2").arg(shownPath, file.errorString()));
    const QByteArray bytes = file.readAll();
    QString reason = file.error() != QFileDevice::NoError ? file.errorString() : QString();
    if (reason.isEmpty() &&
        AtomicFile::Write(path, {bytes.constData(), static_cast<std::size_t>(bytes.size())},
                          &reason))
        return ExportResult::Success();
    return ExportResult::Failure(WorkbookText::tr("cannot write %1: %2").arg(shownPath, reason));
}
