// The semi-finished table report form of one engineering job.
#include "ui/print/x_semi_finished_print.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"
#include <QPainter>

namespace qav::ui::print {

using qav::core::XLanguage;

XSemiFinishedPrint::XSemiFinishedPrint(const QString& id, const QString& typeId) : id_(id), typeId_(typeId)
{
}

XSemiFinishedPrint::~XSemiFinishedPrint() = default;

bool XSemiFinishedPrint::InitData(qav::core::XInfo& info)
{
    if (id_.isEmpty() || typeId_.isEmpty()) {
        info.Append(10064);
        info.SetError();
        return false;
    }
    const QString progressId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progressId, XLanguage::Tr(441), 50);
    SetTitle(XLanguage::Tr(791));
    SetSumPage(1);
    emit SendInitProgress(progressId, XLanguage::Tr(441), 100);
    return true;
}

void XSemiFinishedPrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    painter.setFont(m_textFont);
    XBasePrint::Draw(printer, painter, page);
}

} // namespace qav::ui::print
