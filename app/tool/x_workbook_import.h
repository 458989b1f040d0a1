// The rows of a workbook sheet that an import reads, checked before anything is imported.
#pragma once
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace qav::core {

class XXlsxDocument;

// The data rows of the current sheet of a workbook, as every import of the program reads them:
// row 1 must hold the column titles the import expects (a sheet of another layout would be read
// with its numbers and dates in the wrong fields); every row below, up to the last row with a cell,
// is a data row; rows without any cell are skipped and counted. A cell that holds a formula saved
// without its result, or more text than a workbook cell may hold (32,767 characters), refuses the
// import naming the row and the column, as does a whole-number column whose cell is no whole
// number of its range (ReadInteger), and the view for any other value it cannot take (Refuse).
class XWorkbookImport
{
public:
    static constexpr int MAX_CELL_TEXT = 32767;

    // `header`: the titles of columns 1, 2, ...; a title cell matches its text exactly or followed
    // by an explanation in brackets ("类型(型材…)"); an empty title matches any cell, and an empty
    // cell any title but the first.
    XWorkbookImport(const XXlsxDocument& book, const QStringList& header);

    // False when the import is refused; the reason, naming the row and column, in GetError().
    bool GetIsValid() const { return error_.isEmpty(); }
    QString GetError() const { return error_; }
    // The data rows to import, top down; empty when the sheet itself is refused (a view's Refuse
    // keeps them, so that a loop over them may refuse a row).
    const QList<int>& GetRows() const { return rows_; }
    // The cell of a data row (1-based), as XXlsxDocument::read gives it.
    QVariant Read(int row, int column) const;
    // The cell's text, trimmed.
    QString Text(int row, int column) const;
    // The cell of a whole-number column: true with `value` when it holds exactly a whole number
    // from `low` to `high`, as a number cell (12, 12.0) or a text of digits ("12", "-3"); an empty
    // cell gives `ifEmpty` where the column may be empty. Any other cell (12.5, 1e20, -2147483649,
    // "abc", a date, a truth value) refuses the import at the cell ("应为low至high的整数，实为“…”")
    // and gives false, as does any cell of an import already refused: a figure cut or rounded to
    // fit would be stored without a word.
    bool ReadInteger(int row, int column, int low, int high, int& value, std::optional<int> ifEmpty = std::nullopt);
    // Refuses the whole import at the row: `why` says what is wrong with the column's value.
    void Refuse(int row, int column, const QString& why);
    // Refuses the whole import naming every row of `whyByRow` (row → what is wrong with the
    // column's value), top down; past MAX_NAMED_ROWS the rest are counted, not listed.
    void Refuse(int column, const QMap<int, QString>& whyByRow);
    static constexpr int MAX_NAMED_ROWS = 20;
    // What the import did: "导入N行，跳过M行（空行：第3、7行）" (without the skip part when none).
    QString GetSummary() const;
    // Why a list holding `held` rows cannot take the rows below the header of the book's current
    // sheet, checked before any row is read: "超过上限：列表最多most行，已有held行，工作簿有n行，未导入";
    // empty when it can.
    static QString RowLimitError(const XXlsxDocument& book, int held, int most);

private:
    QString Where(int row, int column) const;

    const XXlsxDocument& book_;
    QStringList header_;
    QList<int> rows_;
    QList<int> skipped_;
    QString error_;
};

} // namespace qav::core
