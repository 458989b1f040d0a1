// Settings of the local database and the per-thread Qt SQL connections to it.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QSqlDatabase>
#include <QString>

namespace qav::core {

// Which database the local mode uses.
enum XDataSourceType : int
{
    XDST_SQLITE = 0,
    XDST_MYSQL = 1
};

// Opens one connection per thread (Qt forbids using a connection from another thread), named by
// the thread id. Every statement of a thread runs on that thread's own connection, so a
// transaction covers exactly the statements of the thread that opened it.
class QAV_CORE_API XDataSource
{
public:
    XDataSource(XDataSourceType type, const QString& hostName, const QString& userName,
                const QString& password, const QString& databaseName, int port);
    XDataSource(const XDataSource&) = default;
    XDataSource& operator=(const XDataSource&) = default;
    virtual ~XDataSource();

    // Opens the calling thread's connection; `file` is the SQLite database file.
    void CreateSqlDatabaseByThread(const QString& file);
    // The calling thread's connection; opened on demand with the settings of the first one.
    QSqlDatabase GetSqlDatabase();
    bool GetIsOpen() const;
    void RemoveSqlDatabaseByThread();
    XDataSourceType GetType() const { return type_; }
    // Name of the first connection opened through this data source.
    const QString& GetConnectionName() const { return connectionName_; }
    // Milliseconds a SQLite statement waits for another connection's write lock.
    static const int SQLITE_BUSY_TIMEOUT_MS;

private:
    static QString GetCurThreadId();
    void OpenMySql(QSqlDatabase& db) const;
    void OpenSqlite(QSqlDatabase& db, const QString& file) const;

    XDataSourceType type_;
    QString connectionName_;
    QString hostName_;
    QString userName_;
    QString password_;
    QString databaseName_;
    int port_ = 0;
    // The SQLite file of the first connection; further threads open the same file.
    QString sqliteFile_;
};

} // namespace qav::core
