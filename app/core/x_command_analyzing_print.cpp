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
#include "api_cpp/tool/x_pdf_tool.h"
#include "api_cpp/ui/dialog/x_print_preview_dialog.h"
#include "api_cpp/ui/print/x_base_print.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "core/x_command_analyzing.h"
#include "ui/print/x_accounts_receivable_analysis_print.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "ui/print/x_project_material_detailed_print.h"
#include "ui/print/x_project_material_price_tracking_print.h"
#include "ui/print/x_project_settlement_print.h"
#include "ui/print/x_semi_finished_material_detials_print.h"
#include "ui/print/x_semi_finished_print.h"
#include "ui/print/x_unit_cost_analysis_print.h"
#include "ui/view/produce/x_project_material_price_tracking_view.h"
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
    // The exact type is required, not mere convertibility, so a list of bare variants falls
    // through to the loop below instead of being converted as a whole.
    if (value.canConvert<QList<T*>>() && value.userType() == qMetaTypeId<QList<T*>>())
        return value.value<QList<T*>>();
    // Items are unwrapped one by one as QObject pointers, and qobject_cast drops null and objects
    // of another class. Three items with one foreign object give a list of two, and a value that
    // is no list at all gives an empty one.
    QList<T*> list;
    for (const QVariant& item : value.toList())
        if (T* entity = qobject_cast<T*>(item.value<QObject*>()))
            list << entity;
    return list;
}
} // namespace

// Reads four consecutive settings starting at base, stored as top, left, right, bottom, while
// QMarginsF takes left, top, right, bottom; hence base + 1 comes first. For base 224 the left
// margin is setting 225, top 224, right 226 and bottom 227. The blocks 345, 349 and 353 used below
// lie exactly four apart, so a block has no room for a fifth value.
QMarginsF XCommandAnalyzing::GetPrintMargins(int base)
{
    qav::service::ui::XUiConfigService& config = qav::service::ui::XUiConfigService::GetService();
    return QMarginsF(config.GetIntVal(base + 1), config.GetIntVal(base), config.GetIntVal(base + 2),
                     config.GetIntVal(base + 3));
}

namespace {
// The pages to draw: the printer's range (the whole form without one), held to the form's pages.
void PageRange(const qav::core::XBasePrint& form, const QPrinter* printer, int& from, int& to)
{
    // Page numbers are 1-based and inclusive at both ends. QPrinter reports 0 for both when no
    // range was chosen, which is what the test below relies on.
    from = printer->fromPage();
    to = printer->toPage();
    if (from == 0) {
        from = 1;
        to = form.GetSumPage();
    }
    // A range typed in the dialog may reach past the form's last page: only existing pages are drawn.
    from = qMax(from, 1);
    // On a form of 5 pages, a range of 3 to 12 becomes 3 to 5. A range of 8 to 12 becomes 8 to 5,
    // which the callers' loops treat as nothing to draw, as they do 1 to 0 for a form without
    // pages.
    to = qMin(to, form.GetSumPage());
}

// The project object a view hands over in "project".
qav::entity::customer::XProjectEntity* ProjectParam(const QMap<QString, QVariant>& params)
{
    // Gives null both when the parameter is missing and when the object is of another class, so a
    // caller that needs the project tests the result.
    return qobject_cast<qav::entity::customer::XProjectEntity*>(
        params.value(QStringLiteral("project")).value<QObject*>());
}
} // namespace

void XCommandAnalyzing::PaintPages(qav::core::XBasePrint& form, QPrinter* printer)
{
    // The resolution has to be set before the painter opens the printer, because QPrinter refuses
    // to change it while a print job is active.
    printer->setResolution(600);
    QPainter painter(printer);
    // The form gets the printer's page data before PageRange asks it for its page count; keep this
    // order.
    form.InitPageParam(printer);
    int from = 0;
    int to = 0;
    PageRange(form, printer, from, to);
    // The painter starts with the first page already open, so a new page is begun only between two
    // pages: three pages need two calls, and a call after the last one would add a blank sheet.
    for (int page = from; page <= to; ++page) {
        form.Draw(printer, painter, page);
        if (page < to)
            printer->newPage();
    }
    // Ended by hand because the painter's destructor would run only after the next call, and
    // RestoreIdeographs needs the finished print job.
    painter.end();
    qav::core::XPdfTool::RestoreIdeographs(printer);
}

// Same frame as PaintPages, but the drawing depends on printType; a value other than 0 or 1 draws
// nothing on the page the painter opened.
void XCommandAnalyzing::PaintSemiFinishedPages(qav::ui::print::XSemiFinishedMaterialDetialsPrint& form,
                                               QPrinter* printer, int printType)
{
    printer->setResolution(600);
    QPainter painter(printer);
    form.InitPageParam(printer);
    int from = 0;
    int to = 0;
    PageRange(form, printer, from, to);
    if (printType == 0) {
        for (int page = from; page <= to; ++page) {
            form.DrawMerge(printer, painter, page);
            if (page < to)
                printer->newPage();
        }
    } else if (printType == 1) {
        // The whole sheet is drawn by one call, so a page range chosen in the print dialog has no
        // effect in this mode.
        form.DrawSeparate(printer, painter);
    }
    painter.end();
    qav::core::XPdfTool::RestoreIdeographs(printer);
}

