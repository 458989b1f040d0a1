// The rows of a workbook sheet that an import reads, checked before anything is imported.
#include "tool/x_workbook_import.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "tool/x_xlsx_document.h"
#include <algorithm>
#include <cmath>

namespace qav::core {

namespace {

bool TitleMatches(const QString& cell, const QString& title)
{
    if (title.isEmpty() || cell == title)
        return true;
    if (!cell.startsWith(title))
        return false;
    const QChar next = cell.at(title.size());
    return next == QLatin1Char('(') || next == QChar(0xFF08); // "(" or "（"
}

} // namespace

XWorkbookImport::XWorkbookImport(const XXlsxDocument& book, const QStringList& header, XSource source)
    : book_(book), header_(header), source_(source)
{
    ReadRows({});
}

XWorkbookImport::XWorkbookImport(const XXlsxDocument& book, const QStringList& header,
                                 const QList<qav::ui::custom::XTableColumn>& listColumns, const QStringList& textFields)
    : book_(book), header_(header)
{
    // Each text field takes the bounds its list's cell takes them from: the list's column of that
    // property.
    QMap<int, XTextBound> textBounds;
    for (int column = 1; column <= textFields.size(); ++column) {
        const QString& property = textFields.at(column - 1);
        if (property.isEmpty())
            continue;
        const auto field = std::find_if(listColumns.cbegin(), listColumns.cend(),
                                        [&](const qav::ui::custom::XTableColumn& c) { return c.GetPropertyName() == property; });
        Q_ASSERT_X(field != listColumns.cend(), "XWorkbookImport", "a text field the list has no column of");
        if (field != listColumns.cend())
            textBounds.insert(column, {field->GetBottom(), field->GetTop()});
    }
    ReadRows(textBounds);
}

void XWorkbookImport::ReadRows(const QMap<int, XTextBound>& textBounds)
{
    const XXlsxDocument& book = book_;
    const QStringList& header = header_;
    const bool headed = source_ == XSource::Workbook;
    for (int column = 1; headed && column <= header.size(); ++column) {
        const QString cell = book.read(1, column).toString().trimmed();
        // A title left out is no other layout (a sheet of names alone); the first column's is needed.
        if (column > 1 && cell.isEmpty())
            continue;
        if (!TitleMatches(cell, header.at(column - 1).trimmed())) {
            error_ = QStringLiteral("表头不符：第1行第%1列应为“%2”，实为“%3”，未导入")
                         .arg(column)
                         .arg(header.at(column - 1), cell.left(40));
            return;
        }
    }
    const int first = headed ? 2 : 1;
    const QList<QPair<int, int>> uncomputed = book.uncomputedCells();
    int formula = 0; // the next uncomputed cell at or below the first data row
    while (formula < uncomputed.size() && uncomputed.at(formula).first < first)
        ++formula;
    const int last = book.lastRow();
    for (int row = first; row <= last; ++row) {
        if (formula < uncomputed.size() && uncomputed.at(formula).first == row) {
            Refuse(row, uncomputed.at(formula).second,
                   QStringLiteral("是没有计算结果的公式（请用能计算公式的程序打开并保存后再导入）"));
            rows_.clear();
            return;
        }
        // Every column of the sheet counts: a value beside the expected columns is no empty row.
        bool empty = true;
        const QMap<int, QVariant> cells = book.readRow(row);
        for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
            const QString text = it.value().toString();
            if (text.size() > MAX_CELL_TEXT) {
                Refuse(row, it.key(), QStringLiteral("有%1个字符，超过单元格的%2个").arg(text.size()).arg(MAX_CELL_TEXT));
                rows_.clear();
                return;
            }
            if (!text.trimmed().isEmpty())
                empty = false;
        }
        if (empty) {
            skipped_.append(row);
            continue;
        }
        for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
            const auto bound = textBounds.constFind(it.key());
            const QString why = bound == textBounds.cend() ? QString() : TextRefusal(it.value().toString(), *bound);
            if (!why.isEmpty()) {
                Refuse(row, it.key(), why);
                rows_.clear();
                return;
            }
        }
        rows_.append(row);
    }
}

QString XWorkbookImport::TextRefusal(const QString& text, const XTextBound& bound)
{
    // The bounds hold for the line the field takes, as for a text typed or pasted into it: a line
    // break after a name at its bound does not make it too long. An empty cell is the view's to
    // take; one that white space alone fills is refused by a field that needs a text.
    if (text.isEmpty())
        return QString();
    const QString line = qav::ui::custom::XLineEdit::OneLineText(text);
    const QString why = qav::ui::custom::XLineEdit::LengthRefusal(line.size(), bound.bottom, bound.top);
    if (why.isEmpty())
        return QString();
    return (line.isEmpty() ? QStringLiteral("只有空白字符，") : QStringLiteral("有%1个字符，").arg(line.size())) + why;
}

QVariant XWorkbookImport::Read(int row, int column) const { return book_.read(row, column); }

QString XWorkbookImport::Text(int row, int column) const
{
    return qav::ui::custom::XLineEdit::OneLineText(book_.read(row, column).toString());
}

