// Base of the docks of the main window.
#include "ui/dockwidget/x_base_dockwidget.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "ui/dockwidget/x_dock_main_widget.h"
#include "x_application.h"
#include <QEvent>

namespace qav::ui::dockwidget {

XBaseDockwidget::XBaseDockwidget(QWidget* parent) : QDockWidget(parent)
{
    uiConfigService = &qav::service::ui::XUiConfigService::GetService();
    qRegisterMetaType<QList<qav::core::XTreeRefreshType>>("QList<qav::core::XTreeRefreshType>");
    // The number types of the docks' signals, by the names the signals declare them with, so that
    // queued connections and signal recorders can carry them.
    qRegisterMetaType<qav::core::XCommandOrigin>("qav::core::XCommandOrigin");
    qRegisterMetaType<qav::core::XCommandType>("qav::core::XCommandType");
    qRegisterMetaType<qav::core::XHelpType>("qav::core::XHelpType");
    qRegisterMetaType<qav::core::XTreeRefreshType>("qav::core::XTreeRefreshType");
    setFocusPolicy(Qt::StrongFocus);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::AllDockWidgetAreas);
    mainWidget = new qav::ui::custom::XDockMainWidget(this);
    setWidget(mainWidget);
    refreshStamp_ = QDateTime::currentDateTime();
}

XBaseDockwidget::~XBaseDockwidget() = default;

bool XBaseDockwidget::IsRefreshDue(int seconds)
{
    const QDateTime now = QDateTime::currentDateTime();
    if (refreshStamp_.secsTo(now) < seconds)
        return false;
    refreshStamp_ = now;
    return true;
}

bool XBaseDockwidget::PropertyChanged(const QVector<QString>& entityIds, const QString& propertyName,
                                      const QVariant& value, qav::core::XInfo& info)
{
    return PropertyChanged(entityIds, QVector<QString>(entityIds.size(), propertyName),
                           QVector<QVariant>(entityIds.size(), value), info);
}

bool XBaseDockwidget::PropertyChanged(const QString& entityId, const QString& propertyName, const QVariant& value,
                                      qav::core::XInfo& info)
{
    return PropertyChanged(QVector<QString>{entityId}, QVector<QString>{propertyName}, QVector<QVariant>{value}, info);
}

bool XBaseDockwidget::PropertyChanged(const QVector<QString>&, const QVector<QString>&, const QVector<QVariant>&,
                                      qav::core::XInfo&)
{
    X_LOG_DEBUG << metaObject()->className() << "未实现属性修改方法，并且被调用了";
    return false;
}

void XBaseDockwidget::PropertySelectedEntity(const QString&)
{
    X_LOG_DEBUG << metaObject()->className() << "未实现实体选中方法，并且被调用了";
}

void XBaseDockwidget::Refresh()
{
}

void XBaseDockwidget::OnTrigerMenu(QAction* pAction)
{
    emit SendTrigerMenu(pAction);
}

void XBaseDockwidget::OnGetIsPrivileges(const QList<qav::core::XPT_TYPE>& privilegesTypeList, bool& out)
{
    qav::entity::basics::XUsersEntity* users = qav::X_APPLICATION.users;
    out = users && !privilegesTypeList.isEmpty() && users->GetIsPrivilegesOneByPrivileges(privilegesTypeList);
}

bool XBaseDockwidget::event(QEvent* e)
{
    if (e->type() == QEvent::Enter)
        emit SendSetHelpType(helpType_);
    else if (e->type() == QEvent::Close)
        emit SendHide();
    return QDockWidget::event(e);
}

} // namespace qav::ui::dockwidget
