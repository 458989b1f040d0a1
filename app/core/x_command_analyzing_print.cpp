// The dispatcher's print previews: margins from the settings, page set-up, the paint handler and
// the report commands.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/dialog/x_print_preview_dialog.h"
#include "api_cpp/ui/print/x_base_print.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "core/x_command_analyzing.h"
#include "ui/print/x_accounts_receivable_analysis_print.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "ui/print/x_project_cost_analysis_print.h"
#include "ui/print/x_template_print.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include <QPainter>
#include <QPrinter>

namespace qav::core {

namespace {
// A list parameter of entity pointers, whether sent as a typed list or as a variant list.
template <typename T> QList<T*> EntityList(const QVariant& value)
{
    if (value.canConvert<QList<T*>>() && value.userType() == qMetaTypeId<QList<T*>>())
        return value.value<QList<T*>>();
    QList<T*> list;
    for (const QVariant& item : value.toList())
        if (T* entity = qobject_cast<T*>(item.value<QObject*>()))
            list << entity;
    return list;
}
} // namespace

QMarginsF XCommandAnalyzing::GetPrintMargins(int base)
{
    qav::service::ui::XUiConfigService& config = qav::service::ui::XUiConfigService::GetService();
    return QMarginsF(config.GetIntVal(base + 1), config.GetIntVal(base), config.GetIntVal(base + 2),
                     config.GetIntVal(base + 3));
}

void XCommandAnalyzing::PaintPages(qav::core::XBasePrint& form, QPrinter* printer)
{
    printer->setResolution(600);
    QPainter painter(printer);
    form.InitPageParam(printer);
    int from = printer->fromPage();
    int to = printer->toPage();
    if (from == 0) {
        from = 1;
        to = form.GetSumPage();
    }
    // A range typed in the dialog may reach past the form's last page: only existing pages are drawn.
    from = qMax(from, 1);
    to = qMin(to, form.GetSumPage());
    for (int page = from; page <= to; ++page) {
        form.Draw(printer, painter, page);
        if (page < to)
            printer->newPage();
    }
    painter.end();
}

bool XCommandAnalyzing::RunPrint(XCommand& command, qav::core::XBasePrint& form, int marginBase, int orientation,
                                 const QSizeF& pageSize, bool connectProgress)
{
    if (connectProgress)
        connect(&form, SIGNAL(SendInitProgress(QString, QString, int)), mainWindow,
                SLOT(OnSetStatusBarProgressStep(QString, QString, int)));
    if (!form.InitData(command.info))
        return false;
    if (marginBase >= 0)
        form.SetMargins(GetPrintMargins(marginBase));
    qav::ui::dialog::XPrintPreviewDialog dialog(mainWindow);
    if (orientation >= 0)
        dialog.SetPageOrientation(QPageLayout::Orientation(orientation));
    if (pageSize.isValid())
        dialog.SetPageSize(pageSize);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&form](QPrinter* printer) { PaintPages(form, printer); });
    dialog.showMaximized();
    qav::ui::custom::XModalHook::Exec(&dialog);
    // Closing the preview without printing counts as done too.
    command.isDone = true;
    return true;
}

bool XCommandAnalyzing::BeginPrintCommand(XCommand& command)
{
    switch (command.type) {
    case 14: {
        auto* project = qobject_cast<qav::entity::customer::XProjectEntity*>(
            command.params.value(QStringLiteral("project")).value<QObject*>());
        if (!project || !command.params.contains(QStringLiteral("materialPlanList")))
            return true;
        qav::ui::print::XProjectCostAnalysisPrint form(
            project, EntityList<qav::entity::material::XMaterialPlanEntity>(
                         command.params.value(QStringLiteral("materialPlanList"))));
        form.SetEnterprise(qav::X_APPLICATION.enterprise);
        if (RunPrint(command, form, 239, -1))
            usersLogService->Info(XLanguage::Tr(1004), project);
        return true;
    }
    case 609: {
        qav::ui::print::XAccountsReceivableAnalysisPrint form(
            EntityList<qav::entity::customer::XCustomerEntity>(command.params.value(QStringLiteral("customerList"))));
        if (RunPrint(command, form, 345, QPageLayout::Landscape)) {
            usersLogService->Info(XLanguage::Tr(1257));
            AppendLately(command, XLanguage::Tr(1257), QString());
        }
        return true;
    }
    case 836: {
        // A record printed with the enterprise's template of "curEntityId", else with its default layout.
        if (command.origin != 6)
            return true;
        auto* record = qobject_cast<qav::core::XBaseEntity*>(
            command.params.value(QStringLiteral("baseEntity")).value<QObject*>());
        if (!record)
            return true;
        qav::entity::print::XPrintTemplateEntity* printTemplate = qav::ui::print::XTemplatePrint::CreateBoundTemplate(
            qav::X_APPLICATION.enterprise, command.GetId(),
            command.params.value(QStringLiteral("XPrintTemplateType"), -1).toInt(), record);
        if (!printTemplate)
            return true;
        const QString name = printTemplate->GetName();
        const QSizeF paper(printTemplate->GetPaperWidth(), printTemplate->GetPaperHeight());
        const int orientation = int(printTemplate->GetPrintDirectionToEnum());
        qav::ui::print::XTemplatePrint form(printTemplate);
        form.SetEnterprise(qav::X_APPLICATION.enterprise);
        form.SetMoneyFactor(qav::X_APPLICATION.moneyScale);
        form.SetIsPreview(command.params.value(QStringLiteral("isPreview")).toBool());
        if (RunPrint(command, form, -1, orientation, paper))
            usersLogService->Info(XLanguage::Tr(81) + name);
        return true;
    }
    default: return false;
    }
}

} // namespace qav::core
