// Settings of the local database and the per-thread Qt SQL connections to it.
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_log.h"
#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QThreadStorage>

namespace qav::core {

const int XDataSource::SQLITE_BUSY_TIMEOUT_MS = 5000;

namespace {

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
    if (db.open())
        X_LOG_DEBUG << "成功打开数据库。";
    else
        X_LOG_INFO << "打开mysql失败" << db.lastError().text();
}

void XDataSource::OpenSqlite(QSqlDatabase& db, const QString& file) const
{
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
}

QSqlDatabase XDataSource::GetSqlDatabase()
{
    const QString name = GetCurThreadId();
    if (!QSqlDatabase::contains(name)) {
        if (connectionName_.isEmpty())
            return QSqlDatabase();
        CreateSqlDatabaseByThread(sqliteFile_);
    }
    return QSqlDatabase::database(name, true);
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
    QSqlDatabase::removeDatabase(name);
}

} // namespace qav::core
