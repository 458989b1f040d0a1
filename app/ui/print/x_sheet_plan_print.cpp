// The sheet plan report of a batch or an engineering job.
#include "ui/print/x_sheet_plan_print.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/opengl/x_opengl_es20_image.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace qav::ui::print {

using qav::core::XBeanTool;
using qav::core::XFormatTool;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialEntity;

namespace {
// The three row counts belong together. The first page uses an info row, a header, 20 sheets and a
// bottom row for the page number, which makes 23; a list page has no info row and so takes 21
// sheets. Changing one of them also means changing the line loops up to 22 and the offsets in
// DrawListPage.
constexpr int FIRST_PAGE_ROWS = 20;
constexpr int LIST_PAGE_ROWS = 21;
constexpr int DRAWINGS_PER_PAGE = 6;
constexpr int ROWS = 23;
} // namespace

XSheetPlanPrint::XSheetPlanPrint(qav::entity::customer::XProjectEntity* project,
                                 qav::entity::customer::XEngineeringEntity* engineering,
                                 qav::entity::produce::XBatchEntity* batch,
                                 const QList<XMaterialEntity*>& materials)
    : project_(project), batch_(batch), engineering_(engineering), materials_(materials)
{
}

// The renderer is created without a parent in InitData and belongs to this object. It is still
// null if InitData never ran, which delete accepts.
XSheetPlanPrint::~XSheetPlanPrint() { delete renderer_; }

// The narrowest owner wins: a batch hides the job, and a job hides the project. With none of them
// the name is empty. The sheet labels take their name from here too, so both prints agree.
QString XSheetPlanPrint::OwnerName(const qav::entity::customer::XProjectEntity* project,
                                   const qav::entity::customer::XEngineeringEntity* engineering,
                                   const qav::entity::produce::XBatchEntity* batch)
{
    if (batch)
        return batch->GetName();
    if (engineering)
        return engineering->GetName();
    return project ? project->GetName() : QString();
}

QString XSheetPlanPrint::GetOwnerName() const { return OwnerName(project_, engineering_, batch_); }

// Gives an empty text when the material, the current enterprise or the brand is missing, so
// callers can print it as a blank cell without a check.
QString XSheetPlanPrint::BrandName(const XMaterialEntity* material)
{
    auto* enterprise = qav::X_APPLICATION.enterprise;
    if (!material || !enterprise)
        return QString();
    const auto* brand = enterprise->GetMaterialBrandById(material->GetBrandId());
    return brand ? brand->GetName() : QString();
}

QString XSheetPlanPrint::SizeText(const XMaterialEntity* material)
{
    auto* enterprise = qav::X_APPLICATION.enterprise;
    if (!material || !enterprise)
        return QString();
    const auto* type = enterprise->GetMaterialTypeById(material->GetTypeId());
    return material->GetSpecifications(type, {});
}

bool XSheetPlanPrint::InitData(XInfo& info)
{
    Q_UNUSED(info);
    // One id for the whole run ties the five progress signals together.
    const QString id = qav::core::XBaseEntity::GetNewId();
    const QString progress = QStringLiteral("生产批次板材计划打印");
    emit SendInitProgress(id, progress, 20);
    // Created on the first run only and kept for later ones, so a repeated InitData neither leaks
    // a renderer nor sets it up again.
    if (!renderer_) {
        renderer_ = new qav::ui::custom::XOpenglEs20Image(nullptr);
        m_uiConfigService.InitOpenglParam(renderer_->GetOpenglParam());
        renderer_->GetOpenglParam()->lineWidth = 2.0;
    }
    SetTitle(GetOwnerName() + XLanguage::Tr(634));
    emit SendInitProgress(id, progress, 40);
    // Totals start at zero because InitData may run again on the same object. The area is that of
    // one piece in m² times the amount: 2 pieces of 1500000 add 3.0.
    totalCount_ = 0;
    totalArea_ = 0.0;
    for (const XMaterialEntity* material : qAsConst(materials_)) {
        totalCount_ += material->GetRightAmound();
        totalArea_ += material->GetSlabArea() / 1000000.0 * material->GetRightAmound();
    }
    emit SendInitProgress(id, progress, 60);
    irregulars_.clear();
    // The images are kept by position in irregulars_. Once that list is rebuilt, an old image
    // could belong to another sheet, so both are emptied together.
    drawings_.clear();
    for (XMaterialEntity* material : qAsConst(materials_)) {
        if (material->GetIsIrregular())
            irregulars_.append(material);
    }
    emit SendInitProgress(id, progress, 80);
    SetSumPage(1);
    const int n = materials_.size();
    // Rounds up the sheets left after the first page: 41 sheets give (41 - 20 + 20) / 21 = 1 list
    // page, 42 give 2.
    listPageCount_ = n > FIRST_PAGE_ROWS ? (n - FIRST_PAGE_ROWS + LIST_PAGE_ROWS - 1) / LIST_PAGE_ROWS : 0;
    AddSumPage(listPageCount_);
    // Six drawings a page, rounded up: 7 irregular sheets need 2 pages, and none need (0 + 5) / 6
    // = 0.
    AddSumPage((irregulars_.size() + DRAWINGS_PER_PAGE - 1) / DRAWINGS_PER_PAGE);
    emit SendInitProgress(id, progress, 100);
    return true;
}

