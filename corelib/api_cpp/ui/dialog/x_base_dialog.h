// Base class of the system's dialogs.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_help_type.h"
#include "api_cpp/other/x_info.h"
#include <QDialog>

namespace qav::service::ui {
class XSystemLogService;
class XUsersLogService;
class XUiConfigService;
} // namespace qav::service::ui

namespace qav::ui::dialog {

// Gives every dialog the program icon, a title bar with only a close button, the log and settings
// services, a help topic announced whenever it is shown, and the signals to its opener.
class QAV_CORE_API XBaseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit XBaseDialog(QWidget* parent = nullptr);
    ~XBaseDialog() override;

    void SetHelpType(qav::core::XHelpType type) { helpType = type; }
    qav::core::XHelpType GetHelpType() const { return helpType; }

signals:
    void SendCommandInfo(qav::core::XInfo& info);
    void SendHelpType(qav::core::XHelpType type);
    void SendChanged();

protected:
    void showEvent(QShowEvent* event) override;

    // Borrowed process-wide singletons.
    qav::service::ui::XSystemLogService* systemLogService;
    qav::service::ui::XUsersLogService* usersLogService;
    qav::service::ui::XUiConfigService* uiConfigService;
    qav::core::XHelpType helpType = 1;
};

} // namespace qav::ui::dialog
