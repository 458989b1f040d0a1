// Settings of the local database and the per-thread Qt SQL connections to it.
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_table_changes.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include <QCoreApplication>
#include <QMutex>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QThreadStorage>
#include <sqlite3.h>

namespace qav::core {

const int XDataSource::SQLITE_BUSY_TIMEOUT_MS = 5000;
const int XDataSource::WRITE_LOCK_TIMEOUT_MS = 30000;

namespace {

// Bytes of the SQLite file a connection reads through a memory mapping, and kibibytes of private
// page cache it may grow to (see OpenSqlite).
const qint64 SQLITE_MMAP_SIZE = 1073741824;
const int SQLITE_CACHE_KIB = 32768;

// Orders the SQLite writes of every thread of the process (see the class comment).
QMutex& WriteMutex()
{
    static QMutex mutex;
    return mutex;
}

// The calling thread's transaction and write-lock state; the thread's connection is its own, so
// the state is per thread as well.
struct XThreadState
{
    int depth = 0;
    bool failed = false;
    // Whether the database holds the open transaction: false once a BEGIN was refused or SQLite
    // ended the transaction on its own (a full disk, an I/O error, no memory). Then no statement
    // runs until the transaction's outermost level ends.
    bool held = false;
    // The SQLite handle of the connection the transaction runs on (SQLite only), read once when it
    // begins, to ask SQLite before each statement whether it still holds the transaction.
    sqlite3* handle = nullptr;
    int writeLocks = 0;

