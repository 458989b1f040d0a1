// The common steps of a domain repository's hand-written SQL: log, run or post, read the rows.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_h/tool/x_bean_tool.h"
#include <QJsonArray>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>

class QMutex;

namespace qav::core {

class XInfo;
class XObjectRepository;

// Runs one hand-written statement for the operation named at construction. The text is logged at
// debug level when it runs; locally it runs on the data source's connection, in network mode it
// goes to the cloud service. A statement that ran is noted in XTableChanges in both modes. A
// failure is logged at information level under the operation's name and leaves the query without
// rows; nothing is signalled and nothing throws.
class QAV_CORE_API XHandQuery
{
public:
    XHandQuery(const QString& operation, const QString& sql);
    ~XHandQuery();
    XHandQuery(const XHandQuery&) = delete;
    XHandQuery& operator=(const XHandQuery&) = delete;

    // Runs a read; false when it failed (the query then has no rows). In network mode the form goes
    // in the body of a POST, or with `byGet` in the query part of a GET.
    bool Read(bool byGet = false);
    // Runs an update; false when it failed. Locally it holds the database's write lock (XWriteLock)
    // while the statement runs, as every repository write does. `entityName` is sent to the cloud
    // service only when given.
    bool Update(const QString& entityName = QString());
    // The same; a caller's own `mutex` (may be null) is held as well on SQLite, taken after the
    // write lock.
    bool Update(QMutex* mutex, const QString& entityName = QString());

    // The same runs for callers that must tell a failure from no rows: a failure is written into
    // `info` (error type, function result false, the error text) and sent through the repository's
    // SendErrorInfo, so its service and an XStatementErrorScope learn of it. Success leaves `info`.
    bool Read(XObjectRepository& repository, XInfo& info, bool byGet = false);
    bool Update(XObjectRepository& repository, XInfo& info, QMutex* mutex = nullptr,
                const QString& entityName = QString());
    // A read over `keys`, the values its statement lists after IN (the parents a count or a
    // relation is read for): with keys as Read; with none nothing is sent, since nothing can match,
    // yet the tables the statement reads are noted for the current reader as its run would note
    // them (XTableChanges). What was read for no keys still depends on those tables: a list that
    // shows counts of another table is out of date once that table is written, whether or not it
    // had rows to count when it opened.
    bool ReadForKeys(const QList<QVariant>& keys, XObjectRepository& repository, XInfo& info);
    // The text of the last failure; empty after success.
    const QString& GetError() const { return error_; }

    // Rows as values: each row's values in SELECT column order.
    QList<QList<QVariant>> GetRows() const;
    // One column's value of every row.
    QList<QVariant> GetColumn(int column = 0) const;
    // The next block of columns as one entity of T per row, even where a LEFT JOIN found nothing.
    // Locally the columns are read by the names alias + "_" + column (see GetSqlAs); from the cloud
    // service by position, the block starting where the previous one ended. Caller owns the result.
    template <typename T>
    QList<T*> GetEntities(const QVector<QString>& columns, const QString& alias);

    // One count per key, in key order (repeats included): column 1 of the first row whose column 0
    // reads as the key, 0 where no row names it.
    static QList<int> CountsByKey(const QList<QList<QVariant>>& rows, const QList<QVariant>& keys);

    // A text value for between two quotes of the statement, escaped for the current dialect.
    static QString Escape(const QString& text);
    // A text value as a complete literal through the one literal function: the null marker and a
    // text that cannot be stored unchanged (a NUL character) become NULL, with a warning for the latter.
    static QString Quote(const QString& text);

private:
    // Network mode: sends `sql` (and `entityName` when given) to the cloud service path and keeps
    // the reply's rows; false, logged, when the line, the time-out or the service failed.
    bool Post(const QString& path, const QString& sql, const QString& entityName, bool byGet);
    void LogFailure(const QString& text);
    bool Report(bool ok, XObjectRepository& repository, XInfo& info) const;

    QString operation_;
    QString sql_;
    bool remote_ = false;
    std::unique_ptr<QSqlQuery> query_;
    QJsonArray rows_;
    int nextColumn_ = 0;
    QString error_;
};

template <typename T>
QList<T*> XHandQuery::GetEntities(const QVector<QString>& columns, const QString& alias)
{
    if (remote_) {
        int next = nextColumn_;
        QList<T*> entities = XBeanTool::FillEntityByQuery<T>(rows_, columns, nextColumn_, next);
        nextColumn_ = next;
        return entities;
    }
    if (!query_)
        return {};
    return XBeanTool::FillEntityByQuery<T>(*query_, columns, alias);
}

} // namespace qav::core
