// Test fixture: a fresh SQLite or MariaDB database with the tables of registered entity types.
#include "x_test_database.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/repository/x_schema_builder.h"
#include "x_test_cloud_server.h"
#include "x_test_network.h"
#include "x_test_support.h"
#include <QDir>
#include <QLoggingCategory>
#include <QMutex>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace qav::test {

using namespace qav::core;

// Prepares a test's storage in one of two modes and points the repositories' global pointers at
// it: a local data source, or a client talking to a cloud server whose SQLite file is also opened
// directly. Either way of opening closes the previous state, resolves class names to tables,
// connects, publishes the globals and ends by rebuilding the tables. Raw SQL and schema work go
// through one connection choice that depends on whether a server exists. The second half captures
// log messages in one process-wide, mutex-guarded state that every statement counter shares.
XTestDatabase::XTestDatabase() = default;

XTestDatabase::~XTestDatabase()
{
    Close();
}

// Creates a throwaway entity per class only to ask for its table name. It stops at the first
// unregistered class, and both ways of opening call it before they connect to anything.
bool XTestDatabase::SetClasses(const QStringList& classNames, QString* why)
{
    classNames_ = classNames;
    tables_.clear();
    for (const QString& className : classNames) {
        std::unique_ptr<XBaseEntity> entity = XEntityRegistry::Create(className);
        if (!entity) {
            if (why)
                *why = QStringLiteral("entity class not registered: ") + className;
            return false;
        }
        tables_.append(entity->GetTableName());
    }
    return true;
}

QSqlDatabase XTestDatabase::GetDatabase() const
{
    // The server decides the mode: with one, the named connection to its file is used, otherwise
    // the data source. One of the two must exist, so a successful open has to come first.
    return server_ ? QSqlDatabase::database(remoteConnection_) : source_->GetSqlDatabase();
}

bool XTestDatabase::OpenRemote(const QString& name, const QStringList& classNames, QString* why)
{
    Close();
    type_ = XDST_SQLITE; // the stand-in keeps its rows in SQLite
    if (!SetClasses(classNames, why))
        return false;
    if (!dir_.isValid()) {
        if (why)
            *why = QStringLiteral("no temporary folder");
        return false;
    }
    server_ = std::make_unique<XTestCloudServer>();
    if (!server_->Start(dir_.filePath(name + QStringLiteral("-cloud")), false, why)) {
        // Neither the direct connection nor the client exists yet, so dropping the server is all
        // the cleanup needed here.
        server_.reset();
        return false;
    }
    remoteConnection_ = QStringLiteral("test_database_remote_") + name;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), remoteConnection_);
        db.setDatabaseName(server_->GetDatabasePath());
        // A lock held by another connection to the same file is waited for up to 10,000 ms instead
        // of failing the statement at once.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        if (!db.open()) {
            if (why)
                *why = db.lastError().text();
            Close();
            return false;
        }
    }
    network_ = std::make_unique<XTestNetwork>(server_->GetRootUrl());
    network_->Init();
    if (!network_->GetIsTestLink()) {
        if (why)
            *why = QStringLiteral("the stand-in service did not answer the line test");
        Close();
        return false;
    }
    // The globals change only after the link test passed. They are plain pointers; this object
    // keeps ownership, so Close has to clear them before the client is destroyed.
    XObjectRepository::X_DATA_SOURCE = nullptr;
    XObjectRepository::X_NETWORK = network_.get();
    XObjectRepository::NETWORK_OR_DATA_SOURCE = true;
    return Reset(why);
}

