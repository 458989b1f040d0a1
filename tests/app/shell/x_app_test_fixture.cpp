// Shared set-up of the program's in-process tests: a data root, window settings and the global
// application object of their own.
#include "x_app_test_fixture.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "x_application.h"
#include "x_log_message_handler.h"
#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QSqlQuery>

namespace qav::test {

XAppTestRoot::XAppTestRoot()
{
    qav::core::XDataRoot::SetPath(dir_.path());
    // QSettings keeps this path for the whole process and applies it only to settings objects
    // created afterwards, so it is set before a test builds anything that reads them.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.filePath(QStringLiteral("settings")));
    qav::X_APPLICATION.Reset();
}

XAppTestRoot::~XAppTestRoot()
{
    // Runs while dir_ still exists, since the member is destroyed after this body; without a data
    // source the write-back is skipped.
    if (qav::core::XObjectRepository::X_DATA_SOURCE)
        qav::service::ui::XUiConfigService::GetService().SaveAndClearData();
    qav::X_APPLICATION.Reset();
    qav::core::XDataRoot::SetPath(QString());
}

bool XAppTestRoot::Start()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Each step runs only if the one before it returned true.
    return qav::X_APPLICATION.Init(app) && qav::X_APPLICATION.VeriUsers() && qav::X_APPLICATION.InitData();
}

int XAppTestRoot::Count(const QString& table, const QString& where)
{
    QSqlQuery query(qav::core::XObjectRepository::X_DATA_SOURCE->GetSqlDatabase());
    // Both arguments go into the SQL as they are, so `where` is a bare condition without the
    // keyword. The data source must be set.
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + table
        + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    // -1 marks a failed query, distinct from 0 for no matching rows.
    if (!query.exec(sql) || !query.next())
        return -1;
    return query.value(0).toInt();
}

QStringList XAppTestRoot::ReadLog()
{
    QFile file(qav::GetLogFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    // "a\r\nb\r\n" splits into "a", "b" and "", and the last is dropped; blank lines further up
    // stay.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace qav::test
