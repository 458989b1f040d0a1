// The rows of an executed query, read with the values QSqlQuery::value would give.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVector>

namespace qav::core {

// Reads the rows of an executed select as QSqlQuery::next and QSqlQuery::value do. A forward-only
// SQLite query not yet read is stepped through its statement handle directly, with each value built
// as Qt's SQLite driver builds it (integer qlonglong, real double, blob QByteArray, NULL a null
// QString, text QString), but a text of ASCII characters taken as it is stored instead of through
// the library's UTF-16 conversion, and without the driver's row cache: large loads spend much of
// their time there. A text equal to the one read from the same column just before comes back as that
// very string (shared, as copies of a QString are). Any other query (MariaDB, scrollable, already
// read from) goes through QSqlQuery.
class QAV_CORE_API XQueryRowReader
{
public:
    explicit XQueryRowReader(QSqlQuery& query);
    XQueryRowReader(const XQueryRowReader&) = delete;
    XQueryRowReader& operator=(const XQueryRowReader&) = delete;

    // Whether the rows are read through the statement handle.
    bool GetIsDirect() const { return statement_ != nullptr; }
    // Moves to the next row; false after the last row or on an error (as QSqlQuery::next).
    bool Next();
    // The value of column `index` of the current row; an invalid QVariant for a column outside the row.
    QVariant Value(int index) const;

private:
    QSqlQuery& query_;
    void* statement_ = nullptr; // the sqlite3_stmt of the query in direct reading
    int columns_ = 0;
    bool firstRowPending_ = false; // the driver has stepped onto the first row during exec
    bool onRow_ = false;
    bool done_ = false; // stepped past the last row (or failed): stepping again would run it anew
    mutable QVector<QString> texts_; // per column, the text read last (direct reading)
};

} // namespace qav::core
