// The cashier till's receipts, labels and display-shelf restocking list.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/tool/x_pdf_tool.h"
#include "ui/print/x_template_print.h"
#include "ui/view/jxc/x_cashier_view.h"
#include "x_application.h"
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

using qav::core::XLanguage;
using qav::entity::material::XMaterialEntity;
using qav::entity::print::XPrintTemplateEntity;

namespace qav::ui::view {

namespace {
// The enterprise's template of id `id`, or a new template of `type` with the default layout of
// `kind`; owned by the caller and bound to nothing.
template <typename Kind> XPrintTemplateEntity* LoadTemplate(const QString& id, int type)
{
    Kind kind;
    XPrintTemplateEntity* loaded =
        qav::ui::print::XTemplatePrint::CreateBoundTemplate(qav::X_APPLICATION.enterprise, id, type, &kind);
    loaded->SetBaseEntity(nullptr);
    return loaded;
}

// The template held in `held`, built on first use from the id read at show.
template <typename Kind>
XPrintTemplateEntity* HeldTemplate(std::unique_ptr<XPrintTemplateEntity>& held, const QString& id, int type)
{
    if (!held)
        held.reset(LoadTemplate<Kind>(id, type));
    return held.get();
}
} // namespace

// A show reads which templates the settings name; each is built when it first prints. A default
// layout is built through designer widgets, tens of milliseconds a show, and many shows print
// nothing or only a receipt.
void XCashierView::LoadTemplates()
{
    auto& config = qav::service::ui::XUiConfigService::GetService();
    receiptTemplateId_ = config.GetStrVal(262);
    restockTemplateId_ = config.GetStrVal(264);
    labelTemplateId_ = config.GetStrVal(265);
    receiptTemplate_.reset();
    restockTemplate_.reset();
    labelTemplate_.reset();
}

XPrintTemplateEntity* XCashierView::ReceiptTemplate()
{
    return HeldTemplate<qav::entity::jxc::XJxcOrderEntity>(receiptTemplate_, receiptTemplateId_, 11);
}

XPrintTemplateEntity* XCashierView::RestockTemplate()
{
    return HeldTemplate<qav::entity::jxc::XWarehouseLocationEntity>(restockTemplate_, restockTemplateId_, 12);
}

XPrintTemplateEntity* XCashierView::LabelTemplate()
{
    return HeldTemplate<qav::entity::jxc::XJxcOrderItemEntity>(labelTemplate_, labelTemplateId_, 13);
}

bool XCashierView::PrintByTemplate(QPrinter* printer, XPrintTemplateEntity* printTemplate,
                                   qav::core::XBaseEntity* baseEntity)
{
    if (!printer || !printTemplate || !baseEntity)
        return false;
    XPrintTemplateEntity* copy = printTemplate->Clone();
    // The page size counts only when it is set before the painter begins.
    printer->setPageSize(QPageSize(QSizeF(copy->GetPaperWidth(), copy->GetPaperHeight()), QPageSize::Millimeter,
                                   QString(), QPageSize::FuzzyMatch));
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    copy->SetBaseEntity(baseEntity);
    qav::ui::print::XTemplatePrint form(copy);
    form.SetEnterprise(qav::X_APPLICATION.enterprise);
    form.SetMoneyFactor(qav::X_APPLICATION.moneyScale);
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    qav::core::XInfo info;
    const bool filled = form.InitData(info);
    if (filled) {
        form.InitPageParam(printer);
        form.Draw(printer, painter, 1);
    }
    painter.end();
    qav::core::XPdfTool::RestoreIdeographs(printer);
    return filled;
}

// A till with no printer set up (none chosen in the settings and no system default, or the chosen
// one gone) sells all the same: nothing is printed, and the till says so on its screen. A printer
// that is set up and fails is named.
void XCashierView::PrintOrWarn(XCashierPrinterFactory::Role role, XPrintTemplateEntity* printTemplate,
                               qav::core::XBaseEntity* baseEntity, int printed)
{
    const QString name = CheckPrinter(role, printed);
    if (name.isEmpty())
        return;
    std::unique_ptr<QPrinter> printer(XCashierPrinterFactory::Open(name));
    if (printer && PrintByTemplate(printer.get(), printTemplate, baseEntity))
        return;
    X_LOG_WARNING << QStringLiteral("收银打印失败：") + name;
    Warn(QStringLiteral("打印失败，请检查打印机：") + name);
}

QString XCashierView::CheckPrinter(XCashierPrinterFactory::Role role, int printed)
{
    const QString name = XCashierPrinterFactory::PrinterName(role);
    if (!name.isEmpty()) {
        printerLabel_->clear();
        return name;
    }
    X_LOG_INFO << QStringLiteral("收银未配置打印机，不打印");
    const int device = role == XCashierPrinterFactory::Role::Label ? 30503 : 30502;
    printerLabel_->setText(XLanguage::Tr(30501).arg(XLanguage::Tr(device), XLanguage::Tr(printed)));
    return QString();
}

void XCashierView::UpdateDisplayReplenishInfo()
{
    QString text;
    flagged_.clear();
    if (Enterprise()) {
        for (const XMaterialEntity* material : Enterprise()->GetMaterialList()) {
            if (!material || !material->GetIsDisplayPrompt())
                continue;
            if (qav::core::XGeometricTool::GetDoubleEqual(material->m_locationAmount, material->m_orderAmount, 1)
                || material->m_orderAmount > material->m_locationAmount) {
                text += QLatin1Char('[') + material->GetName() + QLatin1Char(']');
                flagged_.insert(material->GetId());
            }
        }
    }
    if (!text.isEmpty())
        text.prepend(QStringLiteral("展示区补货信息："));
    replenishLabel_->setText(text);
}

void XCashierView::PrintRestockingList()
{
    QList<XMaterialEntity*> clones;
    if (Enterprise()) {
        for (XMaterialEntity* material : Enterprise()->GetMaterialList()) {
            if (material && flagged_.contains(material->GetId()))
                clones.append(material->Clone());
        }
    }
    qav::entity::jxc::XWarehouseLocationEntity carrier;
    carrier.SetMaterialList(clones);
    if (!clones.isEmpty())
        PrintOrWarn(XCashierPrinterFactory::Role::Receipt, RestockTemplate(), &carrier, 30505);
    UpdateDisplayReplenishInfo();
}

} // namespace qav::ui::view
