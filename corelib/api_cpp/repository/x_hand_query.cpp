// The common steps of a domain repository's hand-written SQL: log, run or post, read the rows.
#include "api_cpp/repository/x_hand_query.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/other/x_table_changes.h"
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/repository/x_remote_sql.h"
#include "api_cpp/repository/x_write_lock.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QHash>
#include <QMutexLocker>
#include <QSet>
#include <QSqlError>
#include <QSqlRecord>

namespace qav::core {

// The mode is copied here and fixed for the life of the query, so the run and the later reading of
// its rows agree on where those rows are, even if the global setting changes in between.
XHandQuery::XHandQuery(const QString& operation, const QString& sql)
    : operation_(operation), sql_(sql), remote_(XObjectRepository::NETWORK_OR_DATA_SOURCE)
{
}

XHandQuery::~XHandQuery() = default;

QString XHandQuery::Escape(const QString& text)
{
    // The one literal function quotes and escapes; the text between its quotes is the escaped value.
    const QString quoted = XBeanTool::QuoteText(text);
    // Drops one quote at each end: the five characters of 'abc' become the three of abc. This
    // relies on QuoteText adding exactly one character on either side.
    return quoted.mid(1, quoted.size() - 2);
}

QString XHandQuery::Quote(const QString& text)
{
    return XBeanTool::VariantToSqlString(QVariant(text));
}

// Every failing path of Read, Update and Post must pass through here before it returns false,
// because Report hands out error_ as the reason.
void XHandQuery::LogFailure(const QString& text)
{
    error_ = operation_ + QLatin1Char(' ') + text;
    X_LOG_INFO << error_;
}

bool XHandQuery::Report(bool ok, XObjectRepository& repository, XInfo& info) const
{
    if (ok)
        return true;
    info.SetError();
    info.SetIsFunResult(false);
    info.Append(error_);
    emit repository.SendErrorInfo(error_);
    return false;
}

bool XHandQuery::Read(XObjectRepository& repository, XInfo& info, bool byGet)
{
    return Report(Read(byGet), repository, info);
}

bool XHandQuery::ReadForKeys(const QList<QVariant>& keys, XObjectRepository& repository, XInfo& info)
{
    if (!keys.isEmpty())
        return Read(repository, info);
    // The same reset as in Read, so that GetRows and GetEntities show no rows of an earlier run.
    error_.clear();
    rows_ = QJsonArray();
    query_.reset();
    nextColumn_ = 0;
    // Without a current reader there is nobody to note the tables for, and the statement need not
    // be searched for them.
    if (XTableChanges::GetReader() == 0)
        return true;
    const XDataSource* source = XObjectRepository::X_DATA_SOURCE;
    // Tells the table search how string literals end. With backslash escapes 'it\'s' is one
    // literal; without them it would end at the second quote, and words of the data could be taken
    // for SQL. The cloud service and a missing source are treated like MySQL.
    const bool backslashEscapes = remote_ || !source || source->GetType() == XDST_MYSQL;
    QSet<QString> read;
    XTableChanges::GetTables(sql_, nullptr, &read, backslashEscapes);
    for (const QString& table : qAsConst(read))
        XTableChanges::NoteRead(table);
    return true;
}

bool XHandQuery::Update(XObjectRepository& repository, XInfo& info, QMutex* mutex, const QString& entityName)
{
    return Report(Update(mutex, entityName), repository, info);
}

bool XHandQuery::Post(const QString& path, const QString& sql, const QString& entityName, bool byGet)
{
    XBaseNetwork* network = XObjectRepository::X_NETWORK;
    // The network reports into this local object; only its text goes on, through error_, and the
    // caller's own XInfo is filled later by Report.
    XInfo info;
    if (!network) {
        info.Append(648);
        LogFailure(info.GetInfo());
        return false;
    }
    QJsonDocument reply;
    const QMap<QString, QString> form = XRemoteSql::GetForm(sql, entityName);
    if (byGet)
        network->Get(path, form, reply, info);
    else
        network->Post(path, form, reply, info);
    if (!info.GetIsFunResult()) {
        LogFailure(info.GetInfo());
        return false;
    }
    // Noted as the core client's statements are, so that views follow what hand-written reads and
    // writes touch in network mode too.
    XTableChanges::NoteStatement(sql);
    // A reply without a "list" array has no rows.
    const QJsonValue list = reply.object().value(QStringLiteral("list"));
    // Updates come through here too, so after a remote update the rows are whatever list its reply
    // carried.
    rows_ = list.isArray() ? list.toArray() : QJsonArray();
    return true;
}

bool XHandQuery::Read(bool byGet)
{
    X_LOG_DEBUG << operation_ + QLatin1Char(' ') + sql_;
    // Everything of the last run is cleared before anything can fail. A failed read therefore has
    // no rows, and GetEntities starts again at the first column.
    error_.clear();
    rows_ = QJsonArray();
    query_.reset();
    nextColumn_ = 0;
    if (remote_)
        return Post(XRemoteSql::LIST_PATH, sql_, QString(), byGet);
    XDataSource* source = XObjectRepository::X_DATA_SOURCE;
    if (!source) {
        LogFailure(QStringLiteral("no local database"));
        return false;
    }
    // Not forward-only: blocks of several entity types re-read the rows from the first.
    auto query = std::make_unique<QSqlQuery>();
    if (!source->Exec(*query, sql_, false)) {
        X_LOG_INFO << query->lastError().text();
        LogFailure(source->GetErrorText(query->lastError()));
        return false;
    }
    // Kept only after success: a null query_ is how GetRows and GetEntities recognise that there
    // is nothing to read locally.
    query_ = std::move(query);
    return true;
}

bool XHandQuery::Update(const QString& entityName)
{
    return Update(nullptr, entityName);
}

bool XHandQuery::Update(QMutex* mutex, const QString& entityName)
{
    X_LOG_DEBUG << operation_ + QLatin1Char(' ') + sql_;
    error_.clear();
    // Releases the result of an earlier read before writing; locally GetRows is empty after an
    // update.
    query_.reset();
    // The service splits its update text at the batch separator: a separator inside the data is
    // written so that it cannot split this statement.
    if (remote_)
        return Post(XRemoteSql::UPDATE_PATH, XRemoteSql::FrameStatement(sql_), entityName, false);
    XDataSource* source = XObjectRepository::X_DATA_SOURCE;
    if (!source) {
        LogFailure(QStringLiteral("no local database"));
        return false;
    }
    // Declared before the caller's mutex and the query, so it is destroyed last: the statement is
    // finished and the mutex released while the write lock is still held.
    XWriteLock lock(source);
    if (!lock.GetIsLocked()) {
        LogFailure(QStringLiteral("the database's write lock was not free"));
        return false;
    }
    // A caller's own mutex is taken after the write lock, so it never waits while holding it.
    std::unique_ptr<QMutexLocker> own;
    // On other databases the caller's mutex is ignored.
    if (mutex && source->GetType() == XDST_SQLITE)
        own = std::make_unique<QMutexLocker>(mutex);
    QSqlQuery query;
    if (!source->Exec(query, sql_)) {
        X_LOG_INFO << query.lastError().text();
        LogFailure(source->GetErrorText(query.lastError()));
        return false;
    }
    return true;
}

QList<QList<QVariant>> XHandQuery::GetRows() const
{
    QList<QList<QVariant>> rows;
    if (remote_) {
        for (const QJsonValue& row : rows_) {
            QList<QVariant> values;
            // A row may be an array of cells or a bare value, which becomes a row of one:
            // [[1,"a"],[2,"b"]] gives two rows of two values, [5,7] two rows of one.
            if (row.isArray()) {
                for (const QJsonValue& cell : row.toArray())
                    values.append(XRemoteSql::ToVariant(cell));
            } else {
                values.append(XRemoteSql::ToVariant(row));
            }
            rows.append(values);
        }
        return rows;
    }
    if (!query_)
        return rows;
    const int width = query_->record().count();
    // Rewinding makes the call repeatable, also after GetEntities has moved through the same
    // query. The cursor is shared, so this const method still moves it and leaves it past the last
    // row.
    query_->seek(QSql::BeforeFirstRow);
    while (query_->next()) {
        QList<QVariant> values;
        for (int i = 0; i < width; ++i)
            values.append(query_->value(i));
        rows.append(values);
    }
    return rows;
}

QList<QVariant> XHandQuery::GetColumn(int column) const
{
    QList<QVariant> values;
    // A row too short for the column gives an invalid QVariant instead of being skipped, so the
    // result stays aligned with the rows. The column must not be negative.
    for (const QList<QVariant>& row : GetRows())
        values.append(column < row.size() ? row.at(column) : QVariant());
    return values;
}

QList<int> XHandQuery::CountsByKey(const QList<QList<QVariant>>& rows, const QList<QVariant>& keys)
{
    // Keys are compared as text, so a number 7 matches a "7" whichever type the database or the
    // service returned.
    QHash<QString, int> counts;
    for (const QList<QVariant>& row : rows) {
        // The first row of a key wins. Rows (7,3), (9,1), (7,5) with keys 9, 8, 7, 9 give 1, 0, 3,
        // 1.
        if (row.size() >= 2 && !counts.contains(row.at(0).toString()))
            counts.insert(row.at(0).toString(), row.at(1).toInt());
    }
    QList<int> result;
    for (const QVariant& key : keys)
        result.append(counts.value(key.toString(), 0));
    return result;
}

} // namespace qav::core
