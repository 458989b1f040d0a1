// The project settlement report form.
#include "ui/print/x_project_settlement_print.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_project_service.h"
#include <QPainter>

namespace qav::ui::print {

using qav::core::XLanguage;

XProjectSettlementPrint::XProjectSettlementPrint(const QString& projectId) : projectId_(projectId)
{
}

XProjectSettlementPrint::~XProjectSettlementPrint() = default;

void XProjectSettlementPrint::SetProjectEntity(bool dwOrPd, qav::entity::customer::XProjectEntity* project)
{
    dwOrPd_ = dwOrPd;
    project_ = project;
}

bool XProjectSettlementPrint::InitData(qav::core::XInfo& info)
{
    if (!project_) {
        loaded_.reset(m_projectService.Get(projectId_));
        project_ = loaded_.get();
    }
    if (!project_) {
        info.Append(10064);
        info.SetError();
        return false;
    }
    SetTitle(XLanguage::Tr(1347) + QStringLiteral("[") + project_->GetName() + QStringLiteral("]"));
    SetSumPage(1);
    return true;
}

void XProjectSettlementPrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    painter.setFont(m_textFont);
    XBasePrint::Draw(printer, painter, page);
}

} // namespace qav::ui::print
