// The project material detail report form.
#include "ui/print/x_project_material_detailed_print.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_enums.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QPainter>
#include <algorithm>

namespace qav::ui::print {

using qav::core::XBeanTool;
using qav::core::XFormatTool;
using qav::core::XInfo;
using qav::core::XLanguage;

namespace {
// The body is a grid of 23 equal rows: row 0 takes the project, customer and date, row 1 the
// column headings, rows 2 to 21 the entries and row 22 the page number. Draw's line count, row
// offsets and footer row depend on this split, so they must change along with either constant.
constexpr int ROWS = 23;
constexpr int ENTRIES_PER_PAGE = 20;
} // namespace

XProjectMaterialDetailedPrint::XProjectMaterialDetailedPrint(qav::entity::customer::XProjectEntity* project)
    : project_(project)
{
}

XProjectMaterialDetailedPrint::~XProjectMaterialDetailedPrint() = default;

// A project without entries still succeeds, but with a page count of 0, and Draw then paints
// nothing.
bool XProjectMaterialDetailedPrint::InitData(XInfo& info)
{
    if (!project_) {
        info.Append(10073);
        info.SetError();
        info.SetIsFunResult(false);
        return false;
    }
    SetTitle(XLanguage::Tr(261));
    const QString id = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(id, GetTitle(), 20);
    // The list is taken after the sort, and its order then fixes both the paging and the printed
    // numbers.
    project_->SortProjectMaterial();
    entries_ = project_->GetSeriesAndProjectMaterialList();
    // Rounds up: 40 entries give (40 + 19) / 20 = 2 pages, 41 give 3.
    SetSumPage((entries_.size() + ENTRIES_PER_PAGE - 1) / ENTRIES_PER_PAGE);
    emit SendInitProgress(id, GetTitle(), 100);
    info.SetIsFunResult(true);
    return true;
}

// The entry's runtime type decides what is filled: a series is tried first, then a material
// choice, and anything else leaves the row blank. Draw reads the cells by position, so even the
// early returns must hand back eight strings.
QStringList XProjectMaterialDetailedPrint::EntryCells(int index) const
{
    QStringList cells;
    for (int i = 0; i < 8; ++i)
        cells << QString();
    if (index < 0 || index >= entries_.size() || !entries_.at(index))
        return cells;
    qav::core::XBaseEntity* entry = entries_.at(index);
    if (const auto* series = qobject_cast<qav::entity::doorwindow::XSeriesEntity*>(entry)) {
        cells[1] = series->GetName();
        return cells;
    }
    const auto* choice = qobject_cast<qav::entity::produce::XProjectMaterialEntity*>(entry);
    if (!choice)
        return cells;
    // The application's enterprise takes precedence over the project's own. project_ needs no
    // check here, because entries_ is filled only after InitData has found a project.
    auto* enterprise = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise : project_->GetEnterpriseEntity();
    const qav::entity::material::XMaterialEntity* material = nullptr;
    const qav::entity::material::XMaterialTypeEntity* type = nullptr;
    const qav::entity::material::XMaterialBrandEntity* brand = nullptr;
    if (enterprise) {
        material = XBeanTool::GetEntityById<qav::entity::material::XMaterialEntity>(enterprise->GetMaterialList(),
                                                                                   choice->GetMaterialId());
        // Type and brand are reached through the material, so an unknown material id leaves all
        // three null.
        if (material) {
            type = enterprise->GetMaterialTypeById(material->GetTypeId());
            brand = enterprise->GetMaterialBrandById(material->GetBrandId());
        }
    }
    const QString yes = QStringLiteral("√");
    const QString no = QStringLiteral("×");
    // The number is the place in the whole list, series included: with a series at index 0, its
    // first material prints 2. It runs on across pages.
    cells[0] = QString::number(index + 1);
    cells[1] = (brand ? brand->GetName() : QString()) + (material ? material->GetName() : QString());
    // Money: fixed notation, never an exponent ("9876543.2", not "9.87654e+06").
    cells[2] = XFormatTool::FormatMoney(choice->GetUnitPrice(), 6);
    // -1 stands for a type that was not found; the default branch then leaves the valuation unit
    // empty.
    const int kind = type ? type->GetType() : -1;
    switch (kind) {
    case qav::entity::material::XMT_LINE: cells[3] = XLanguage::Tr(choice->GetIsOptimizeLine() ? 605 : 682); break;
    case qav::entity::material::XMT_SLAB: cells[3] = XLanguage::Tr(271); break;
    case qav::entity::material::XMT_COUNT: cells[3] = XLanguage::Tr(606); break;
    case qav::entity::material::XMT_LIQUID: cells[3] = XLanguage::Tr(607); break;
    default: break;
    }
    cells[4] = (choice->GetIsEnable() ? yes : no) + QLatin1Char('/') + (choice->GetIsDef() ? yes : no);
    // The default length is printed only for a line material that is optimised; otherwise the cell
    // stays empty.
    if (kind == qav::entity::material::XMT_LINE && choice->GetIsOptimizeLine())
        cells[5] = yes + QLatin1Char('/') + XFormatTool::FormatDouble(choice->GetDefOptimizeLength(), 2);
    cells[6] = choice->GetPosition();
    if (type && material)
        cells[7] = type->GetMaterialParamDetails(material->GetMaterialParamValueList());
    return cells;
}

void XProjectMaterialDetailedPrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    // The page count must be at least 1 from here on, since std::clamp requires an upper bound no
    // lower than the lower one. Leaving before save() also keeps save and restore paired.
    if (GetSumPage() < 1 || !project_)
        return;
    const int p = std::clamp(page, 1, GetSumPage());
    painter.save();
    XBasePrint::Draw(printer, painter, p);
    const QRectF& body = GetBodyRect();
    const double x0 = body.left();
    // Horizontal positions are counted in 272nds of the body width, so the layout scales with the
    // page: the column from 20 to 70 takes 50/272 of it.
    const double u = body.width() / 272;
    const double h = body.height() / ROWS;
    // The vertical lines end one row above the body's lower edge, which keeps the page number row
    // undivided.
    const double bottom = body.bottom() - h;
    const auto cell = [&](double from, double to, int row) { return QRectF(x0 + from * u, body.top() + row * h, (to - from) * u, h); };
    painter.setPen(m_thinPen);
    int y = int(body.top() + h);
    for (int i = 0; i < 22; ++i) {
        painter.drawLine(QLineF(x0, y, body.right(), y));
        y = int(y + h);
    }
    for (double at : {20.0, 70.0, 90.0, 150.0, 170.0})
        painter.drawLine(QLineF(x0 + at * u, body.top(), x0 + at * u, bottom));
    // These two start below row 0, where the customer's name runs undivided from 90 to 150.
    for (double at : {110.0, 130.0})
        painter.drawLine(QLineF(x0 + at * u, body.top() + h, x0 + at * u, bottom));

