// The rows of an executed query, read with the values QSqlQuery::value would give.
#include "api_cpp/other/x_query_row_reader.h"
#include <QByteArray>
#include <QSqlDriver>
#include <QSqlResult>
#include <sqlite3.h>
#include <cstring>
#include <unistd.h>

namespace qav::core {

namespace {

sqlite3_stmt* Statement(void* handle)
{
    return static_cast<sqlite3_stmt*>(handle);
}

// The statement handle of an executed, unread, forward-only query of Qt's SQLite driver with the
// default precision; null for any other query.
sqlite3_stmt* DirectStatement(const QSqlQuery& query)
{
    if (!query.isActive() || !query.isSelect() || !query.isForwardOnly() || query.at() != QSql::BeforeFirstRow)
        return nullptr;
    const QSqlDriver* driver = query.driver();
    if (!driver || driver->dbmsType() != QSqlDriver::SQLite)
        return nullptr;
    // Real numbers are doubles only under these policies; the others are left to the driver.
    const QSql::NumericalPrecisionPolicy policy = query.numericalPrecisionPolicy();
    if (policy != QSql::LowPrecisionDouble && policy != QSql::HighPrecision)
        return nullptr;
    const QSqlResult* result = query.result();
    if (!result)
        return nullptr;
    const QVariant handle = result->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt* const*>(handle.constData());
}

bool IsAscii(const unsigned char* text, int size)
{
    unsigned char any = 0;
    for (int i = 0; i < size; ++i)
        any |= text[i];
    return any < 0x80;
}

// Whether `kept` (not null) holds exactly the ASCII characters of `text`.
bool GetIsSameLatin1(const QString& kept, const unsigned char* text, int size)
{
    if (kept.isNull() || kept.size() != size)
        return false;
    const ushort* chars = kept.utf16();
    for (int i = 0; i < size; ++i) {
        if (chars[i] != text[i])
            return false;
    }
    return true;
}

} // namespace

XQueryRowReader::XQueryRowReader(QSqlQuery& query) : query_(query)
{
    sqlite3_stmt* statement = DirectStatement(query);
    if (!statement)
        return;
    statement_ = statement;
    columns_ = sqlite3_column_count(statement);
    texts_.resize(columns_);
    // Executing steps onto the first row and keeps its values; a statement without rows has been
    // reset by then and stands on no row.
    firstRowPending_ = sqlite3_data_count(statement) > 0;
}

bool XQueryRowReader::Next()
{
    if (!statement_)
        return query_.next();
    if (firstRowPending_) {
        firstRowPending_ = false;
        onRow_ = true;
        return true;
    }
    if (done_)
        return false;
    int status;
    // The driver waits for a busy database the same way.
    while ((status = sqlite3_step(Statement(statement_))) == SQLITE_BUSY)
        sleep(1);
    onRow_ = status == SQLITE_ROW;
    if (!onRow_) {
        // Done or failed: reset, as the driver does, so that the statement holds no read lock, and
        // leave the query inactive, so that no later read of it runs the statement again.
        sqlite3_reset(Statement(statement_));
        query_.finish();
        done_ = true;
    }
    return onRow_;
}

QVariant XQueryRowReader::Value(int index) const
{
    if (!statement_)
        return query_.value(index);
    if (!onRow_ || index < 0 || index >= columns_)
        return QVariant();
    sqlite3_stmt* statement = Statement(statement_);
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, index)),
                          sqlite3_column_bytes(statement, index));
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(statement, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, index));
    case SQLITE_NULL:
        return QVariant(QVariant::String);
    default:
        break;
    }
    const unsigned char* text = sqlite3_column_text(statement, index);
    const int size = sqlite3_column_bytes(statement, index);
    // A text equal to the one this column held in the row before is handed out as that same
    // string: consecutive rows repeat most of their texts (the enterprise, the document of the
    // lines, their material), and sharing them saves an allocation and its later release each.
    QString& last = texts_[index];
    if (text && IsAscii(text, size)) {
        if (!GetIsSameLatin1(last, text, size))
            last = QString::fromLatin1(reinterpret_cast<const char*>(text), size);
        return last;
    }
    const void* wide = sqlite3_column_text16(statement, index);
    const int wideBytes = sqlite3_column_bytes16(statement, index);
    if (!wide)
        return QString(reinterpret_cast<const QChar*>(wide), wideBytes / int(sizeof(QChar)));
    if (last.isNull() || last.size() * int(sizeof(QChar)) != wideBytes
        || std::memcmp(last.constData(), wide, size_t(wideBytes)) != 0)
        last = QString(reinterpret_cast<const QChar*>(wide), wideBytes / int(sizeof(QChar)));
    return last;
}

} // namespace qav::core