bool XTestDatabase::Open(XDataSourceType type, const QString& name, const QStringList& classNames, QString* why)
{
    Close();
    type_ = type;
    if (!SetClasses(classNames, why))
        return false;
    XObjectRepository::NETWORK_OR_DATA_SOURCE = false;
    if (type == XDST_MYSQL) {
        XMariaDbParams params;
        if (!GetMariaDbParams(params, why))
            return false;
        // With the server's database "base" and the name "orders" this gives "base_orders".
        const QString database = params.database + QLatin1Char('_') + name;
        const QString admin = QStringLiteral("test_database_admin_") + name;
        {
            // The query and the handle live in this inner block because Qt wants no user of a
            // connection left when removeDatabase is called on it below.
            QSqlDatabase db = OpenMariaDb(admin);
            QSqlQuery create(db);
            if (!db.isOpen()
                || !create.exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS ") + database
                                + QStringLiteral(" CHARACTER SET utf8mb4 COLLATE utf8mb4_bin"))) {
                if (why)
                    *why = db.lastError().text() + QLatin1Char(' ') + create.lastError().text();
                return false;
            }
        }
        QSqlDatabase::removeDatabase(admin);
        source_ = std::make_unique<XDataSource>(XDST_MYSQL, params.host, params.user, params.password, database,
                                                params.port);
        source_->CreateSqlDatabaseByThread(QString());
    } else {
        if (!dir_.isValid()) {
            if (why)
                *why = QStringLiteral("no temporary folder");
            return false;
        }
        source_ = std::make_unique<XDataSource>(XDST_SQLITE, QString(), QString(), QString(), QString(), 0);
        // The temporary folder must be valid even when a folder was set by the caller. The name
        // "orders" becomes "orders.db" in whichever folder applies.
        sqlitePath_ = QDir(sqliteFolder_.isEmpty() ? dir_.path() : sqliteFolder_).filePath(name + QStringLiteral(".db"));
        source_->CreateSqlDatabaseByThread(sqlitePath_);
    }
    if (!source_->GetIsOpen()) {
        if (why)
            *why = QStringLiteral("the test database did not open");
        return false;
    }
    XObjectRepository::X_DATA_SOURCE = source_.get();
    return Reset(why);
}

bool XTestDatabase::Reset(QString* why)
{
    // Tables are dropped, not emptied, so the schema is built anew from the entity classes. IF
    // EXISTS lets the first call pass on a database that has none of them.
    for (const QString& table : tables_) {
        if (!Exec(QStringLiteral("DROP TABLE IF EXISTS ") + table, why))
            return false;
    }
    XInfo info;
    if (!XSchemaBuilder::CreateSchema(GetDatabase(), type_, info, classNames_)) {
        if (why)
            *why = info.GetInfo();
        return false;
    }
    return true;
}

void XTestDatabase::Close()
{
    if (server_) {
        // Globals are cleared only while they still point at this object's client, so closing one
        // fixture leaves another's registration alone.
        if (XObjectRepository::X_NETWORK == network_.get()) {
            XObjectRepository::X_NETWORK = nullptr;
            XObjectRepository::NETWORK_OR_DATA_SOURCE = false;
        }
        network_.reset();
        // Passing false fetches the connection without opening it. The temporary handle is gone by
        // the end of the statement, before removeDatabase runs.
        QSqlDatabase::database(remoteConnection_, false).close();
        QSqlDatabase::removeDatabase(remoteConnection_);
        server_.reset();
    }
    if (!source_)
        return;
    if (XObjectRepository::X_DATA_SOURCE == source_.get())
        XObjectRepository::X_DATA_SOURCE = nullptr;
    source_->RemoveSqlDatabaseByThread();
    source_.reset();
}

// A failed statement and one that returns no row both give an invalid QVariant, so a caller cannot
// tell them apart.
QVariant XTestDatabase::Scalar(const QString& sql) const
{
    QSqlQuery query(GetDatabase());
    if (!query.exec(sql) || !query.next())
        return QVariant();
    return query.value(0);
}

bool XTestDatabase::Exec(const QString& sql, QString* why) const
{
    QSqlQuery query(GetDatabase());
    if (query.exec(sql))
        return true;
    if (why)
        *why = query.lastError().text();
    return false;
}