    // Gives the lock back when the thread ends (or its connection goes) while it still holds it.
    void ReleaseWriteLock()
    {
        if (writeLocks > 0)
            WriteMutex().unlock();
        writeLocks = 0;
    }
    ~XThreadState() { ReleaseWriteLock(); }
};

XThreadState& State()
{
    thread_local XThreadState state;
    return state;
}

// The sqlite3 handle behind a SQLite connection; null for another driver.
sqlite3* SqliteHandle(const QSqlDatabase& db)
{
    if (!db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// SQLite has ended the thread's open transaction itself (after the statement that failed with
// `error`, or before the statement about to run): the transaction fails, no further statement of it
// runs, and the failed statement's reason becomes the transaction's.
void EndedByDatabase(const XDataSource& source, const QSqlError& error)
{
    XThreadState& state = State();
    state.failed = true;
    state.held = false;
    X_LOG_INFO << "SQLite ended the transaction itself (" + error.text() + "); the transaction fails as a whole";
    if (error.type() != QSqlError::NoError)
        XTransactionOutcome::SetLastError(source.GetErrorText(error));
}

// Whether SQLite has ended the thread's open transaction itself (it may on a full disk, an I/O
// error or when memory runs out, and then runs each further statement on its own).
bool GetIsEndedBySqlite(const XThreadState& state)
{
    return state.held && state.handle && sqlite3_get_autocommit(state.handle);
}

// MySQL client and server errors that mean the connection itself is gone: "server has gone away",
// "lost connection during query" (also its extended form), "connection was killed", and the idle
// time-out notice of newer servers.
bool GetIsConnectionGone(const QSqlDatabase& db, const QSqlError& error)
{
    static const QStringList codes{QStringLiteral("2006"), QStringLiteral("2013"), QStringLiteral("2055"),
                                   QStringLiteral("1927"), QStringLiteral("4031")};
    return !db.isOpen() || codes.contains(error.nativeErrorCode());
}

// Removes a worker thread's connections from Qt's registry when the thread ends, so that a later
// thread that happens to get the same id opens a fresh connection instead of a foreign one.
class XThreadConnections
{
public:
    ~XThreadConnections()
    {
        for (const QString& name : names)
            QSqlDatabase::removeDatabase(name);
    }
    QStringList names;
};

QThreadStorage<XThreadConnections*>& ThreadConnections()
{
    static QThreadStorage<XThreadConnections*> storage;
    return storage;
}

void RememberForThreadExit(const QString& name)
{
    // The main thread's connections are removed by the application at shutdown.
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        return;
    if (!ThreadConnections().hasLocalData())
        ThreadConnections().setLocalData(new XThreadConnections);
    ThreadConnections().localData()->names.append(name);
}

} // namespace

XDataSource::XDataSource(XDataSourceType type, const QString& hostName, const QString& userName,
                         const QString& password, const QString& databaseName, int port)
    : type_(type), hostName_(hostName), userName_(userName), password_(password),
      databaseName_(databaseName), port_(port)
{
    X_LOG_DEBUG << "开始初始化数据库链接。";
    X_LOG_DEBUG << QSqlDatabase::drivers();
}

XDataSource::~XDataSource() = default;

QString XDataSource::GetCurThreadId()
{
    return QString::number(reinterpret_cast<qint64>(QThread::currentThreadId()), 10);
}

void XDataSource::CreateSqlDatabaseByThread(const QString& file)
{
    const QString name = GetCurThreadId();
    if (connectionName_.isEmpty()) {
        connectionName_ = name;
        sqliteFile_ = file;
    }
    if (QSqlDatabase::contains(name))
        return;
    if (type_ == XDST_MYSQL) {
        X_LOG_DEBUG << "数据源类型：mysql";
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        RememberForThreadExit(name);
        OpenMySql(db);
    } else if (type_ == XDST_SQLITE) {
        X_LOG_DEBUG << "数据源类型：sqlite";
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        RememberForThreadExit(name);
        OpenSqlite(db, file);
    }
}

void XDataSource::OpenMySql(QSqlDatabase& db) const
{
    db.setHostName(hostName_);
    db.setPort(port_);
    db.setDatabaseName(databaseName_);
    db.setUserName(userName_);
    db.setPassword(password_);
    // An UPDATE counts the rows it matched, not only those whose values changed, as SQLite does:
    // a save that rewrites a row unchanged is not mistaken for one whose row is gone.
    db.setConnectOptions(QStringLiteral("CLIENT_FOUND_ROWS"));
    if (!db.open()) {
        X_LOG_INFO << "打开mysql失败" << db.lastError().text();
        return;
    }
    X_LOG_DEBUG << "成功打开数据库。";
    // The driver may announce utf8 (three bytes at most) to the server; the tables hold utf8mb4,
    // so emoji and the supplementary CJK characters of real names need the full set.
    QSqlQuery names(db);
    if (!names.exec(QStringLiteral("SET NAMES utf8mb4")))
        X_LOG_INFO << "utf8mb4 not set:" << names.lastError().text();
}

bool XDataSource::Reopen(QSqlDatabase& db, const QString& errorCode) const
{
    X_LOG_INFO << QStringLiteral("the database connection was lost (error %1); it is opened again").arg(errorCode);
    db.close();
    OpenMySql(db);
    return db.isOpen();
}

bool XDataSource::Exec(QSqlQuery& query, const QString& sql, bool forwardOnly)
{
    QSqlDatabase db = GetSqlDatabase();
    XThreadState& state = State();
    if (state.depth > 0) {
        if (GetIsEndedBySqlite(state))
            EndedByDatabase(*this, QSqlError());
        if (!state.held) {
            // A transaction that the database does not hold runs nothing more: each statement would
            // be stored on its own, the save then half stored.
            query = QSqlQuery(db);
            // (The statement is not quoted: it may hold secret values.)
            X_LOG_INFO << "a statement was not run: its transaction is no longer open";
            return false;
        }
    }
    for (int attempt = 0;; ++attempt) {
        query = QSqlQuery(db);
        query.setForwardOnly(forwardOnly);
        if (query.exec(sql)) {
            XTableChanges::NoteStatement(sql, type_ == XDST_MYSQL);
            return true;
        }
        if (type_ != XDST_MYSQL) {
            if (state.depth > 0 && GetIsEndedBySqlite(state))
                EndedByDatabase(*this, query.lastError());
            return false;
        }
        if (state.depth > 0 && query.lastError().nativeErrorCode() == QLatin1String("1213")) {
            // The server chose this transaction as a deadlock's victim and rolled all of it back:
            // what follows would run on its own, so the transaction fails as a whole.
            state.failed = true;
            X_LOG_INFO << "the database rolled the transaction back to end a deadlock; the transaction fails";
            return false;
        }
        if (!GetIsConnectionGone(db, query.lastError()))
            return false;
        if (state.depth > 0) {
            // The server has dropped the transaction with the connection: a reopened connection
            // would run the rest of it on its own, so the transaction fails as a whole instead.
            state.failed = true;
            X_LOG_INFO << QStringLiteral("the database connection was lost (error %1) inside a transaction; the "
                                         "transaction fails")
                              .arg(query.lastError().nativeErrorCode());
            return false;
        }
        if (attempt > 0)
            return false;
        if (!Reopen(db, query.lastError().nativeErrorCode())) {
            query = QSqlQuery();
            return false;
        }
    }
}

QString XDataSource::GetErrorText(const QSqlError& error) const
{
    // A statement that was not run because its transaction is no longer open carries no error of its
    // own: the transaction's reason stands for it.
    if (error.type() == QSqlError::NoError && State().depth > 0 && !State().held) {
        const QString reason = XTransactionOutcome::GetLastError();
        return reason.isEmpty() ? XLanguage::Tr(30004) : reason;
    }
    bool isNumber = false;
    const int code = error.nativeErrorCode().toInt(&isNumber);
    XLanguageContentType words = 0;
    if (isNumber && type_ == XDST_SQLITE) {
        // Extended result codes carry the primary code in their low byte.
        switch (code & 0xff) {
        case SQLITE_FULL:
            words = 30002;
            break;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_PERM:
            words = 30003;
            break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            words = 30010;
            break;
        default:
            break;
        }
    } else if (isNumber && type_ == XDST_MYSQL) {
        // Disk full, table full; read-only table, server running read-only.
        if (code == 1021 || code == 1114)
            words = 30002;
        else if (code == 1036 || code == 1290)
            words = 30003;
    }
    if (words)
        return XLanguage::Tr(words);
    const QString own = error.databaseText().trimmed();
    return XLanguage::Tr(30004) + QStringLiteral(": ") + (own.isEmpty() ? error.text() : own);
}

bool XDataSource::ExecTransactionStatement(const QString& sql)
{
    QSqlQuery query;
    if (Exec(query, sql))
        return true;
    X_LOG_INFO << sql + QStringLiteral(" failed:") << query.lastError().text();
    // A refused BEGIN or COMMIT has no statement of the caller's to report it: its saves tell it.
    if (sql != QLatin1String("ROLLBACK"))
        XTransactionOutcome::SetLastError(GetErrorText(query.lastError()));
    return false;
}

bool XDataSource::BeginTransaction()
{
    XThreadState& state = State();
    if (state.depth > 0) {
        ++state.depth;
        return true;
    }
    XTransactionOutcome::SetLastError(QString());
    // SQLite: IMMEDIATE takes the database's write lock now, so a transaction that reads first
    // cannot fail later when it starts to write.
    const bool locked = LockWrites();
    const bool begun = locked
        && ExecTransactionStatement(type_ == XDST_SQLITE ? QStringLiteral("BEGIN IMMEDIATE")
                                                         : QStringLiteral("START TRANSACTION"));
    // The level is open whatever the database answered: a transaction that it refused to begin is a
    // failed one, whose statements are not run and whose commit is false, so that a save that goes on
    // after a refused BEGIN stores nothing instead of each of its rows on its own. A write lock taken
    // is kept until the level ends, as for any transaction.
    state.depth = 1;
    state.failed = !begun;
    state.held = begun;
    state.handle = begun && type_ == XDST_SQLITE ? SqliteHandle(GetSqlDatabase()) : nullptr;
    return begun;
}

void XDataSource::EndTransaction(bool rollback)
{
    XThreadState& state = State();
    // A transaction that SQLite ended itself has nothing left to roll back.
    if (rollback && state.held && !GetIsEndedBySqlite(state))
        ExecTransactionStatement(QStringLiteral("ROLLBACK"));
    state.depth = 0;
    state.failed = false;
    state.held = false;
    state.handle = nullptr;
    UnlockWrites();
}

bool XDataSource::CommitTransaction()
{
    XThreadState& state = State();
    if (state.depth == 0)
        return false;
    if (state.depth > 1) {
        --state.depth;
        return !state.failed;
    }
    if (state.failed) {
        X_LOG_INFO << "transaction rolled back: a part of it failed";
        EndTransaction(true);
        return false;
    }
    if (!ExecTransactionStatement(QStringLiteral("COMMIT"))) {
        EndTransaction(true);
        return false;
    }
    EndTransaction(false);
    return true;
}

bool XDataSource::RollbackTransaction()
{
    XThreadState& state = State();
    if (state.depth == 0)
        return false;
    if (state.depth > 1) {
        state.failed = true;
        --state.depth;
        return true;
    }
    const bool ok = !state.held || GetIsEndedBySqlite(state) || ExecTransactionStatement(QStringLiteral("ROLLBACK"));
    state.held = false;
    EndTransaction(false);
    return ok;
}

int XDataSource::GetTransactionDepth()
{
    return State().depth;
}

bool XDataSource::GetIsTransactionFailed()
{
    return State().depth > 0 && State().failed;
}

bool XDataSource::LockWrites()
{
    if (type_ != XDST_SQLITE)
        return true;
    XThreadState& state = State();
    if (state.writeLocks > 0) {
        ++state.writeLocks;
        return true;
    }
    // A transaction that did not begin because the lock's wait ran out waits no more for its
    // statements: none of them runs.
    if (state.depth > 0 && !state.held)
        return false;
    if (!WriteMutex().tryLock(WRITE_LOCK_TIMEOUT_MS)) {
        X_LOG_INFO << "the database's write lock stayed taken for" << WRITE_LOCK_TIMEOUT_MS << "ms; the write is given up";
        return false;
    }
    state.writeLocks = 1;
    return true;
}

void XDataSource::UnlockWrites()
{
    XThreadState& state = State();
    if (state.writeLocks == 0)
        return;
    if (--state.writeLocks == 0)
        WriteMutex().unlock();
}

void XDataSource::OpenSqlite(QSqlDatabase& db, const QString& file) const
{
    // SQLite counts every allocation of every connection in process-wide statistics under one
    // mutex, which connections reading side by side on several threads then queue on (a statement
    // with a long IN list allocates per value). Nothing here reads those statistics. The setting
    // can only be made before SQLite's first use in the process; later it is refused and nothing
    // changes.
    static const int memoryStatistics = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    Q_UNUSED(memoryStatistics);
    db.setDatabaseName(file);
    // Several threads write the same file through their own connections: a writer waits for
    // another connection's lock instead of failing at once.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(SQLITE_BUSY_TIMEOUT_MS));
    X_LOG_DEBUG << "打开sqlite数据库:" << db.databaseName();
    if (!db.open()) {
        X_LOG_DEBUG << "打开sqlite失败";
        X_LOG_DEBUG << db.lastError().text();
        return;
    }
    X_LOG_DEBUG << "成功打开数据库。";
    QSqlQuery query(db);
    query.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    // Readers of one thread do not block the writer of another.
    query.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    // The stock and sales loads read tens of thousands of rows by id, in no order of the file: with
    // the file mapped, a connection reads its pages straight from the system's file cache, which
    // every per-thread connection shares, instead of copying each page through a read call. The
    // mapping is address space, not memory; the private page cache of each connection (grown only
    // as it is used) is kept moderate because the worker pool holds a connection per thread.
    query.exec(QStringLiteral("PRAGMA mmap_size = %1").arg(SQLITE_MMAP_SIZE));
    query.exec(QStringLiteral("PRAGMA cache_size = -%1").arg(SQLITE_CACHE_KIB));
}

QSqlDatabase XDataSource::GetSqlDatabase()
{
    const QString name = GetCurThreadId();
    if (!QSqlDatabase::contains(name)) {
        if (connectionName_.isEmpty())
            return QSqlDatabase();
        CreateSqlDatabaseByThread(sqliteFile_);
    }
    if (type_ != XDST_MYSQL)
        return QSqlDatabase::database(name, true);
    // A closed MySQL connection (its server was away) is opened with its session settings again,
    // not by Qt's bare open.
    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (!db.isOpen())
        OpenMySql(db);
    return db;
}

bool XDataSource::GetIsSharedByThreads() const
{
    if (type_ == XDST_MYSQL)
        return !connectionName_.isEmpty();
    const QString file = sqliteFile_.trimmed();
    return !connectionName_.isEmpty() && !file.isEmpty() && file != QLatin1String(":memory:")
        && !file.contains(QLatin1String("mode=memory"));
}

bool XDataSource::GetIsOpen() const
{
    const QString name = GetCurThreadId();
    return QSqlDatabase::contains(name) && QSqlDatabase::database(name, false).isOpen();
}

void XDataSource::RemoveSqlDatabaseByThread()
{
    const QString name = GetCurThreadId();
    if (!QSqlDatabase::contains(name))
        return;
    if (ThreadConnections().hasLocalData())
        ThreadConnections().localData()->names.removeAll(name);
    // Closing the connection ends its transaction; the thread's state goes with it.
    XThreadState& state = State();
    if (state.depth > 0)
        X_LOG_INFO << "the connection is removed inside a transaction; the transaction is rolled back";
    state.depth = 0;
    state.failed = false;
    state.held = false;
    state.handle = nullptr;
    state.ReleaseWriteLock();
    QSqlDatabase::removeDatabase(name);
}

} // namespace qav::core
