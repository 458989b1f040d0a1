// Painter overlays shared by the section editor and the model data preview.
#include "ui/opengl/x_section_overlay.h"
#include "api_cpp/entity/x_opengl_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include <QPainter>

namespace qav::ui::custom {

using qav::core::XGeometricTool;
using qav::core::XLanguage;

void XSectionOverlay::DrawEntityLabel(QPainter& painter, const XOpenglParam& p,
                                      const qav::core::XOpenglBaseEntity* entity)
{
    if (!entity)
        return;
    painter.save();
    QFont font(QStringLiteral("微软雅黑"));
    font.setPointSize(p.labelFontSize);
    painter.setFont(font);
    painter.drawText(p.cursorPos, entity->GetName() + QLatin1Char('(') + XLanguage::Tr(entity->GetEntityName())
                                      + QLatin1Char(')'));
    painter.restore();
}

void XSectionOverlay::DrawInsertPointMarker(QPainter& painter, const XOpenglParam& p, const QVector3D& point)
{
    const QPoint s = XGeometricTool::GetSpaceScreen(p.GetPVMMatrix(), p.viewSize, point);
    painter.save();
    painter.setPen(QPen(QColor(0, 0, 255)));
    painter.drawLine(s, s + QPoint(50, 0));
    painter.setPen(QPen(QColor(0, 255, 0)));
    painter.drawLine(s, s + QPoint(0, -50));
    painter.setPen(QPen(QColor(255, 0, 0)));
    painter.drawLine(s, s + QPoint(50, -50));
    painter.restore();
}

} // namespace qav::ui::custom
