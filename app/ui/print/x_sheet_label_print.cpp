// The sheet labels of a batch or an engineering job.
#include "ui/print/x_sheet_label_print.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "ui/print/x_sheet_plan_print.h"
#include <QPainter>
#include <algorithm>

namespace qav::ui::print {

using qav::core::XFormatTool;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialEntity;

XSheetLabelPrint::XSheetLabelPrint(qav::entity::customer::XProjectEntity* project,
                                   qav::entity::customer::XEngineeringEntity* engineering,
                                   qav::entity::produce::XBatchEntity* batch,
                                   const QList<XMaterialEntity*>& materials, int printNum)
    : project_(project), batch_(batch), engineering_(engineering), materials_(materials), printNum_(printNum)
{
}

XSheetLabelPrint::~XSheetLabelPrint() = default;

QString XSheetLabelPrint::GetOwnerName() const { return XSheetPlanPrint::OwnerName(project_, engineering_, batch_); }

// n columns have n - 1 gaps between them, none at the outer edges, and the rows likewise. With 3
// columns, a spacing of 4, a body width of 272 and a page 200 wide, the gap is 4 and a label (200
// - 8) / 3 = 64 wide. Reads rows_, columns_ and spacing_, so InitData must have set them to avoid
// a division by zero.
QSizeF XSheetLabelPrint::LabelSize(const QSizeF& page, double bodyWidth) const
{
    const double gap = spacing_ * bodyWidth / 272;
    return QSizeF((page.width() - (columns_ - 1) * gap) / columns_, (page.height() - (rows_ - 1) * gap) / rows_);
}

bool XSheetLabelPrint::InitData(XInfo& info)
{
    printName_ = m_uiConfigService.GetBoolVal(340);
    printBrand_ = m_uiConfigService.GetBoolVal(341);
    printArea_ = m_uiConfigService.GetBoolVal(342);
    // The three fixed lines are owner, size or drawing number, and position; each switch adds one.
    // LabelLines must yield exactly this many lines, since Draw divides the label height by it.
    linesPerLabel_ = 3 + int(printName_) + int(printBrand_) + int(printArea_);
    // The option dialog allows 0 rows or columns: at least one of each keeps the division sound.
    rows_ = std::max(1, m_uiConfigService.GetIntVal(338));
    columns_ = std::max(1, m_uiConfigService.GetIntVal(339));
    spacing_ = std::max(0, m_uiConfigService.GetIntVal(343));
    // The labels are printed on A4 portrait inside the label margins: a gap that leaves a label no
    // size stops here instead of drawing labels of negative size.
    const QSizeF page(210.0 - m_uiConfigService.GetIntVal(335) - m_uiConfigService.GetIntVal(336),
                      297.0 - m_uiConfigService.GetIntVal(334) - m_uiConfigService.GetIntVal(337));
    const QSizeF label = LabelSize(page, page.width() - m_thickPenWidth);
    if (label.width() <= 0 || label.height() <= 0) {
        info.Append(XLanguage::Tr(1245) + QLatin1Char(':') + XLanguage::Tr(785));
        info.SetError();
        return false;
    }
    if (printNum_ > 0 && !materials_.isEmpty()) {
        labelTotal_ = printNum_;
    } else {
        // A print number without a material prints as the empty list it is.
        labelTotal_ = 0;
        // Negative amounts count as none. MaterialOf has to clamp in the same way, or its running
        // sum would no longer agree with this total.
        for (const XMaterialEntity* material : qAsConst(materials_))
            labelTotal_ += std::max(0, material->GetRightAmound());
    }
    const int perPage = rows_ * columns_;
    SetSumPage(1);
    // Rounds up the labels that do not fit on the first page. With 24 a page, 50 labels give (50 -
    // 24 + 23) / 24 = 2 extra pages, 25 give one and 24 none. Without labels the count stays at
    // one page, which Draw leaves empty.
    extraPageCount_ = labelTotal_ > perPage ? (labelTotal_ - perPage + perPage - 1) / perPage : 0;
    AddSumPage(extraPageCount_);
    return true;
}

const XMaterialEntity* XSheetLabelPrint::MaterialOf(int index) const
{
    if (index < 0 || index >= labelTotal_ || materials_.isEmpty())
        return nullptr;
    if (printNum_ > 0)
        return materials_.first();
    // Walks the amounts until their sum passes the index. Amounts 2, 0, 3 give labels 0 and 1 to
    // the first material and 2 to 4 to the third; an amount of 0 never lifts the sum, so that
    // material gets no label.
    int running = 0;
    for (const XMaterialEntity* material : materials_) {
        running += std::max(0, material->GetRightAmound());
        if (running > index)
            return material;
    }
    return nullptr;
}

QStringList XSheetLabelPrint::LabelLines(int index) const
{
    const XMaterialEntity* material = MaterialOf(index);
    if (!material)
        return {};
    QStringList lines;
    lines << (project_ ? project_->GetName() : QString()) + QLatin1Char(' ') + GetOwnerName();
    if (printName_)
        lines << material->GetName();
    if (printBrand_) {
        const QString brand = XSheetPlanPrint::BrandName(material);
        // A missing brand leaves an empty line instead of none, so the lines below keep their
        // place on the label.
        lines << (brand.isEmpty() ? QString() : brand + QLatin1Char(' ') + material->GetCode());
    }
    const double area = material->GetSlabArea() / 1000000.0;
    if (material->GetIsIrregular()) {
        // Numbered among the irregular sheets, as the sheet plan numbers its drawings.
        int number = 0;
        for (const XMaterialEntity* other : materials_) {
            if (other->GetIsIrregular())
                ++number;
            if (other == material)
                break;
        }
        lines << XLanguage::Tr(835) + QString::number(number);
    } else {
        QString size = XSheetPlanPrint::SizeText(material) + QLatin1Char('*') + QString::number(material->GetRightAmound())
            + QLatin1Char('(') + XLanguage::Tr(610) + QLatin1Char(')');
        // Only an area strictly above the tempering limit gets the mark. Both are compared in m²,
        // after the division by 1000000.
        if (area > material->GetTemperingArea())
            size += QLatin1Char(' ') + material->GetTemperingLabel();
        lines << size;
    }
    if (printArea_)
        lines << XFormatTool::FormatDouble(area, m_uiConfigService.GetIntVal(64)) + QLatin1Char('(') + XLanguage::Tr(271)
                + QLatin1Char(')');
    lines << material->GetPosition();
    return lines;
}

void XSheetLabelPrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    Q_UNUSED(printer);
    // Before a successful InitData the line and label counts are 0, so nothing is drawn or divided
    // by. The page count must be at least 1 for the clamp below, whose upper bound may not lie
    // under its lower one.
    if (GetSumPage() < 1 || labelTotal_ <= 0 || linesPerLabel_ <= 0)
        return;
    const QRectF& rect = GetPageRect();
    const QSizeF label = LabelSize(rect.size(), GetBodyRect().width());
    if (label.width() <= 0 || label.height() <= 0)
        return;
    const double gap = spacing_ * m_colWidthHalf; // w1: 1/272 of the body width
    const double lineHeight = label.height() / linesPerLabel_;
    const int left = int(rect.left());
    const int top = int(rect.top());
    const int p = std::clamp(page, 1, GetSumPage());
    painter.save();
    painter.setFont(m_textFont);
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            // Labels run along the rows and on across pages. With 3 columns and 8 rows, row 1,
            // column 2 of page 2 shows label 2 + 3 * (1 + 8) = 29.
            const int index = c + columns_ * (r + (p - 1) * rows_);
            if (index >= labelTotal_) {
                // The last page may end in mid-row; this early exit needs its own restore to match
                // the save above.
                painter.restore();
                return;
            }
            const QStringList lines = LabelLines(index);
            const QPointF corner(c * label.width() + left + c * gap, r * label.height() + top + r * gap);
            for (int i = 0; i < lines.size(); ++i)
                DrawTextByRect(painter, QRectF(corner.x(), corner.y() + i * lineHeight, label.width(), lineHeight),
                               lines.at(i));
        }
    }
    painter.restore();
}

} // namespace qav::ui::print