// Unlike Reset, this drops nothing and does not remember the classes, so a later Reset leaves
// these extra tables as they are.
bool XTestDatabase::CreateSchema(const QStringList& classNames, QString* why) const
{
    XInfo info;
    if (XSchemaBuilder::CreateSchema(GetDatabase(), type_, info, classNames))
        return true;
    if (why)
        *why = info.GetInfo();
    return false;
}

// ---------------------------------------------------------------- statement counter

namespace {

struct XCounterState
{
    QMutex mutex;
    QStringList statements;
    QStringList messages;
    QStringList lines; // every level
    QtMessageHandler previous = nullptr;
    int active = 0;
};

XCounterState& CounterState()
{
    static XCounterState state;
    return state;
}

QLoggingCategory::CategoryFilter previousFilter = nullptr;

// The test environment turns debug output off; the counter needs the repositories' debug lines.
void DebugOnFilter(QLoggingCategory* category)
{
    // The earlier filter runs first so that its settings hold for other categories; the "default"
    // category, which plain qDebug() uses, is then switched on over its verdict.
    if (previousFilter)
        previousFilter(category);
    if (qstrcmp(category->categoryName(), "default") == 0)
        category->setEnabled(QtDebugMsg, true);
}

// Debug messages end here and are not passed on; other levels go to the earlier handler, after the
// lock is released.
void CountingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    XCounterState& state = CounterState();
    // Matching is case-sensitive and on whole words: "UPDATE t" counts, "updated" does not. A
    // message counts once, even "INSERT INTO a SELECT b".
    static const QRegularExpression statement(QStringLiteral("\\b(SELECT|INSERT INTO|UPDATE|DELETE)\\b"));
    {
        QMutexLocker locker(&state.mutex);
        state.lines.append(message);
    }
    if (type == QtDebugMsg) {
        QMutexLocker locker(&state.mutex);
        state.messages.append(message);
        if (message.contains(statement))
            state.statements.append(message);
        return;
    }
    if (state.previous)
        state.previous(type, context, message);
}

} // namespace

XStatementCounter::XStatementCounter()
{
    XCounterState& state = CounterState();
    QMutexLocker locker(&state.mutex);
    state.statements.clear();
    state.messages.clear();
    state.lines.clear();
    // Only the first living counter installs the hooks. With two, active goes 0, 1, 2 and back; a
    // second install would record CountingHandler as its own predecessor and make it call itself.
    // The lists are cleared for each new counter, including what an outer one gathered.
    if (state.active++ == 0) {
        state.previous = qInstallMessageHandler(CountingHandler);
        previousFilter = QLoggingCategory::installFilter(DebugOnFilter);
    }
}

XStatementCounter::~XStatementCounter()
{
    XCounterState& state = CounterState();
    QMutexLocker locker(&state.mutex);
    // The earlier handler and filter return only when the last counter goes.
    if (--state.active == 0) {
        qInstallMessageHandler(state.previous);
        QLoggingCategory::installFilter(previousFilter);
    }
}

int XStatementCounter::GetCount() const
{
    XCounterState& state = CounterState();
    QMutexLocker locker(&state.mutex);
    return state.statements.size();
}

QStringList XStatementCounter::GetStatements() const
{
    XCounterState& state = CounterState();
    QMutexLocker locker(&state.mutex);
    // The copy is made before the locker is destroyed, so logging on other threads cannot change
    // the list meanwhile.
    return state.statements;
}

QStringList XStatementCounter::GetMessages() const
{
    XCounterState& state = CounterState();
    QMutexLocker locker(&state.mutex);
    return state.messages;
}

QStringList XStatementCounter::GetLogLines() const
{
    XCounterState& state = CounterState();
    QMutexLocker locker(&state.mutex);
    return state.lines;
}

// Clears the shared lists for all living counters; the hooks stay installed.
void XStatementCounter::Reset()
{
    XCounterState& state = CounterState();
    QMutexLocker locker(&state.mutex);
    state.statements.clear();
    state.messages.clear();
    state.lines.clear();
}

} // namespace qav::test