// One width for each of the nine columns, in the order of the headers and of the cells in DrawRow.
// Both index this list by their own position, so a new column has to be added in all three places.
QList<double> XSheetPlanPrint::ColumnWidths() const
{
    const double w = GetBodyRect().width();
    return {m_colWidth6, m_colWidth25, m_colWidth10, m_colWidth10, m_colWidth15,
            m_colWidth10, m_colWidth10, m_colWidth10, w * 80 / 272};
}

void XSheetPlanPrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    if (GetSumPage() < 1)
        return;
    // A page number out of range shows the nearest existing page. The check above keeps the
    // clamp's upper bound from falling below 1.
    const int p = std::clamp(page, 1, GetSumPage());
    painter.save();
    XBasePrint::Draw(printer, painter, p);
    // Pages come in the order first page, list pages, drawing pages. With 2 list pages, page 1 is
    // the first, 2 and 3 are lists and 4 onwards hold drawings.
    if (p == 1)
        DrawFirstPage(painter);
    else if (p <= 1 + listPageCount_)
        DrawListPage(painter, p);
    else
        DrawDrawingPage(painter, p);
    DrawPageNumber(painter, p);
    painter.restore();
}

// Writes into the last of the 23 rows, at the right end. The tables stop one row above the body's
// bottom to leave it free.
void XSheetPlanPrint::DrawPageNumber(QPainter& painter, int page)
{
    const QRectF& body = GetBodyRect();
    const double h = body.height() / ROWS;
    painter.setFont(m_boldFont);
    // arg() fills the lowest-numbered place first, so the text takes the total as its lower number
    // and the current page as the next.
    painter.drawText(QRectF(body.right() - m_colWidth25, body.bottom() - h, m_colWidth25, h),
                     Qt::AlignLeft | Qt::AlignTop, XLanguage::Tr(597).arg(GetSumPage()).arg(page));
}

void XSheetPlanPrint::DrawColumnLines(QPainter& painter, double top, double bottom)
{
    double x = GetBodyRect().left();
    const QList<double> widths = ColumnWidths();
    painter.setPen(m_thinPen);
    // Draws only the lines between columns, eight for nine widths; the outer edges are left out.
    for (int i = 0; i + 1 < widths.size(); ++i) {
        x += widths.at(i);
        painter.drawLine(QLineF(x, top, x, bottom));
    }
}

void XSheetPlanPrint::DrawHeader(QPainter& painter, double top)
{
    const QRectF& body = GetBodyRect();
    const double h = body.height() / ROWS;
    const QStringList headers{XLanguage::Tr(72),
                              XLanguage::Tr(381),
                              XLanguage::Tr(120),
                              XLanguage::Tr(131),
                              XLanguage::Tr(369) + QStringLiteral("(mm)"),
                              XLanguage::Tr(73) + QLatin1Char('(') + XLanguage::Tr(610) + QLatin1Char(')'),
                              XLanguage::Tr(353) + QStringLiteral("(m²)"),
                              XLanguage::Tr(632) + QStringLiteral("(m²)"),
                              XLanguage::Tr(273)};
    const QList<double> widths = ColumnWidths();
    painter.setFont(m_boldFont);
    double x = body.left();
    for (int i = 0; i < headers.size(); ++i) {
        DrawTextByRect(painter, QRectF(x, top, widths.at(i), h), headers.at(i));
        x += widths.at(i);
    }
}