QString XWorkbookImport::Trimmed(int row, int column) const { return book_.read(row, column).toString().trimmed(); }

bool XWorkbookImport::ReadInteger(int row, int column, int low, int high, int& value, std::optional<int> ifEmpty)
{
    if (!GetIsValid())
        return false;
    const QVariant cell = Read(row, column);
    const QString text = Trimmed(row, column);
    // A number cell is quoted in fixed notation, as the number texts of the program are: 1e8 reads
    // "100000000", not "1e+08".
    QString shown = text;
    qint64 number = 0;
    bool whole = false;
    if (text.isEmpty() && ifEmpty) {
        number = *ifEmpty;
        whole = true;
    } else if (cell.type() == QVariant::Double) {
        // A number cell holds a double: only one without a fraction is a whole number (the
        // reader gives only finite numbers), and only within the range may it become an int.
        const double d = cell.toDouble();
        shown = XFormatTool::FormatDouble(d, 10);
        whole = std::floor(d) == d && d >= double(low) && d <= double(high);
        number = whole ? qint64(d) : 0;
    } else if (cell.type() == QVariant::String) {
        number = text.toLongLong(&whole);
    }
    if (!whole || number < low || number > high) {
        Refuse(row, column, QStringLiteral("应为%1至%2的整数，实为“%3”").arg(low).arg(high).arg(shown.left(32)));
        return false;
    }
    value = int(number);
    return true;
}

bool XWorkbookImport::ReadNumber(int row, int column, const QVariant& bottom, const QVariant& top, double& value,
                                 std::optional<double> ifEmpty)
{
    if (!GetIsValid())
        return false;
    const QVariant cell = Read(row, column);
    const QString text = Trimmed(row, column);
    if (text.isEmpty() && ifEmpty) {
        value = *ifEmpty;
        return true;
    }
    // A number cell is read through its fixed-notation text, a text cell as it is typed; a date or
    // a truth value is no number.
    const QString shown = cell.type() == QVariant::Double ? XFormatTool::FormatDouble(cell.toDouble(), 10)
        : cell.type() == QVariant::String                 ? text
                                                          : QString();
    const QString why = qav::ui::custom::XLineEdit::NumberRefusal(shown, QVariant::Double, bottom, top);
    if (!why.isEmpty()) {
        Refuse(row, column, why);
        return false;
    }
    value = shown.toDouble();
    return true;
}

QString XWorkbookImport::NotTaken() const
{
    return source_ == XSource::Paste ? QStringLiteral("，") + XLanguage::Tr(30080) : QStringLiteral("，未导入");
}

QString XWorkbookImport::Where(int row, int column) const
{
    const QString title = column >= 1 && column <= header_.size() ? header_.at(column - 1) : QString();
    return QStringLiteral("第%1行第%2列").arg(row).arg(column)
        + (title.isEmpty() ? QString() : QStringLiteral("（") + title + QStringLiteral("）"));
}

void XWorkbookImport::Refuse(int row, int column, const QString& why)
{
    if (!error_.isEmpty())
        return;
    error_ = Where(row, column) + why + NotTaken();
}

void XWorkbookImport::Refuse(int column, const QMap<int, QString>& whyByRow)
{
    if (!error_.isEmpty() || whyByRow.isEmpty())
        return;
    QStringList named;
    for (auto it = whyByRow.cbegin(); it != whyByRow.cend() && named.size() < MAX_NAMED_ROWS; ++it)
        named << Where(it.key(), column) + it.value();
    QString more;
    if (whyByRow.size() > named.size())
        more = QStringLiteral("等%1行").arg(whyByRow.size());
    error_ = named.join(QStringLiteral("；")) + more + NotTaken();
}

QString XWorkbookImport::RowLimitError(const XXlsxDocument& book, int held, int most)
{
    return RowLimitError(held, qMax(0, book.lastRow() - 1), most, XSource::Workbook);
}

QString XWorkbookImport::RowLimitError(int held, int incoming, int most, XSource source)
{
    if (qint64(held) + incoming <= most)
        return QString();
    if (source == XSource::Paste)
        return XLanguage::Tr(30081).arg(most).arg(held).arg(incoming);
    return QStringLiteral("超过上限：列表最多%1行，已有%2行，工作簿有%3行，未导入").arg(most).arg(held).arg(incoming);
}

QString XWorkbookImport::GetSummary() const
{
    QString text = QStringLiteral("导入%1行").arg(rows_.size());
    text += QStringLiteral("，跳过%1行").arg(skipped_.size());
    if (!skipped_.isEmpty()) {
        QStringList numbers;
        for (int i = 0; i < skipped_.size() && i < 20; ++i)
            numbers.append(QString::number(skipped_.at(i)));
        text += QStringLiteral("（空行：第") + numbers.join(QStringLiteral("、"))
            + (skipped_.size() > 20 ? QStringLiteral("等") : QString()) + QStringLiteral("行）");
    }
    return text;
}

} // namespace qav::core
