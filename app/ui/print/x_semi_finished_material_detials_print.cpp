// The semi-finished material details report form.
#include "ui/print/x_semi_finished_material_detials_print.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/other/x_language.h"
#include <QPainter>

namespace qav::ui::print {

using qav::core::XLanguage;

XSemiFinishedMaterialDetialsPrint::XSemiFinishedMaterialDetialsPrint(qav::entity::customer::XProjectEntity* project,
                                                                     const QString& semiFinishedTypeId, int printType)
    : project_(project), semiFinishedTypeId_(semiFinishedTypeId), printType_(printType)
{
}

XSemiFinishedMaterialDetialsPrint::~XSemiFinishedMaterialDetialsPrint() = default;

bool XSemiFinishedMaterialDetialsPrint::InitData(qav::core::XInfo& info)
{
    if (!project_ || semiFinishedTypeId_.isEmpty()) {
        info.Append(10064);
        info.SetError();
        return false;
    }
    const QString progressId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progressId, XLanguage::Tr(1291), 50);
    SetTitle(XLanguage::Tr(1291) + QStringLiteral("[") + project_->GetName() + QStringLiteral("]"));
    SetSumPage(1);
    emit SendInitProgress(progressId, XLanguage::Tr(1291), 100);
    return true;
}

void XSemiFinishedMaterialDetialsPrint::DrawMerge(QPrinter* printer, QPainter& painter, int page)
{
    painter.setFont(m_textFont);
    XBasePrint::Draw(printer, painter, page);
}

void XSemiFinishedMaterialDetialsPrint::DrawSeparate(QPrinter* printer, QPainter& painter)
{
    painter.setFont(m_textFont);
    XBasePrint::Draw(printer, painter, 1);
}

} // namespace qav::ui::print
