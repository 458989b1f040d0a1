// The project material detail report form.
#include "ui/print/x_project_material_detailed_print.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/other/x_language.h"
#include <QPainter>

namespace qav::ui::print {

using qav::core::XLanguage;

XProjectMaterialDetailedPrint::XProjectMaterialDetailedPrint(qav::entity::customer::XProjectEntity* project)
    : project_(project)
{
}

XProjectMaterialDetailedPrint::~XProjectMaterialDetailedPrint() = default;

bool XProjectMaterialDetailedPrint::InitData(qav::core::XInfo& info)
{
    if (!project_) {
        info.Append(10064);
        info.SetError();
        return false;
    }
    SetTitle(XLanguage::Tr(261) + QStringLiteral("[") + project_->GetName() + QStringLiteral("]"));
    SetSumPage(1);
    return true;
}

void XProjectMaterialDetailedPrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    painter.setFont(m_textFont);
    XBasePrint::Draw(printer, painter, page);
}

} // namespace qav::ui::print
