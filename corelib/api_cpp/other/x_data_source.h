// Settings of the local database and the per-thread Qt SQL connections to it.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QSqlDatabase>
#include <QString>

class QSqlError;
class QSqlQuery;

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
//
// Transactions nest by joining: the thread's first BeginTransaction opens the transaction, later
// ones join it; a rollback of a joined level fails the whole transaction, and only the outermost
// commit commits (false when a level failed, its BEGIN was refused or SQLite itself ended it).
//
// Writes to SQLite are ordered by one process-wide write lock: a transaction takes it at its start
// (and then opens with BEGIN IMMEDIATE), a write outside a transaction for its statement. Writers of
// this process therefore queue on the lock instead of failing on SQLite's busy time-out, and a
// transaction that reads before it writes cannot fail when it starts to write. MySQL orders writes
// by its own row locks; no lock of ours is taken there.
//
// A MySQL statement that fails because the connection is gone (server restarted, connection
// killed, idle time-out) reopens the thread's connection once and is retried once, but only
// outside a transaction: inside one the transaction is failed, so its commit reports false instead
// of committing a half. So for a deadlock's victim; a transaction that SQLite ended itself runs nothing more.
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
    // Removes the calling thread's connection; an open transaction of the thread is given up.
    void RemoveSqlDatabaseByThread();
    XDataSourceType GetType() const { return type_; }
    // Whether a connection that another thread opens reads the same database as the calling
    // thread's (false for an in-memory SQLite database, which is private to its connection).
    bool GetIsSharedByThreads() const;
    // Name of the first connection opened through this data source.
    const QString& GetConnectionName() const { return connectionName_; }
    // Milliseconds a SQLite statement waits for another connection's write lock.
    static const int SQLITE_BUSY_TIMEOUT_MS;
    // Milliseconds a writer waits for the process-wide write lock before it gives up.
    static const int WRITE_LOCK_TIMEOUT_MS;

    // Runs `sql` with a new `query` on the calling thread's connection (reconnecting as described
    // above); false with the error in query.lastError().
    bool Exec(QSqlQuery& query, const QString& sql, bool forwardOnly = true);
    // What a failed statement means to the user, in the user's language: a full disk, a data folder
    // that cannot be written, a database held by another program, or else the database's own
    // message behind "数据库错误" (without the driver's "无法获取行" and the like).
    QString GetErrorText(const QSqlError& error) const;

    // The calling thread's transaction; see above. Begin is false when the database did not open it (the
    // lock's wait ran out, BEGIN refused): the level is open all the same, as a failed one; joining begins.
    bool BeginTransaction();
    // Outermost level: commits, or rolls back and gives false when a level failed or the database
    // refused. Joined level: leaves the transaction open and gives false when it has failed.
    bool CommitTransaction();
    // Outermost level: rolls back. Joined level: marks the whole transaction failed.
    bool RollbackTransaction();
    // Number of open levels of the calling thread's transaction (0: none).
    static int GetTransactionDepth();
    // Whether a level of the calling thread's open transaction failed.
    static bool GetIsTransactionFailed();

    // The process-wide write lock (SQLite only; for MySQL these do nothing and lock succeeds). It is
    // counted per thread, so a thread that holds it (inside its transaction) takes it again at once.
    // Lock is false when the wait ran out; then Unlock must not be called for it.
    bool LockWrites();
    void UnlockWrites();

private:
    static QString GetCurThreadId();
    void OpenMySql(QSqlDatabase& db) const;
    void OpenSqlite(QSqlDatabase& db, const QString& file) const;
    // Closes and opens the thread's MySQL connection again after it was found gone.
    bool Reopen(QSqlDatabase& db, const QString& errorCode) const;
    bool ExecTransactionStatement(const QString& sql);
    // Ends the outermost level: rolls back, releases the write lock and clears the thread's state.
    void EndTransaction(bool rollback);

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