void XSheetPlanPrint::DrawRow(QPainter& painter, int index, double top, bool firstPage)
{
    const XMaterialEntity* material = materials_.at(index);
    const QRectF& body = GetBodyRect();
    const double h = body.height() / ROWS;
    const double area = material->GetSlabArea() / 1000000.0;
    QString size;
    if (material->GetIsIrregular()) {
        // The number is the 1-based place in irregulars_, the same one DrawDrawingPage writes
        // under the drawing, so a row leads to its picture. The const_cast only serves the lookup,
        // as the list holds non-const pointers; the material is not changed.
        const QString chart = XLanguage::Tr(835) + QString::number(irregulars_.indexOf(const_cast<XMaterialEntity*>(material)) + 1);
        size = firstPage ? chart : SizeText(material) + chart;
    } else {
        size = SizeText(material);
    }
    const QStringList cells{QString::number(index + 1),
                            material->GetName(),
                            material->GetCode(),
                            BrandName(material),
                            size,
                            QString::number(material->GetRightAmound()),
                            XFormatTool::FormatDouble(area, m_uiConfigService.GetIntVal(64)),
                            XFormatTool::FormatDouble(area * material->GetRightAmound(), m_uiConfigService.GetIntVal(77)),
                            material->GetPosition()};
    const QList<double> widths = ColumnWidths();
    painter.setFont(m_textFont);
    double x = body.left();
    for (int i = 0; i < cells.size(); ++i) {
        const QRectF cell(x, top, widths.at(i), h);
        // Code and positions are fitted; the other cells keep the body font.
        if (i == 2 || i == 8)
            DrawTextByRect(painter, cell, cells.at(i));
        else
            painter.drawText(cell, Qt::AlignCenter, cells.at(i));
        x += widths.at(i);
    }
}

void XSheetPlanPrint::DrawFirstPage(QPainter& painter)
{
    const QRectF& body = GetBodyRect();
    const double left = body.left();
    const double top = body.top();
    const double h = body.height() / ROWS;
    const double w20 = m_colWidth10;
    const double w30 = m_colWidth15;
    // The two name cells share what the four label cells and two figure cells leave, so the info
    // row fills the body exactly. With a width of 272, w20 = 20 and w30 = 30, each gets (272 - 80
    // - 60) / 2 = 66.
    const double wName = (body.width() - 4 * w20 - 2 * w30) / 2;
    painter.setPen(m_mediumPen);
    painter.drawLine(QLineF(left, top + h, body.right(), top + h));
    painter.setPen(m_thinPen);
    for (int i = 2; i <= 22; ++i)
        painter.drawLine(QLineF(left, top + i * h, body.right(), top + i * h));
    const QList<double> infoWidths{w20, wName, w20, wName, w20, w30, w20, w30};
    double x = left;
    for (int i = 0; i + 1 < infoWidths.size(); ++i) {
        x += infoWidths.at(i);
        painter.drawLine(QLineF(x, top, x, top + h));
    }
    // Starts below the info row, which is divided by its own widths and not by the table's.
    DrawColumnLines(painter, top + h, body.bottom() - h);

    const QStringList infos{XLanguage::Tr(355),
                            project_ ? project_->GetName() : QString(),
                            XLanguage::Tr(176),
                            GetOwnerName(),
                            XLanguage::Tr(267) + QStringLiteral("(m²)"),
                            XFormatTool::FormatDouble(totalArea_, m_uiConfigService.GetIntVal(77)),
                            XLanguage::Tr(382) + QLatin1Char('(') + XLanguage::Tr(610) + QLatin1Char(')'),
                            QString::number(totalCount_)};
    x = left;
    for (int i = 0; i < infos.size(); ++i) {
        const QRectF cell(x, top, infoWidths.at(i), h);
        // Captions stand at even places in bold and their values at odd places in the text font,
        // so entries must be added in pairs, with a width for each.
        if (i % 2 == 0) {
            painter.setFont(m_boldFont);
            if (i == 4)
                DrawTextByRect(painter, cell, infos.at(i));
            else
                painter.drawText(cell, Qt::AlignCenter, infos.at(i));
        } else {
            painter.setFont(m_textFont);
            painter.drawText(cell, Qt::AlignCenter, infos.at(i));
        }
        x += infoWidths.at(i);
    }
    DrawHeader(painter, top + h);
    // Rows 0 and 1 hold the info and the header, so sheet 0 starts in row 2 and sheet 19 fills row
    // 21, just above the page number.
    for (int i = 0; i < std::min<int>(FIRST_PAGE_ROWS, materials_.size()); ++i)
        DrawRow(painter, i, top + (2 + i) * h, true);
}

