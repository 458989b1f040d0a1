// The program's one workbook (.xlsx) class: reads and writes the zip with QuaZip, the parts with
// QXmlStreamReader and QXmlStreamWriter.
#pragma once
#include <QDateTime>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class QIODevice;

namespace qav::core {

// A workbook held in memory: every sheet of a file read is kept, so saving never drops a sheet.
// Reading an outside file is bounded (entry sizes, rows, columns, cells, sheets); a file that
// cannot be read gives GetIsLoaded() == false and a reason in GetError(), never a crash.
class XXlsxDocument
{
public:
    // Limits of what a file read may hold; beyond them the read fails with a reason.
    static constexpr int MAX_ROWS = 1048576;
    static constexpr int MAX_COLUMNS = 16384;
    static constexpr int MAX_SHEETS = 255;
    static constexpr qint64 MAX_CELLS = 2000000;
    static constexpr qint64 MAX_ENTRY_BYTES = 64LL * 1024 * 1024;
    static constexpr qint64 MAX_FILE_BYTES = 256LL * 1024 * 1024;

    // Reads the file if it exists; an empty name or a missing file starts an empty workbook.
    explicit XXlsxDocument(const QString& fileName = QString());

    // True when the named file existed and was read completely.
    bool GetIsLoaded() const;
    // Why the last read or save failed (names the file); empty when nothing failed.
    QString GetError() const;

    QStringList sheetNames() const;
    // Makes the named sheet current; false when there is no such sheet.
    bool selectSheet(const QString& name);
    // Adds a sheet and makes it current; false for an invalid or duplicate name.
    bool addSheet(const QString& name);

    // The value of a cell of the current sheet (1-based): QString, double, bool, or QDateTime for a
    // number shown in a date or time format (local time); invalid when empty.
    QVariant read(int row, int column) const;
    // The last row of the current sheet that holds a cell (0 for an empty sheet).
    int lastRow() const;
    // Whether the cell holds a formula saved without its result: read() gives nothing for it, and
    // what the formula would give is unknown until a program that calculates saves the file again.
    bool isUncomputed(int row, int column) const;
    // Those cells of the current sheet, (row, column) in row order.
    QList<QPair<int, int>> uncomputedCells() const;
    // The cells of one row of the current sheet that hold a value, by column.
    QMap<int, QVariant> readRow(int row) const;
    // A cell as a date-time: a date cell, a date serial number, or a text such as
    // "2024-03-05 08:30:00" or an ISO 8601 date-time; invalid for anything else.
    QDateTime readDateTime(int row, int column) const;
    // Sets a cell of the current sheet (a new workbook gets "Sheet1" first); a null value clears it.
    // A QDateTime or QDate is written as a date-time cell ("yyyy-mm-dd hh:mm:ss"); false for one
    // that a workbook cannot hold.
    bool write(int row, int column, const QVariant& value);
    bool setColumnWidth(int column, double width);

    // Writes the whole workbook to its file (all or nothing); `why` gets the reason of a failure.
    bool save(QString* why = nullptr);
    // Writes to another file, which becomes this document's file.
    bool saveAs(const QString& fileName, QString* why = nullptr);

private:
    struct XSheet
    {
        QString name;
        QMap<QPair<int, int>, QVariant> cells;
        QMap<int, double> widths;
        QSet<QPair<int, int>> uncomputed; // formulas read without a result
    };

    bool load(QIODevice* device);
    bool fail(const QString& reason, QString* why = nullptr);
    bool writeFile(const QString& fileName, QString* why);
    static QByteArray workbookXml(const std::vector<XSheet>& sheets);
    // The sheet's part; empty (with the reason) when a cell cannot be written.
    static QByteArray worksheetXml(const XSheet& sheet, QString* reason);
    XSheet* current();
    const XSheet* current() const;

    QString m_fileName;
    bool m_loaded = false;
    bool m_readFailed = false;
    QString m_error;
    std::vector<XSheet> m_sheets;
    int m_current = -1;
};

} // namespace qav::core
