// The door/window table report of one engineering job.
#include "ui/print/x_door_window_table_print.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_h/tool/x_bean_tool.h"
#include <QPainter>

namespace qav::ui::print {

using qav::core::XFormatTool;
using qav::core::XLanguage;
using qav::entity::doorwindow::XDoorWindowEntity;

XDoorWindowTablePrint::XDoorWindowTablePrint(const QString& engineeringId) : engineeringId_(engineeringId) {}

XDoorWindowTablePrint::~XDoorWindowTablePrint() = default;

void XDoorWindowTablePrint::SetProjectEntity(qav::entity::customer::XProjectEntity* project)
{
    project_ = project;
    isHandedIn_ = project != nullptr;
}

bool XDoorWindowTablePrint::InitData(qav::core::XInfo& info)
{
    sumAmound_ = 0;
    sumArea_ = 0;
    if (!isHandedIn_) {
        std::unique_ptr<qav::entity::customer::XEngineeringEntity> engineering(
            qav::service::customer::XEngineeringService::GetService().Get(engineeringId_));
        if (!engineering) {
            info.Append(10074);
            info.SetError();
            return false;
        }
        ownProject_.reset(qav::service::customer::XProjectService::GetService().Get(engineering->GetProjectId()));
        project_ = ownProject_.get();
        if (!project_) {
            info.Append(10073);
            info.SetError();
            return false;
        }
        qav::service::customer::XProjectService::GetService().QueryParam(
            {project_}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("pm"), QStringLiteral("pp")}));
        auto* job = engineering.release();
        project_->AppendEngineering(job);
        qav::service::customer::XEngineeringService::GetService().QueryParam(
            {job}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("edw"), QStringLiteral("dwpv"), QStringLiteral("dwppv"),
                                                      QStringLiteral("rms"), QStringLiteral("ams"), QStringLiteral("wt"),
                                                      QStringLiteral("wtp"), QStringLiteral("pel"), QStringLiteral("subWt")}));
        for (XDoorWindowEntity* doorWindow : job->GetDoorWindowList()) {
            auto* windowType = doorWindow->GetWindowTypeEntity();
            if (!windowType)
                continue;
            windowType->BeginProperty(info);
            if (!info.GetIsFunResult())
                return false;
            doorWindow->SetSpecsFormula(info.GetParam(QStringLiteral("specs")).toString());
            doorWindow->SetUnitArea(info.GetParam(QStringLiteral("area")).toDouble());
        }
    }
    auto* engineering = project_ && !project_->GetEngineeringList().isEmpty() ? project_->GetEngineeringList().first() : nullptr;
    if (!engineering) {
        info.Append(10074);
        info.SetError();
        return false;
    }
    SetTitle(engineering->GetName() + XLanguage::Tr(90));
    const QString progressId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progressId, GetTitle(), 20);
    emit SendInitProgress(progressId, GetTitle(), 40);
    const QList<XDoorWindowEntity*>& list = engineering->GetDoorWindowList();
    for (const XDoorWindowEntity* doorWindow : list) {
        const int pieces = doorWindow->GetAmoundByWindowType();
        sumAmound_ += pieces;
        sumArea_ += doorWindow->GetUnitArea() * pieces;
    }
    const int n = list.size();
    SetSumPage(n <= firstPageRows_ ? 1 : 1 + (n - firstPageRows_ + pageRows_ - 1) / pageRows_);
    emit SendInitProgress(progressId, GetTitle(), 100);
    return true;
}

QString XDoorWindowTablePrint::GetPositionText(const XDoorWindowEntity* doorWindow)
{
    QString text = doorWindow->GetPosition();
    const auto* windowType = doorWindow->GetWindowTypeEntity();
    if (!windowType || !windowType->GetIsSymmetric())
        return text;
    const auto add = [&text](const QString& title, int amount) {
        if (amount <= 0)
            return;
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += title + QString::number(amount) + XLanguage::Tr(365);
    };
    add(windowType->GetLeftSymmetricTitle(), doorWindow->GetAmound());
    add(windowType->GetRightSymmetricTitle(), doorWindow->GetRightSymmetricAmound());
    return text;
}

void XDoorWindowTablePrint::DrawRow(QPainter& painter, const XDoorWindowEntity* doorWindow, double y)
{
    const QRectF& f = m_bodyRect;
    const double L = f.left();
    const double u = f.width() / 272;
    const double r = f.height() / 23;
    const int pieces = doorWindow->GetAmoundByWindowType();
    const int decimals = qav::service::ui::XUiConfigService::GetService().GetIntVal(77);
    painter.setFont(m_textFont);
    painter.drawText(QRectF(L, y, 20 * u, r), Qt::AlignCenter, doorWindow->GetCode());
    painter.drawText(QRectF(L + 20 * u, y, 60 * u, r), Qt::AlignCenter, doorWindow->GetSpecsFormula());
    painter.drawText(QRectF(L + 80 * u, y, 30 * u, r), Qt::AlignCenter, QString::number(pieces));
    // The row's total area on every page, so the column means one thing under its one heading.
    painter.drawText(QRectF(L + 110 * u, y, 30 * u, r), Qt::AlignCenter,
                     XFormatTool::FormatDouble(doorWindow->GetUnitArea() * pieces, decimals));
    painter.drawText(QRectF(L + 141 * u, y, 130 * u, r), Qt::AlignLeft | Qt::AlignVCenter, GetPositionText(doorWindow));
}

void XDoorWindowTablePrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    const int total = GetSumPage();
    auto* engineering = project_ && !project_->GetEngineeringList().isEmpty() ? project_->GetEngineeringList().first() : nullptr;
    if (total < 1 || !engineering)
        return;
    page = qBound(1, page, total);
    XBasePrint::Draw(printer, painter, page);
    const QRectF& f = m_bodyRect;
    const double L = f.left(), T = f.top(), B = f.bottom(), Rt = f.right();
    const double u = f.width() / 272;
    const double r = f.height() / 23;
    const QList<XDoorWindowEntity*>& list = engineering->GetDoorWindowList();
    const QString pieceUnit = QStringLiteral("(") + XLanguage::Tr(365) + QStringLiteral(")");
    const QString areaUnit = QStringLiteral("(m²)");
    const auto heading = [&](double y) {
        painter.setFont(m_boldFont);
        painter.drawText(QRectF(L, y, 20 * u, r), Qt::AlignCenter, XLanguage::Tr(368));
        painter.drawText(QRectF(L + 20 * u, y, 60 * u, r), Qt::AlignCenter, XLanguage::Tr(369) + QStringLiteral("(mm)"));
        painter.drawText(QRectF(L + 80 * u, y, 30 * u, r), Qt::AlignCenter, XLanguage::Tr(73) + pieceUnit);
        painter.drawText(QRectF(L + 110 * u, y, 30 * u, r), Qt::AlignCenter, XLanguage::Tr(353) + areaUnit);
        painter.drawText(QRectF(L + 140 * u, y, 132 * u, r), Qt::AlignCenter, XLanguage::Tr(273));
    };
    if (page == 1) {
        painter.setPen(m_thinPen);
        painter.drawLine(QPointF(L, T + r), QPointF(Rt, T + r));
        for (int k = 4; k <= 22; ++k)
            painter.drawLine(QPointF(L, T + k * r), QPointF(Rt, T + k * r));
        painter.drawLine(QPointF(L + 20 * u, T), QPointF(L + 20 * u, B - r));
        painter.drawLine(QPointF(L + 80 * u, T), QPointF(L + 80 * u, T + r));
        painter.drawLine(QPointF(L + 80 * u, T + 3 * r), QPointF(L + 80 * u, B - r));
        for (double x : {110.0, 140.0})
            painter.drawLine(QPointF(L + x * u, T + 3 * r), QPointF(L + x * u, B - r));
        for (double x : {100.0, 160.0, 182.0, 220.0, 242.0})
            painter.drawLine(QPointF(L + x * u, T), QPointF(L + x * u, T + r));
        painter.setPen(m_thickPen);
        painter.drawLine(QPointF(L, T + 3 * r), QPointF(Rt, T + 3 * r));
        painter.setPen(m_thinPen);

        painter.setFont(m_boldFont);
        painter.drawText(QRectF(L, T, 20 * u, r), Qt::AlignCenter, XLanguage::Tr(355));
        painter.drawText(QRectF(L + 80 * u, T, 20 * u, r), Qt::AlignCenter, XLanguage::Tr(176));
        painter.drawText(QRectF(L + 160 * u, T, 22 * u, r), Qt::AlignCenter, XLanguage::Tr(267) + areaUnit);
        painter.drawText(QRectF(L + 220 * u, T, 22 * u, r), Qt::AlignCenter, XLanguage::Tr(366) + pieceUnit);
        painter.drawText(QRectF(L, T + r, 20 * u, r), Qt::AlignCenter, XLanguage::Tr(367));
        heading(T + 3 * r);

        painter.setFont(m_textFont);
        painter.drawText(QRectF(L + 20 * u, T, 60 * u, r), Qt::AlignCenter, project_->GetName());
        painter.drawText(QRectF(L + 100 * u, T, 60 * u, r), Qt::AlignCenter, engineering->GetName());
        if (sumArea_ > 0)
            painter.drawText(QRectF(L + 180 * u, T, 38 * u, r), Qt::AlignCenter,
                             XFormatTool::FormatDouble(sumArea_, qav::service::ui::XUiConfigService::GetService().GetIntVal(77)));
        if (sumAmound_ > 0)
            painter.drawText(QRectF(L + 238 * u, T, 30 * u, r), Qt::AlignCenter, QString::number(sumAmound_));
        painter.save();
        const QRectF remark(L + 21 * u, T + r + u, 250 * u, 2 * r - 2 * u);
        painter.setClipRect(remark);
        painter.drawText(remark, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, engineering->GetRemark());
        painter.restore();
        painter.drawText(QRectF(Rt - 60 * u, B - r, 60 * u, r), Qt::AlignCenter, XLanguage::Tr(597).arg(total).arg(1));
        for (int i = 0; i < qMin(list.size(), firstPageRows_); ++i)
            DrawRow(painter, list.at(i), T + 4 * r + i * r);
        return;
    }
    painter.setPen(m_thinPen);
    for (int k = 1; k <= 23; ++k)
        painter.drawLine(QPointF(L, T + k * r), QPointF(Rt, T + k * r));
    for (double x : {20.0, 80.0, 110.0, 140.0})
        painter.drawLine(QPointF(L + x * u, T), QPointF(L + x * u, B - r));
    heading(T);
    painter.setFont(m_textFont);
    painter.drawText(QRectF(Rt - 50 * u, B - r, 50 * u, r), Qt::AlignCenter, XLanguage::Tr(597).arg(total).arg(page));
    const int begin = firstPageRows_ + pageRows_ * (page - 2);
    for (int i = begin; i < qMin(list.size(), begin + pageRows_); ++i)
        DrawRow(painter, list.at(i), T + r + ((i - firstPageRows_) % pageRows_) * r);
}

} // namespace qav::ui::print
