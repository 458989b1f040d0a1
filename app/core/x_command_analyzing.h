// The command dispatcher of the main window.
#pragma once
#include "api_cpp/other/x_command_origin.h"
#include "api_cpp/other/x_command_type.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_tree_refresh_type.h"
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

namespace qav::ui {
class XMainWindow;
}

namespace qav::core {

// Runs every command of the ribbon, the docks and the views: privilege check, then the command's
// view, dialog or action. This form runs the system commands of the main window and the view dock,
// the welcome and test views and the plug-ins' commands; the views of the other subsystems are
// added by their own work.
class XCommandAnalyzing : public QObject
{
    Q_OBJECT
public:
    explicit XCommandAnalyzing(qav::ui::XMainWindow* mainWindow);
    ~XCommandAnalyzing() override;

    // Runs one command; what the user should read comes back in `info`.
    void Begin(XCommandOrigin origin, XCommandType type, const QMap<QString, QVariant>& params, XInfo& info);

signals:
    void SendAddJy();
    void SendInitProgress(const QString& taskId, const QString& title, int step);
    void SendTreeRefresh(qav::core::XTreeRefreshType treeRefreshType);

private:
    bool GetIsPrivileges(XCommandType type) const;
    // System commands: true when `type` is one of them (and it ran).
    bool BeginSystem(XCommandType type, const QMap<QString, QVariant>& params, XInfo& info);
    void OpenWelcomeView(XInfo& info);
    void OpenTestView(XInfo& info);
    void BeginPlugin(XCommandType type, const QMap<QString, QVariant>& params, XInfo& info);

    qav::ui::XMainWindow* mainWindow;
};

} // namespace qav::core