// Loads the form, shows the modal preview and paints on request. A negative marginBase or
// orientation and an invalid pageSize each mean "leave as it is"; orientation needs -1 for this
// because 0 is QPageLayout::Portrait. An empty paint function selects PaintPages. The result is
// false only when the form's data could not be loaded, so the log lines callers write on true
// record a shown preview, not paper that came out.
bool XCommandAnalyzing::RunPrint(XCommand& command, qav::core::XBasePrint& form, int marginBase, int orientation,
                                 const QSizeF& pageSize, bool connectProgress,
                                 const std::function<void(QPrinter*)>& paint)
{
    // Connected before InitData so that progress sent while the data loads reaches the status bar.
    // The string form of connect is matched at run time: renaming the signal or slot still
    // compiles but breaks the link.
    if (connectProgress)
        connect(&form, SIGNAL(SendInitProgress(QString, QString, int)), mainWindow,
                SLOT(OnSetStatusBarProgressStep(QString, QString, int)));
    // On failure no dialog appears and isDone stays untouched; the form is given command.info to
    // report into.
    if (!form.InitData(command.info))
        return false;
    if (marginBase >= 0)
        form.SetMargins(GetPrintMargins(marginBase));
    qav::ui::dialog::XPrintPreviewDialog dialog(mainWindow);
    if (orientation >= 0)
        dialog.SetPageOrientation(QPageLayout::Orientation(orientation));
    if (pageSize.isValid())
        dialog.SetPageSize(pageSize);
    // A page size of its own (a print template's paper) holds for the print as for the preview:
    // the system print dialog puts a custom paper back to A4 when it is accepted, which printed an
    // 80 x 150 mm receipt into the corner of an A4 page.
    const auto keepPage = [pageSize, orientation](QPrinter* printer) {
        // Without a paper of its own the printer keeps what the user picked, orientation included.
        if (!pageSize.isValid())
            return;
        // The size is taken as millimetres, so callers must pass it in that unit.
        const QPageSize wanted(pageSize, QPageSize::Millimeter);
        // Equivalence compares the dimensions and ignores the name of the page size, so a matching
        // paper is not set again.
        if (!printer->pageLayout().pageSize().isEquivalentTo(wanted))
            printer->setPageSize(wanted);
        if (orientation >= 0 && printer->pageLayout().orientation() != QPageLayout::Orientation(orientation))
            printer->setPageOrientation(QPageLayout::Orientation(orientation));
    };
    // paintRequested can fire many times, for the preview and again for the print, so painting
    // must be repeatable. The form and the paint function are captured by reference, which holds
    // because they belong to the caller while the dialog ends with this function. The paper is
    // corrected first, since InitPageParam and the painter must see the final page.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&form, &paint, keepPage](QPrinter* printer) {
        keepPage(printer);
        if (paint)
            paint(printer);
        else
            PaintPages(form, printer);
    });
    dialog.showMaximized();
    qav::ui::custom::XModalHook::Exec(&dialog);
    // Closing the preview without printing counts as done too.
    command.isDone = true;
    return true;
}

