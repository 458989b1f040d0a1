// The rows of a workbook sheet that an import reads, checked before anything is imported.
#pragma once
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace qav::ui::custom {
class XTableColumn;
}

namespace qav::core {

class XXlsxDocument;

// The data rows of the current sheet of a workbook, as every import of the program reads them:
// row 1 must hold the column titles the import expects (a sheet of another layout would be read
// with its numbers and dates in the wrong fields); every row below, up to the last row with a cell,
// is a data row; rows without any cell are skipped and counted. A cell that holds a formula saved
// without its result, or more text than a workbook cell may hold (32,767 characters), refuses the
// import naming the row and the column, as does a whole-number column whose cell is no whole
// number of its range (ReadInteger), a cell of a text field whose text is longer (or shorter) than
// the list's cell of that field takes, and the view for any other value it cannot take (Refuse).
// Rows pasted into a list are read the same way, from a sheet that holds each pasted row at the row
// of its line and no header row.
class XWorkbookImport
{
public:
    static constexpr int MAX_CELL_TEXT = 32767;
    // Where the rows come from: a workbook's sheet below its header row, or a paste.
    enum class XSource { Workbook, Paste };

    // `header`: the titles of columns 1, 2, ...; a title cell matches its text exactly or followed
    // by an explanation in brackets ("类型(型材…)"); an empty title matches any cell, and an empty
    // cell any title but the first. A paste has no header row: the titles name its columns only.
    XWorkbookImport(const XXlsxDocument& book, const QStringList& header, XSource source = XSource::Workbook);
    // The same, with the text fields that the columns fill: `textFields` names, for columns 1, 2,
    // ..., the property of the list's column (`listColumns`, the columns of the list's table) whose
    // text the workbook's column gives, empty for a column that gives none. A cell of such a column
    // that is not empty must be a text the list's cell takes, by that column's bounds (the one
    // check of XLineEdit::LengthRefusal) on the line the cell takes of it (Text): any other, and a
    // cell of white space alone where the field needs a text, refuses the import at the cell: a
    // text cut to fit would be stored without a word, one beyond the field's bound would be stored
    // whole.
    XWorkbookImport(const XXlsxDocument& book, const QStringList& header,
                    const QList<qav::ui::custom::XTableColumn>& listColumns, const QStringList& textFields);

    // False when the import is refused; the reason, naming the row and column, in GetError().
    bool GetIsValid() const { return error_.isEmpty(); }
    QString GetError() const { return error_; }
    // The data rows to import, top down; empty when the sheet itself is refused (a view's Refuse
    // keeps them, so that a loop over them may refuse a row).
    const QList<int>& GetRows() const { return rows_; }
    // The cell of a data row (1-based), as XXlsxDocument::read gives it.
    QVariant Read(int row, int column) const;
    // The cell's text as a text field of the list takes it when it is typed or pasted there
    // (XLineEdit::OneLineText: no white space around it, a blank for each line break inside): every
    // text an import stores or looks a record up by is read so, since no field of a list holds more
    // than one line. Numbers are read by ReadInteger and ReadNumber.
    QString Text(int row, int column) const;
    // The cell of a whole-number column: true with `value` when it holds exactly a whole number
    // from `low` to `high`, as a number cell (12, 12.0) or a text of digits ("12", "-3"); an empty
    // cell gives `ifEmpty` where the column may be empty. Any other cell (12.5, 1e20, -2147483649,
    // "abc", a date, a truth value) refuses the import at the cell ("应为low至high的整数，实为“…”")
    // and gives false, as does any cell of an import already refused: a figure cut or rounded to
    // fit would be stored without a word.
    bool ReadInteger(int row, int column, int low, int high, int& value, std::optional<int> ifEmpty = std::nullopt);
    // The cell of a real-number column, checked as the list's cell checks a typed number
    // (XLineEdit::NumberRefusal between `bottom` and `top`): true with `value` when it passes; an
    // empty cell gives `ifEmpty` where the column may be empty. Any other cell refuses the import
    // at the cell with the cell's own reason ("超出范围->1~179") and gives false.
    bool ReadNumber(int row, int column, const QVariant& bottom, const QVariant& top, double& value,
                    std::optional<double> ifEmpty = std::nullopt);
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
    // The same for `incoming` rows, a paste's in its words: "超过上限：列表最多most行，已有held行，
    // 粘贴n行，未粘贴".
    static QString RowLimitError(int held, int incoming, int most, XSource source);

private:
    struct XTextBound
    {
        QVariant bottom;
        QVariant top;
    };

    void ReadRows(const QMap<int, XTextBound>& textBounds);
    // Why a text field within `bound` does not take the cell's `text`, empty when it does.
    static QString TextRefusal(const QString& text, const XTextBound& bound);
    // The cell's text without the white space around it, as a number is read.
    QString Trimmed(int row, int column) const;
    QString Where(int row, int column) const;
    // What follows a refusal: "，未导入", or "，未粘贴" for a paste.
    QString NotTaken() const;

    const XXlsxDocument& book_;
    QStringList header_;
    XSource source_ = XSource::Workbook;
    QList<int> rows_;
    QList<int> skipped_;
    QString error_;
};

} // namespace qav::core