void XSheetPlanPrint::DrawListPage(QPainter& painter, int page)
{
    const QRectF& body = GetBodyRect();
    const double top = body.top();
    const double h = body.height() / ROWS;
    painter.setPen(m_thinPen);
    for (int i = 1; i <= 22; ++i)
        painter.drawLine(QLineF(body.left(), top + i * h, body.right(), top + i * h));
    DrawColumnLines(painter, top, body.bottom() - h);
    DrawHeader(painter, top);
    // Page p holds the sheets 21p - 22 … 21p - 2 (0-based) in rows 1 … 21.
    const int first = LIST_PAGE_ROWS * page - 22;
    const int last = std::min<int>(LIST_PAGE_ROWS * page - 2, materials_.size() - 1);
    for (int i = first; i <= last; ++i)
        DrawRow(painter, i, top + (1 + i - first) * h, false);
}

// Renders irregular sheet `index` once per size and then answers from drawings_, so redrawing a
// page does not render again. One image is kept per sheet: asking for another size renders anew
// and replaces it. `index` must lie within irregulars_.
QImage XSheetPlanPrint::Drawing(int index, const QSize& size)
{
    auto found = drawings_.constFind(index);
    if (found != drawings_.constEnd() && found->first == size)
        return found->second;
    QImage image;
    if (renderer_) {
        XMaterialEntity* material = irregulars_.at(index);
        qav::entity::doorwindow::XWindowTypeEntity windowType;
        // The sheet finds its material type (and so its colour and kind) in the current enterprise;
        // a window type of its own has no other way there, and nothing would be drawn.
        windowType.SetSeriesEnterprise(qav::X_APPLICATION.enterprise);
        if (auto* slab = material->GetSlabMaterialEntity())
            windowType.AppendSubByList(slab->GetAloneSubEntityList()); // the window type owns them
        renderer_->SetWindowTypeEntity(&windowType);
        // Messages of the rendering are dropped; a failure shows only in the image staying empty.
        XInfo discarded;
        renderer_->GetImage(image, size, discarded);
        // The window type lives only in this block while the renderer is kept, so the pointer must
        // be taken back before the block ends or it would dangle.
        renderer_->SetWindowTypeEntity(nullptr);
        ++renderCount_;
    }
    // A failed rendering stays empty (nothing is drawn) and is not tried again at this size.
    drawings_.insert(index, qMakePair(size, image));
    return image;
}

void XSheetPlanPrint::DrawDrawingPage(QPainter& painter, int page)
{
    const QRectF& body = GetBodyRect();
    const double h = body.height() / ROWS;
    // Three cells across and two down, inside a margin of half m_colWidth6 on each side.
    const double cellWidth = (body.width() - m_colWidth6) / 3;
    const double cellHeight = (body.height() - m_colWidth6) / 2;
    const QSizeF cellSize{double(int(cellWidth)), double(int(cellHeight))};
    const double ratio = cellSize.height() > 0 ? cellSize.width() / cellSize.height() : 0.0;
    // The image is 400 pixels high and has the proportions of the cell, so drawImage does not
    // distort it when filling the box: a cell of 90 by 120 gives 300 by 400. A cell without width
    // or height falls back to a square image.
    const QSize imageSize(qAbs(ratio) <= 1e-12 ? 400 : int(400 * ratio), 400);
    // Counts the drawing pages from 1. With 2 list pages, page 4 gives q = 1 and sheets 0 to 5,
    // page 5 gives q = 2 and sheets 6 to 11.
    const int q = page - listPageCount_ - 1;
    painter.setFont(m_textFont);
    for (int i = DRAWINGS_PER_PAGE * (q - 1); i < std::min<int>(DRAWINGS_PER_PAGE * q, irregulars_.size()); ++i) {
        const int cell = i % DRAWINGS_PER_PAGE;
        // Cells fill row by row: sheet 10 is cell 4, the middle one of the lower row.
        const QPointF corner(body.left() + m_colWidth6 / 2 + (cell % 3) * cellWidth,
                             body.top() + m_colWidth6 / 2 + (cell / 3) * cellHeight);
        const QRectF box(corner, cellSize);
        const QImage image = Drawing(i, imageSize);
        if (!image.isNull())
            painter.drawImage(box, image);
        // The caption lies inside the bottom of the box and is drawn after the image, so the
        // picture cannot cover it. It appears even when the rendering failed.
        painter.drawText(QRectF(box.left(), box.bottom() - h, box.width(), h), Qt::AlignCenter,
                         XLanguage::Tr(835) + QString::number(i + 1));
    }
}

} // namespace qav::ui::print