// True means the command type belongs here, even when a parameter was missing or loading failed;
// success shows in command.isDone, which RunPrint sets.
bool XCommandAnalyzing::BeginPrintCommand(XCommand& command)
{
    switch (command.type) {
    case 10: {
        qav::entity::customer::XProjectEntity* project = ProjectParam(command.params);
        // A missing project ends the command without a message, unlike case 13, which reports an
        // error.
        if (!project)
            return true;
        qav::ui::print::XProjectMaterialDetailedPrint form(project);
        if (RunPrint(command, form, 224, -1))
            usersLogService->Info(XLanguage::Tr(781), project);
        return true;
    }
    case 12: {
        // The project by its typed name or by "curEntityId"; a view (origin 6) may lend its own.
        XResult<qav::entity::customer::XProjectEntity> found;
        auto& projects = qav::service::customer::XProjectService::GetService();
        if (command.origin == 3) {
            QStringList words;
            if (!GetWords(command, 1, words))
                return true;
            // Without a current enterprise the id is empty and the search runs with that empty
            // value.
            const QString enterpriseId
                = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : QString();
            // The name is looked up within the enterprise; if several projects match, the first
            // one found is printed.
            projects.Get(QStringLiteral("enterprise_id"), enterpriseId, QStringLiteral("name"), words.first(), found);
        } else {
            projects.Get(command.GetId(), found);
        }
        if (found.list.isEmpty()) {
            command.info.Append(found.info);
            return true;
        }
        qav::entity::customer::XProjectEntity* project = found.list.first();
        qav::ui::print::XProjectSettlementPrint form(project->GetId());
        // The lent project replaces nothing in the lookup above: the log and the recent entry
        // still use the one that was found by id.
        if (command.origin == 6 && ProjectParam(command.params))
            form.SetProjectEntity(command.params.value(QStringLiteral("dwOrPd")).toBool(),
                                  ProjectParam(command.params));
        if (RunPrint(command, form, 234, -1)) {
            usersLogService->Info(XLanguage::Tr(879), project);
            AppendLately(command, EntityTitle(879, project->GetName()), project->GetId());
        }
        return true;
    }
    case 13: {
        qav::entity::customer::XProjectEntity* project = ProjectParam(command.params);
        // Only the presence of "curEntityId" is tested, so an empty id passes this check.
        if (!project || !command.params.contains(QStringLiteral("curEntityId"))) {
            command.info.Append(QStringLiteral("未查询实例信息"));
            command.info.SetIsFunResult(false);
            command.info.SetError();
            return true;
        }
        const QString doorWindowId = command.GetId();
        qav::ui::print::XUnitCostAnalysisPrint form(doorWindowId, project);
        if (!RunPrint(command, form, 322, -1))
            return true;
        const QString text = XLanguage::Tr({81, 927});
        // The door or window may not be in the project; the log line is then written without a
        // record attached.
        if (qav::entity::doorwindow::XDoorWindowEntity* doorWindow = project->GetDoorWindowById(doorWindowId))
            usersLogService->Info(text, doorWindow);
        else
            usersLogService->Info(text);
        return true;
    }
    case 409: {
        // The price entries and material ids of the tracking view.
        const QVariant ids = command.params.value(QStringLiteral("materialIdList"));
        // A variant that cannot convert to this type yields an empty list, and the string list
        // conversion is tried next. A list that is really empty stays empty either way.
        QList<QString> materialIds = ids.value<QList<QString>>();
        if (materialIds.isEmpty())
            materialIds = ids.toStringList();
        qav::ui::print::XProjectMaterialPriceTrackingPrint form(
            command.params.value(QStringLiteral("materialList")).value<XMaterialHistogramMap>(), materialIds);
        if (RunPrint(command, form, 349, QPageLayout::Landscape)) {
            usersLogService->Info(XLanguage::Tr(1280));
            AppendLately(command, XLanguage::Tr(1280), QString());
        }
        return true;
    }
    case 503: {
        qav::ui::print::XSemiFinishedPrint form(command.GetId(),
                                                command.params.value(QStringLiteral("type_id")).toString());
        form.SetProjectEntity(ProjectParam(command.params));
        // The result is ignored: this printout leaves no log line and no recent entry.
        RunPrint(command, form, 326, -1);
        return true;
    }
    case 504: {
        // Page by page or one sheet by category, as "printType" says; no progress is shown.
        const int printType = command.params.value(QStringLiteral("printType")).toInt();
        // A missing or non-numeric "printType" has become 0 by toInt, so merged page-by-page
        // drawing is the default.
        qav::ui::print::XSemiFinishedMaterialDetialsPrint form(
            ProjectParam(command.params), command.params.value(QStringLiteral("semiFinishedTypeId")).toString(),
            printType);
        // printType is copied, the form is referenced; the form is declared first and so outlives
        // this function object.
        const auto paint = [&form, printType](QPrinter* printer) { PaintSemiFinishedPages(form, printer, printType); };
        // The empty QSizeF is invalid and leaves the paper alone; it is there to reach the two
        // arguments after it.
        if (RunPrint(command, form, 353, QPageLayout::Landscape, QSizeF(), false, paint)) {
            usersLogService->Info(XLanguage::Tr(1291));
            AppendLately(command, XLanguage::Tr(1291), QString());
        }
        return true;
    }
    case 14: {
        auto* project = qobject_cast<qav::entity::customer::XProjectEntity*>(
            command.params.value(QStringLiteral("project")).value<QObject*>());
        // The plan list must be present but may be empty.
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
        // A missing "customerList" gives an empty list, and the preview is still attempted.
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
        // A missing template type is passed as -1 to keep it apart from a type of 0.
        qav::entity::print::XPrintTemplateEntity* printTemplate = qav::ui::print::XTemplatePrint::CreateBoundTemplate(
            qav::X_APPLICATION.enterprise, command.GetId(),
            command.params.value(QStringLiteral("XPrintTemplateType"), -1).toInt(), record);
        if (!printTemplate)
            return true;
        // Name, paper and direction are copied before the form receives the template, so nothing
        // below has to read the template through this pointer.
        const QString name = printTemplate->GetName();
        const QSizeF paper(printTemplate->GetPaperWidth(), printTemplate->GetPaperHeight());
        const int orientation = int(printTemplate->GetPrintDirectionToEnum());
        qav::ui::print::XTemplatePrint form(printTemplate);
        form.SetEnterprise(qav::X_APPLICATION.enterprise);
        form.SetMoneyFactor(qav::X_APPLICATION.moneyScale);
        form.SetIsPreview(command.params.value(QStringLiteral("isPreview")).toBool());
        // With -1 as margin base the settings are not consulted and the form keeps its own
        // margins. The paper size also switches on the page correction in RunPrint.
        if (RunPrint(command, form, -1, orientation, paper))
            usersLogService->Info(XLanguage::Tr(81) + name);
        return true;
    }
    default: return false;
    }
}

} // namespace qav::core
