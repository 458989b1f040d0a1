// Shared pieces of the door/window list view tests: storing seed rows, a view's host (privileges
// and messages), triggers that make the database refuse a write, and screenshots.
#pragma once
#include "api_cpp/other/x_info.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include "x_test_database.h"
#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

namespace qav::test {

// Stores a new record through its service and deletes the object; the id, or empty on failure.
template <typename Service, typename Entity>
QString Store(Service& service, Entity* entity)
{
    qav::core::XInfo info;
    const bool ok = service.Save(entity, false, info);
    const QString id = ok ? entity->GetId() : QString();
    delete entity;
    return id;
}

// Stands in for the view dock: answers the privilege question, collects the messages and the
// commands the view sends.
struct XViewHost
{
    QStringList messages;
    QList<QVariantList> commands; // origin, type, "curEntityId"
    bool privileged = true;

    void Attach(qav::ui::view::XBaseView* view, const QString& enterpriseId)
    {
        view->SetEnterpriseId(enterpriseId);
        QObject::connect(view, &qav::ui::view::XBaseView::SendGetIsPrivileges, view,
                         [this](const QList<qav::core::XPT_TYPE>&, bool& result) { result = privileged; });
        QObject::connect(view, &qav::ui::view::XBaseView::SendCommandMsg, view,
                         [this](qav::core::XInfo& info) { messages << info.GetInfo(); });
        QObject::connect(view, &qav::ui::view::XBaseView::SendCommand, view,
                         [this](int origin, int type, const QMap<QString, QVariant>& params) {
                             commands.append({origin, type, params.value(QStringLiteral("curEntityId"))});
                         });
    }
    QString All() const { return messages.join(QLatin1Char(';')); }
};

// Makes the database refuse a write of `table` (event "INSERT" or "UPDATE") when `when` holds,
// with the message "refused"; DropRefusal takes it away.
inline bool Refuse(const XTestDatabase& db, const QString& table, const QString& event, const QString& when)
{
    const QString name = QStringLiteral("refuse_") + table;
    return db.Exec(db.GetIsMySql()
                       ? QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW IF %4 THEN SIGNAL "
                                        "SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF")
                             .arg(name, event, table, when)
                       : QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 WHEN %4 BEGIN SELECT RAISE(ABORT, "
                                        "'refused'); END")
                             .arg(name, event, table, when));
}

inline bool DropRefusal(const XTestDatabase& db, const QString& table)
{
    return db.Exec(QStringLiteral("DROP TRIGGER refuse_") + table);
}

// Shows the widget at a readable size, lets it paint and keeps its picture beside the test program.
inline QString Screenshot(QWidget* widget, const QString& name)
{
    widget->resize(1100, 600);
    widget->show();
    // Cells replaced by the last refill go at the next turn of the event loop; a picture taken
    // before that would show them under the new ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/") + name;
    widget->grab().save(path);
    return path;
}

} // namespace qav::test
