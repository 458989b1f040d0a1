// The sheet plan report of a batch or an engineering job.
#include "ui/print/x_sheet_plan_print.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/other/x_language.h"
#include <QPainter>

namespace qav::ui::print {

using qav::core::XLanguage;

XSheetPlanPrint::XSheetPlanPrint(qav::entity::customer::XProjectEntity* project,
                                 qav::entity::customer::XEngineeringEntity* engineering,
                                 qav::entity::produce::XBatchEntity* batch,
                                 const QList<qav::entity::material::XMaterialEntity*>& materials)
    : project_(project), engineering_(engineering), batch_(batch), materials_(materials)
{
}

XSheetPlanPrint::~XSheetPlanPrint() = default;

bool XSheetPlanPrint::InitData(qav::core::XInfo& info)
{
    if (!batch_ && !engineering_) {
        info.Append(10233);
        info.SetError();
        return false;
    }
    SetTitle(XLanguage::Tr(635) + QStringLiteral("[") + GetOwnerName() + QStringLiteral("]"));
    SetSumPage(1);
    return true;
}

QString XSheetPlanPrint::GetOwnerName() const
{
    if (batch_)
        return batch_->GetName();
    return engineering_ ? engineering_->GetName() : QString();
}

void XSheetPlanPrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    painter.setFont(m_textFont);
    XBasePrint::Draw(printer, painter, page);
}

} // namespace qav::ui::print
