// Base of the docks of the main window.
#pragma once
#include "api_cpp/other/x_command_origin.h"
#include "api_cpp/other/x_command_type.h"
#include "api_cpp/other/x_help_type.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_privileges_type.h"
#include "api_cpp/other/x_tree_refresh_type.h"
#include <QDateTime>
#include <QDockWidget>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>

class QAction;

namespace qav::core {
class XBaseEntity;
}
namespace qav::service::ui {
class XUiConfigService;
}
namespace qav::ui::custom {
class XDockMainWidget;
}

namespace qav::ui::dockwidget {

// Gives every dock its content widget, the settings service, a help type announced when the mouse
// enters, the common signals through which docks and views reach the main window, the answer to
// the views' privilege question, a refresh throttle and the property-edit entry points.
class XBaseDockwidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit XBaseDockwidget(QWidget* parent);
    ~XBaseDockwidget() override;

    void SetHelpType(qav::core::XHelpType helpType) { helpType_ = helpType; }
    qav::core::XHelpType GetHelpType() const { return helpType_; }
    // True (and restamped) when at least `seconds` whole seconds passed since the last allowed refresh.
    bool IsRefreshDue(int seconds);
    // One edit for several entities, or for one; both end in the virtual PropertyChanged.
    bool PropertyChanged(const QVector<QString>& entityIds, const QString& propertyName, const QVariant& value,
                         qav::core::XInfo& info);
    bool PropertyChanged(const QString& entityId, const QString& propertyName, const QVariant& value,
                         qav::core::XInfo& info);

    virtual bool PropertyChanged(const QVector<QString>& entityIds, const QVector<QString>& propertyNames,
                                 const QVector<QVariant>& values, qav::core::XInfo& info);
    virtual void PropertySelectedEntity(const QString& entityId);
    virtual void Refresh();

    qav::ui::custom::XDockMainWidget* GetMainWidget() const { return mainWidget; }

signals:
    void SendCommand(qav::core::XCommandOrigin command_origin, qav::core::XCommandType command_type,
                     const QMap<QString, QVariant>& params);
    void SendCommandMsg(qav::core::XInfo& info);
    void SendCommandInfo(const QString& info);
    void SendTreeRefresh(qav::core::XTreeRefreshType treeRefreshType);
    void OnPropertyRefreshAllEntity(const QList<qav::core::XBaseEntity*>& entityList);
    void SendPropertyRefreshEntity(qav::core::XBaseEntity* entity);
    void SendPropertyRefreshEntity(const QVector<qav::core::XBaseEntity*>& entity);
    void OnStatusInfo(const QString& strInfo);
    void SendProgress(const QString& taskId, const QString& title, int iStep);
    void SendHide();
    void SendSetHelpType(qav::core::XHelpType helpType);
    void SendTrigerMenu(QAction* pAction);

protected slots:
    void OnTrigerMenu(QAction* pAction);
    void OnGetIsPrivileges(const QList<qav::core::XPT_TYPE>& privilegesTypeList, bool& out);

protected:
    bool event(QEvent* e) override;

    qav::ui::custom::XDockMainWidget* mainWidget = nullptr;
    qav::service::ui::XUiConfigService* uiConfigService = nullptr;

private:
    qav::core::XHelpType helpType_ = 1;
    QDateTime refreshStamp_;
};

} // namespace qav::ui::dockwidget
