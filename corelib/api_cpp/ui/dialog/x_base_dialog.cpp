// Base class of the system's dialogs.
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include "api_cpp/service/ui/x_system_log_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include <QIcon>

namespace qav::ui::dialog {

XBaseDialog::XBaseDialog(QWidget* parent)
    : QDialog(parent)
    , systemLogService(&qav::service::ui::XSystemLogService::GetService())
    , usersLogService(&qav::service::ui::XUsersLogService::GetService())
    , uiConfigService(&qav::service::ui::XUiConfigService::GetService())
{
    // The signal's argument type by name, for queued connections and recorders of the signal.
    static const int helpTypeId = qRegisterMetaType<qav::core::XHelpType>("qav::core::XHelpType");
    Q_UNUSED(helpTypeId)
    setWindowIcon(QIcon(QStringLiteral(":/img/smallLogo_512.png")));
    // A window of its own (the dialog type kept): without Qt::Dialog a dialog with a parent became
    // a child widget drawn inside its parent, clipped there and without a title.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
}

XBaseDialog::~XBaseDialog() = default;

void XBaseDialog::showEvent(QShowEvent* event)
{
    emit SendHelpType(helpType);
    QDialog::showEvent(event);
}

} // namespace qav::ui::dialog
