// libFuzzer target of the workbook reader: the input is written to a file and opened as a workbook.
// A refused file must say why and keep no sheet; a read workbook is saved and read again, and must
// come back with the same sheets. The rows of every sheet go through the imports' row check: its
// rows are data rows of the sheet in order, and a refused sheet says why and keeps no row; a
// whole-number column gives only the numbers its cells hold exactly, a bounded text column only
// one-line texts within its bounds, and a real-number column only numbers of its range.
#include "api_cpp/ui/table/x_table_column.h"
#include "tool/x_workbook_import.h"
#include "tool/x_xlsx_document.h"
#include <QFile>
#include <QTemporaryDir>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using qav::core::XXlsxDocument;

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("input.xlsx"));
    {
        QFile file(input);
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    XXlsxDocument doc(input);
    if (!doc.GetIsLoaded()) {
        Check(!doc.GetError().isEmpty() && doc.sheetNames().isEmpty());
        Check(!doc.save());
        return 0;
    }
    const QStringList names = doc.sheetNames();
    Check(!names.isEmpty());
    for (const QString& name : names) {
        Check(doc.selectSheet(name));
        for (int row = 1; row <= 8; ++row) {
            for (int column = 1; column <= 8; ++column)
                doc.read(row, column);
        }
        qav::core::XWorkbookImport rows(doc, {doc.read(1, 1).toString(), QStringLiteral("编码")});
        Check(rows.GetIsValid() || (!rows.GetError().isEmpty() && rows.GetRows().isEmpty()));
        int previous = 1;
        for (int row : rows.GetRows()) {
            Check(row > previous && row <= doc.lastRow());
            previous = row;
        }
        Check(!rows.GetSummary().isEmpty());
        // Column 2 as a whole-number column: a value read is the cell's number exactly (0 for an
        // empty cell); any other cell refuses the import with a reason.
        for (int row : rows.GetRows()) {
            int value = -1;
            if (!rows.ReadInteger(row, 2, INT_MIN, INT_MAX, value, 0)) {
                Check(!rows.GetIsValid() && !rows.GetError().isEmpty());
                break;
            }
            const QVariant cell = doc.read(row, 2);
            const QString text = cell.toString().trimmed();
            Check(text.isEmpty() ? value == 0
                                 : cell.type() == QVariant::Double ? cell.toDouble() == double(value)
                                                                   : text.toLongLong() == qint64(value));
        }
    }
    // Column 1 as a text field of 1 to 10 characters, column 2 as a number of 1 to 179 (45 when
    // empty): a sheet that is taken holds there only empty cells and texts whose one line has 1 to
    // 10 characters, read as that line; a number read lies in its range.
    const QList<qav::ui::custom::XTableColumn> fields{
        qav::ui::custom::XTableColumn(QStringLiteral("t"), QStringLiteral("name"), QVariant(1), QVariant(10))};
    qav::core::XWorkbookImport bounded(doc, {doc.read(1, 1).toString()}, fields, {QStringLiteral("name")});
    Check(bounded.GetIsValid() || !bounded.GetError().isEmpty());
    for (int row : bounded.GetRows()) {
        const QString text = doc.read(row, 1).toString();
        const QString line = bounded.Text(row, 1);
        Check(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')));
        Check(text.isEmpty() || (!line.isEmpty() && line.size() <= 10));
    }
    for (int row : bounded.GetRows()) {
        double number = 0.0;
        if (!bounded.ReadNumber(row, 2, 1, 179, number, 45.0)) {
            Check(!bounded.GetIsValid() && !bounded.GetError().isEmpty());
            break;
        }
        Check(number >= 1.0 && number <= 179.0);
    }
    const QString output = dir.filePath(QStringLiteral("output.xlsx"));
    QFile::remove(output);
    if (doc.saveAs(output)) {
        XXlsxDocument back(output);
        Check(back.GetIsLoaded());
        Check(back.sheetNames() == names);
    } else {
        Check(!doc.GetError().isEmpty());
    }
    return 0;
}
