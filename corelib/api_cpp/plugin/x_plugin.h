// Interface of the plug-in libraries: commands, ribbon entries, privileges, option pages and views.
#pragma once
#include "api_cpp/other/x_command_type.h"
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_plugin_command_type.h"
#include "api_cpp/other/x_privileges.h"
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

namespace qav::ui::view {
class XBaseView;
}
namespace qav::ui::dialog {
class XOptionBaseView;
}

namespace qav::plugin {

// Root object of a plug-in library ("qav.plugin"). The application gives each plug-in a block of
// command and privilege numbers, then asks it for menus, privileges, option pages and views.
class QAV_CORE_API XPlugin : public QObject
{
    Q_OBJECT
public:
    // First number of the plug-ins' blocks and the size of one block.
    static constexpr int PLUGIN_TYPE_BEGIN = 10000000;
    static constexpr int PLUGIN_TYPE_BLOCK_SIZE = 10000;

    explicit XPlugin(QObject* parent = nullptr);
    ~XPlugin() override;

    const QString& GetName() const { return name_; }
    const QString& GetCode() const { return code_; }
    int GetCommandTypeBegin() const { return commandTypeBegin_; }
    void SetCommandTypeBegin(int begin) { commandTypeBegin_ = begin; }
    int GetPrivilegesTypeBegin() const { return privilegesTypeBegin_; }
    void SetPrivilegesTypeBegin(int begin) { privilegesTypeBegin_ = begin; }
    const QList<qav::core::XPluginCommandType>& GetPluginMainMenuList() const { return pluginMainMenuList_; }
    const QString& GetEnterpriseId() const { return enterpriseId_; }
    void SetEnterpriseId(const QString& id) { enterpriseId_ = id; }
    const QString& GetUsersId() const { return usersId_; }
    void SetUsersId(const QString& id) { usersId_ = id; }

    qav::core::XPluginCommandType GetPluginMainMenu(qav::core::XCommandType type) const;

    static XPlugin* GetPluginByCommandType(QList<XPlugin*>& plugins, int size, int commandType);
    static XPlugin* GetPluginByPrivilegesType(QList<XPlugin*>& plugins, int size, int privilegesType);

public slots:
    virtual void Init();
    virtual void GetPluginPrivilegesList(QList<qav::core::XPrivileges>& list);
    virtual void GetPrivilegesAndCommandTypeMap(QMap<qav::core::XPT_TYPE, QList<qav::core::XCommandType>>& map);
    // The caller owns the returned pages.
    virtual QList<qav::ui::dialog::XOptionBaseView*> GetOptionViewList();
    // The returned view (or null) is handed over to the caller.
    virtual qav::ui::view::XBaseView* Begin(const QString& name, const QMap<QString, QVariant>& params,
                                            qav::core::XInfo& info);
    virtual qav::ui::view::XBaseView* Begin(int commandType, const QMap<QString, QVariant>& params,
                                            qav::core::XInfo& info);

signals:
    void SendPluginMainMenuShowLabel(const qav::core::XPluginCommandType& menu, const QString& label);
    void SendIsPrivileges(qav::core::XPT_TYPE privilegesType, bool& isPriviletes);
    void SendProgress(int iStep);
    void SendCommandMsg(qav::core::XInfo& info);
    void SendThreadFinished(const QMap<QString, QVariant>& params);

protected:
    QString name_;
    QString code_;
    int commandTypeBegin_ = 0;
    int privilegesTypeBegin_ = 0;
    QList<qav::core::XPluginCommandType> pluginMainMenuList_;
    QString enterpriseId_;
    QString usersId_;
};

} // namespace qav::plugin

#define XPlugin_iid "qav.plugin"
Q_DECLARE_INTERFACE(qav::plugin::XPlugin, XPlugin_iid)