    painter.setFont(m_boldFont);
    DrawTextByRect(painter, cell(0, 20, 0), XLanguage::Tr(355));
    DrawTextByRect(painter, cell(70, 90, 0), XLanguage::Tr(44));
    DrawTextByRect(painter, cell(150, 170, 0), XLanguage::Tr(256));
    // The bounds repeat the positions of the vertical lines above, and their order is that of the
    // headings and of the cells from EntryCells; a change to one must be made in the others.
    const QList<QPair<double, double>> columns{{0, 20}, {20, 70}, {70, 90}, {90, 110}, {110, 130}, {130, 150}, {150, 170}, {170, 272}};
    const QStringList headings{XLanguage::Tr(72),
                               XLanguage::Tr(381),
                               XLanguage::Tr(867),
                               XLanguage::Tr(378),
                               XLanguage::Tr(817) + QLatin1Char('/') + XLanguage::Tr(818),
                               XLanguage::Tr(819) + QLatin1Char('/') + XLanguage::Tr(74),
                               XLanguage::Tr(249),
                               XLanguage::Tr(236) + QLatin1Char('/') + XLanguage::Tr(120) + QLatin1Char('(') + XLanguage::Tr(52)
                                   + QLatin1Char('/') + XLanguage::Tr(820) + QLatin1Char(')')};
    for (int i = 0; i < columns.size(); ++i)
        DrawTextByRect(painter, cell(columns.at(i).first, columns.at(i).second, 1), headings.at(i));
    // QString::arg fills the lowest-numbered placeholder first, so that one receives the page
    // total and the next the current page.
    painter.drawText(cell(212, 272, 22), Qt::AlignLeft | Qt::AlignTop, XLanguage::Tr(597).arg(GetSumPage()).arg(p));

    painter.setFont(m_textFont);
    DrawTextByRect(painter, cell(20, 70, 0), project_->GetName());
    const auto* customer = project_->GetCustomerEntity();
    DrawTextByRect(painter, cell(90, 150, 0), customer ? customer->GetName() : QString());
    DrawTextByRect(painter, cell(170, 272, 0), project_->GetDatetime().toString(QStringLiteral("yyyy-MM-dd")));
    const int first = (p - 1) * ENTRIES_PER_PAGE;
    for (int i = first; i < std::min<int>(first + ENTRIES_PER_PAGE, entries_.size()); ++i) {
        const QStringList cells = EntryCells(i);
        // Rows 0 and 1 are taken by the header: on page 3, which starts at entry 40, entry 45
        // lands in row 45 % 20 + 2 = 7.
        const int row = i % ENTRIES_PER_PAGE + 2;
        for (int c = 0; c < columns.size(); ++c)
            DrawTextByRect(painter, cell(columns.at(c).first, columns.at(c).second, row), cells.at(c));
    }
    painter.restore();
}

} // namespace qav::ui::print
