// The project material price tracking report form.
#include "ui/print/x_project_material_price_tracking_print.h"
#include "api_cpp/other/x_language.h"
#include <QPainter>

namespace qav::ui::print {

using qav::core::XLanguage;

XProjectMaterialPriceTrackingPrint::XProjectMaterialPriceTrackingPrint(
    const QMap<QString, QList<qav::core::X_DRAW_HISTOGRAM>>& priceMap, const QList<QString>& materialIdList)
    : priceMap_(priceMap), materialIds_(materialIdList)
{
}

XProjectMaterialPriceTrackingPrint::~XProjectMaterialPriceTrackingPrint() = default;

bool XProjectMaterialPriceTrackingPrint::InitData(qav::core::XInfo& info)
{
    if (materialIds_.isEmpty()) {
        info.Append(10064);
        info.SetError();
        return false;
    }
    SetTitle(XLanguage::Tr(1280));
    SetSumPage(materialIds_.size());
    return true;
}

void XProjectMaterialPriceTrackingPrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    painter.setFont(m_textFont);
    XBasePrint::Draw(printer, painter, page);
}

} // namespace qav::ui::print
