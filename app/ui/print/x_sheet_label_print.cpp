// The sheet labels of a batch or an engineering job.
#include "ui/print/x_sheet_label_print.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/other/x_language.h"
#include <QPainter>

namespace qav::ui::print {

using qav::core::XLanguage;

XSheetLabelPrint::XSheetLabelPrint(qav::entity::customer::XProjectEntity* project,
                                   qav::entity::customer::XEngineeringEntity* engineering,
                                   qav::entity::produce::XBatchEntity* batch,
                                   const QList<qav::entity::material::XMaterialEntity*>& materials, int printNum)
    : project_(project), engineering_(engineering), batch_(batch), materials_(materials), printNum_(printNum)
{
}

XSheetLabelPrint::~XSheetLabelPrint() = default;

bool XSheetLabelPrint::InitData(qav::core::XInfo& info)
{
    if (!batch_ && !engineering_) {
        info.Append(10233);
        info.SetError();
        return false;
    }
    SetTitle(XLanguage::Tr(1238) + QStringLiteral("[") + GetOwnerName() + QStringLiteral("]"));
    SetSumPage(1);
    return true;
}

QString XSheetLabelPrint::GetOwnerName() const
{
    if (batch_)
        return batch_->GetName();
    return engineering_ ? engineering_->GetName() : QString();
}

void XSheetLabelPrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    painter.setFont(m_textFont);
    XBasePrint::Draw(printer, painter, page);
}

} // namespace qav::ui::print
