// Test fixture: a fresh SQLite or MariaDB database with the tables of registered entity types.
#pragma once
#include "api_cpp/other/x_data_source.h"
#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace qav::test {

class XTestCloudServer;
class XTestNetwork;

// Opens a database of its own for one test executable, creates the tables of the given entity
// classes (registered with X_REGISTER_ENTITY) from their properties, and makes it the data source
// of every repository (local mode). SQLite lives in a temporary folder; on MariaDB the database
// is named after the test server's database plus `name`, so executables running in parallel do
// not share tables. Reset() empties the tables again; the destructor closes everything.
class XTestDatabase
{
public:
    XTestDatabase();
    ~XTestDatabase();
    XTestDatabase(const XTestDatabase&) = delete;
    XTestDatabase& operator=(const XTestDatabase&) = delete;

    // false with `why` set when the database could not be opened or the schema not created.
    bool Open(qav::core::XDataSourceType type, const QString& name, const QStringList& classNames, QString* why);
    // Network mode instead: starts the stand-in cloud service on loopback, creates the tables in its
    // SQLite file and points every repository at it through a client (NETWORK_OR_DATA_SOURCE true).
    // Scalar and Exec then read and write the stand-in's file directly.
    bool OpenRemote(const QString& name, const QStringList& classNames, QString* why);
    // Drops and recreates the tables; false with `why` on failure.
    bool Reset(QString* why);
    void Close();

    // The folder of the SQLite file (a temporary one of its own by default); set before Open, for
    // a database on a file system of the test's choice (a small tmpfs that fills up).
    void SetSqliteFolder(const QString& folder) { sqliteFolder_ = folder; }
    QString GetSqlitePath() const { return sqlitePath_; }
    qav::core::XDataSource* GetDataSource() const { return source_.get(); }
    bool GetIsMySql() const { return !server_ && type_ == qav::core::XDST_MYSQL; }
    bool GetIsRemote() const { return server_ != nullptr; }
    XTestCloudServer* GetServer() const { return server_.get(); }
    // The first column of the first row of a raw statement on the calling thread's connection;
    // an invalid value when it failed.
    QVariant Scalar(const QString& sql) const;
    bool Exec(const QString& sql, QString* why = nullptr) const;
    // Creates the tables of the given classes where the rows live (the stand-in's file in network mode).
    bool CreateSchema(const QStringList& classNames, QString* why = nullptr) const;

private:
    bool SetClasses(const QStringList& classNames, QString* why);
    // The connection that Scalar, Exec and Reset use.
    QSqlDatabase GetDatabase() const;

    qav::core::XDataSourceType type_ = qav::core::XDST_SQLITE;
    QStringList classNames_;
    QStringList tables_;
    QTemporaryDir dir_;
    QString sqliteFolder_;
    QString sqlitePath_;
    std::unique_ptr<qav::core::XDataSource> source_;
    std::unique_ptr<XTestCloudServer> server_;
    std::unique_ptr<XTestNetwork> network_;
    QString remoteConnection_;
};

// Counts the SQL statements that repositories log while it lives (reads, writes and hand-written
// queries): the persistence layer logs each statement once at debug level before running it.
class XStatementCounter
{
public:
    XStatementCounter();
    ~XStatementCounter();
    XStatementCounter(const XStatementCounter&) = delete;
    XStatementCounter& operator=(const XStatementCounter&) = delete;

    int GetCount() const;
    // The statements logged so far, in order.
    QStringList GetStatements() const;
    // Every debug line logged so far (statements and other debug output).
    QStringList GetMessages() const;
    // Every line logged so far at any level (debug, information, warning, critical).
    QStringList GetLogLines() const;
    void Reset();
};

} // namespace qav::test
