// The report of one process drawing.
#include "ui/print/x_process_draw_print.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/tool/x_string_tool.h"
#include <QImage>
#include <QPainter>
#include <QtMath>

namespace qav::ui::print {

using qav::core::XLanguage;
using qav::entity::material::XMaterialEntity;
using qav::entity::produce::XProcessDrawImgEntity;

namespace {

// Drops empty parts before joining, so the parts "", A, "", B are passed on as A and B and no
// separator stands beside a gap.
QString Joined(const QStringList& parts)
{
    QVector<QVariant> values;
    for (const QString& part : parts)
        if (!part.isEmpty())
            values.append(part);
    return qav::core::XStringTool::Concatenation(values, QStringLiteral(","));
}

} // namespace

// The project is borrowed and must outlive the form: batch_, drawing_ and the entries of imgs_
// point into it.
XProcessDrawPrint::XProcessDrawPrint(const QString& processDrawId, qav::entity::customer::XProjectEntity* project)
    : processDrawId_(processDrawId), project_(project)
{
}

XProcessDrawPrint::~XProcessDrawPrint() { ClearMaterials(); }

// The form owns the evaluated materials. kinds_ runs parallel to them by index, so the two lists
// are emptied together.
void XProcessDrawPrint::ClearMaterials()
{
    qDeleteAll(materials_);
    materials_.clear();
    kinds_.clear();
}

// Finds the drawing in the project, evaluates and merges its materials, collects the pictures and
// counts the pages. The order matters: the kinds need the merged list, and the page count needs
// the kinds.
bool XProcessDrawPrint::InitData(qav::core::XInfo& info)
{
    SetTitle(XLanguage::Tr(371));
    const QString progressId = qav::core::XBaseEntity::GetNewId();
    const QString progressText = XLanguage::Tr(371);
    emit SendInitProgress(progressId, progressText, 10);

    // Reset first, so that a drawing no longer found leaves Draw with nothing to paint instead of
    // the previous one.
    drawing_ = nullptr;
    // Only the project's first batch is searched; a null project or an empty batch list ends in
    // the error below.
    batch_ = project_ && !project_->GetBatchList().isEmpty() ? project_->GetBatchList().first() : nullptr;
    if (batch_)
        for (auto* drawing : batch_->GetProcessDrawList())
            if (drawing->GetId() == processDrawId_)
                drawing_ = drawing;
    emit SendInitProgress(progressId, progressText, 60);
    auto* doorWindow = drawing_ ? drawing_->GetDoorWindowEntity() : nullptr;
    auto* windowType = doorWindow ? doorWindow->GetWindowTypeEntity() : nullptr;
    // One test covers a missing batch, drawing, door/window or window type, since each step passes
    // null on. After it the title page can use door/window and window type without a check.
    if (!windowType) {
        info.Append(QStringLiteral("未查询到加工图纸信息"));
        info.SetError();
        emit SendInitProgress(progressId, progressText, 100);
        return false;
    }

    // The materials are evaluated afresh on every call, so a print after an edit shows the
    // drawing as it is now.
    ClearMaterials();
    auto& settings = qav::service::ui::XUiConfigService::GetService();
    // Stored in info ahead of GetMaterial, which receives the same info object. The setting is
    // negated on the way.
    info.AppendParam(QStringLiteral("isPm"), !settings.GetBoolVal(250));
    angle_ = settings.GetIntVal(243);
    windowType->GetMaterial(materials_, info, angle_, {}, {}, true);
    // On failure the list may already hold materials; they stay in materials_ and are freed by the
    // next ClearMaterials or the destructor.
    if (!info.GetIsFunResult()) {
        emit SendInitProgress(progressId, progressText, 100);
        return false;
    }
    // Merging must precede the loop below, because kinds_ needs one entry for each material of the
    // final list, in the same order.
    qav::entity::produce::XProcessDrawEntity::MergeMaterial(materials_, true);
    for (const XMaterialEntity* material : materials_)
        kinds_.append(GetMaterialKind(material));

    // Both counts are read back from info after the evaluation. With 3 left, 2 right and a unit
    // area of 1.5 the total area is 5 * 1.5 = 7.5.
    sumAmound_ = info.GetParam(QStringLiteral("leftSymmetricAmound")).toInt()
        + info.GetParam(QStringLiteral("rightSymmetricAmound")).toInt();
    unitArea_ = drawing_->GetUnitArea();
    sumArea_ = sumAmound_ * unitArea_;
    emit SendInitProgress(progressId, progressText, 80);

    // Keeps pictures that are open, not marked deleted and existing. The order decides the layout:
    // the first goes on the title page, the others on picture pages in pairs.
    imgs_.clear();
    for (auto* img : drawing_->GetProcessDrawImgList())
        if (img->GetIsOpen() && !img->GetIsDelEntityState() && img->GetExists())
            imgs_.append(img);

    // The pages after the title page take 52 materials each, counted by material (the blank rows
    // between kinds only exist on the title page), so no material is printed twice.
    int pages = 1;
    const int rest = materials_.size() - GetFirstPageMaterialCount();
    // Rounded up: with 52 to a page, 53 remaining materials need (53 + 51) / 52 = 2 pages. Zero or
    // fewer remaining need none.
    materialPages_ = rest > 0 ? (rest + pageRows_ - 1) / pageRows_ : 0;
    pages += materialPages_;
    // With 5 pictures, one is on the title page and four fill 5 / 2 = 2 pages; with 4, the second
    // of two pages holds a single picture.
    imgPages_ = imgs_.size() >= 2 ? imgs_.size() / 2 : 0; // ceil((n - 1) / 2)
    pages += imgPages_;
    SetSumPage(pages);
    emit SendInitProgress(progressId, progressText, 100);
    return true;
}

// Looks the material's type up in the drawing's enterprise, or in the project's when the drawing
// has none. Unknown kinds give -1 and therefore count as one kind when neighbours are compared.
int XProcessDrawPrint::GetMaterialKind(const XMaterialEntity* material) const
{
    qav::entity::customer::XEnterpriseEntity* enterprise = drawing_ ? drawing_->GetParentByEnterprise() : nullptr;
    if (!enterprise && project_)
        enterprise = project_->GetEnterpriseEntity();
    if (!enterprise)
        return -1;
    const auto* type = enterprise->GetMaterialTypeById(material->GetTypeId());
    return type ? type->GetType() : -1;
}

// One slot per material plus one for each change of kind between neighbours: kinds 1, 1, 2, 2, 1
// need 5 + 2 = 7. A kind that comes back later is separated again.
int XProcessDrawPrint::GetMaterialSlots() const
{
    int count = materials_.size();
    for (int i = 1; i < kinds_.size(); ++i)
        if (kinds_.at(i) != kinds_.at(i - 1))
            ++count;
    return count;
}

// Replays the row counting of DrawTitlePage without painting. Both loops must stay alike, or
// materials would be skipped or repeated on page 2. With 4 rows and kinds 1, 1, 2, 2 the blank row
// takes the third slot, so 3 materials fit.
int XProcessDrawPrint::GetFirstPageMaterialCount() const
{
    int slot = 0;
    int count = 0;
    for (int i = 0; i < materials_.size() && slot < firstPageRows_; ++i) {
        ++count;
        ++slot;
        if (i + 1 < kinds_.size() && kinds_.at(i + 1) != kinds_.at(i))
            ++slot;
    }
    return count;
}

// Irregular materials show a fixed text in place of their specification; the material tables make
// the same choice.
QString XProcessDrawPrint::GetSpecText(const XMaterialEntity* material) const
{
    return material->GetIsIrregular() ? XLanguage::Tr(834) : material->GetStrSpecifications();
}

// Needs a successful InitData. Pages run title, materials, pictures: with 2 material pages and 1
// picture page, pages 2 and 3 list materials and page 4 shows pictures.
void XProcessDrawPrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    const int pages = GetSumPage();
    if (pages < 1 || !drawing_)
        return;
    // Out-of-range pages are moved to the nearest valid one, so page 0 prints the title page.
    page = qBound(1, page, pages);
    painter.setFont(m_textFont);
    XBasePrint::Draw(printer, painter, page);
    DrawFooter(painter, page);
    if (page == 1)
        DrawTitlePage(painter);
    else if (page <= 1 + materialPages_)
        DrawMaterialPage(painter, page);
    else
        DrawImgPage(painter, page);
}

// Fills the last of the body's 23 rows, which is why the page methods end their tables and
// pictures one row above the bottom.
void XProcessDrawPrint::DrawFooter(QPainter& painter, int page)
{
    const QRectF& f = m_bodyRect;
    const double h = f.height() / 23;
    const double u = f.width() / 136;
    const double y = f.bottom() - h;
    painter.setPen(m_mediumPen);
    painter.drawLine(QPointF(f.left(), y), QPointF(f.right(), y));
    // Batch numbering changes only the printed counter, not which page is drawn.
    const int total = m_isBatchPageNum ? m_batchSumPage : GetSumPage();
    const int current = m_isBatchPageNum ? m_batchCurPage : page;
    const Qt::Alignment leftTop = Qt::AlignLeft | Qt::AlignTop;
    const QStringList labels{XLanguage::Tr(361), XLanguage::Tr(362), XLanguage::Tr(360), XLanguage::Tr(358)};
    // Both branches supply four entries, since the loop below reads names.at(0) to names.at(3).
    const QStringList names = batch_ ? QStringList{batch_->GetDesigner(), batch_->GetDrafting(), batch_->GetProofreader(),
                                                   batch_->GetApprover()}
                                     : QStringList{QString(), QString(), QString(), QString()};
    for (int i = 0; i < 4; ++i) {
        // The four pairs start at 10, 35, 60 and 85 of 136 units, each with 10 for the label and
        // 15 for the name; the counter follows at 110.
        const double x = f.left() + (10 + 25 * i) * u;
        painter.setFont(m_boldFont);
        painter.drawText(QRectF(x, y, 10 * u, h), leftTop, labels.at(i) + QStringLiteral(":"));
        painter.setFont(m_textFont);
        painter.drawText(QRectF(x + 10 * u, y, 15 * u, h), leftTop, names.at(i));
    }
    painter.setFont(m_boldFont);
    painter.drawText(QRectF(f.left() + 110 * u, y, 30 * u, h), leftTop,
                     XLanguage::Tr(597).arg(total).arg(current));
    painter.setFont(m_textFont);
}

// The left 60 of 136 units hold job data, picture and crafts, the right 76 the material table.
// Positions are computed separately for rules, labels and values, so a moved rule needs its texts
// moved too.
void XProcessDrawPrint::DrawTitlePage(QPainter& painter)
{
    const QRectF& f = m_bodyRect;
    const double L = f.left(), T = f.top(), R = f.right(), B = f.bottom();
    const double H = f.height() / 23;
    // Two heading rows and the footer are taken off the 23, and the remainder is split into 27
    // material rows. firstPageRows_ must not exceed 27, or materials would run into the footer.
    const double X = (f.height() - 3 * H) / 27;
    const double U = f.width() / 136;
    // Column widths are cut to whole pixels; rules and texts use the same a and b and therefore
    // stay aligned.
    const double a = int(24 * U);
    const double b = int(13 * U);
    const double m = L + 60 * U;

    painter.setPen(m_mediumPen);
    painter.drawLine(QPointF(m, T), QPointF(m, B - H));
    painter.setPen(m_thinPen);
    for (double y : {T + H, T + 2 * H})
        painter.drawLine(QPointF(L, y), QPointF(R, y));
    // Bottom of the count and area cells, then the tops of the two craft boxes, each 15 units high
    // above the footer.
    for (double y : {T + 4 * H, B - H - 30 * U, B - H - 15 * U})
        painter.drawLine(QPointF(L, y), QPointF(m, y));
    painter.drawLine(QPointF(L + 10 * U, T), QPointF(L + 10 * U, T + 4 * H));
    for (int k = 2; k <= 5; ++k)
        painter.drawLine(QPointF(L + 10 * k * U, T + 2 * H), QPointF(L + 10 * k * U, T + 4 * H));
    // 26 rules divide the table into its 27 rows.
    for (int k = 1; k <= 26; ++k)
        painter.drawLine(QPointF(m, T + 2 * H + k * X), QPointF(R, T + 2 * H + k * X));
    for (double x : {m + a, m + a + b, m + 2 * a + b, m + 2 * a + b + 6 * U})
        painter.drawLine(QPointF(x, T + H), QPointF(x, B - H));

    // Labels.
    painter.setFont(m_boldFont);
    painter.drawText(QRectF(L, T, 10 * U, H), Qt::AlignCenter, XLanguage::Tr(355));
    painter.drawText(QRectF(L + 30 * U, T, 10 * U, H), Qt::AlignCenter, XLanguage::Tr(363));
    painter.drawText(QRectF(m, T, R - m, H), Qt::AlignCenter, XLanguage::Tr(600));
    painter.drawText(QRectF(L, T + H, 10 * U, H), Qt::AlignCenter, XLanguage::Tr({5, 827}));
    painter.drawText(QRectF(L + 30 * U, T + H, 10 * U, H), Qt::AlignCenter, XLanguage::Tr({826, 827}));
    painter.drawText(QRectF(m, T + H, a, H), Qt::AlignCenter, XLanguage::Tr(45));
    painter.drawText(QRectF(m + a, T + H, b, H), Qt::AlignCenter, XLanguage::Tr(120));
    painter.drawText(QRectF(m + a + b, T + H, a, H), Qt::AlignCenter, XLanguage::Tr(300) + QStringLiteral("(mm)"));
    painter.drawText(QRectF(m + 2 * a + b, T + H, 6 * U, H), Qt::AlignCenter, XLanguage::Tr(73));
    painter.drawText(QRectF(m + 2 * a + b + 6 * U, T + H, int(9 * U), H), Qt::AlignCenter, XLanguage::Tr(249));
    const QString unitPiece = QStringLiteral("(") + XLanguage::Tr(365) + QStringLiteral(")");
    const QString unitArea = QStringLiteral("(") + XLanguage::Tr(271) + QStringLiteral(")");
    // Label and unit share a cell two rows high: the label sits at the bottom of the upper row and
    // the unit at the top of the lower, so they read as one block.
    painter.drawText(QRectF(L, T + 2 * H, 10 * U, H), Qt::AlignHCenter | Qt::AlignBottom, XLanguage::Tr(73));
    painter.drawText(QRectF(L, T + 3 * H, 10 * U, H), Qt::AlignHCenter | Qt::AlignTop, unitPiece);
    painter.drawText(QRectF(L + 20 * U, T + 2 * H, 10 * U, H), Qt::AlignHCenter | Qt::AlignBottom, XLanguage::Tr(266));
    painter.drawText(QRectF(L + 20 * U, T + 3 * H, 10 * U, H), Qt::AlignHCenter | Qt::AlignTop, unitArea);
    painter.drawText(QRectF(L + 40 * U, T + 2 * H, 10 * U, H), Qt::AlignHCenter | Qt::AlignBottom, XLanguage::Tr(267));
    painter.drawText(QRectF(L + 40 * U, T + 3 * H, 10 * U, H), Qt::AlignHCenter | Qt::AlignTop, unitArea);
    const Qt::Alignment leftTop = Qt::AlignLeft | Qt::AlignTop;
    painter.drawText(QRectF(L + ToPixel(2), B - H - 30 * U + ToPixel(1), 60 * U, H), leftTop,
                     XLanguage::Tr(274) + QStringLiteral(":"));
    painter.drawText(QRectF(L + ToPixel(2), B - H - 15 * U + ToPixel(1), 60 * U, H), leftTop,
                     XLanguage::Tr(275) + QStringLiteral(":"));

    // Values.
    painter.setFont(m_textFont);
    // The engineering job may be missing and is checked at each use. Project and batch need no
    // check here, because InitData reaches the drawing only through them.
    auto* doorWindow = drawing_->GetDoorWindowEntity();
    auto* engineering = drawing_->GetEngineeringEntity();
    auto* windowType = doorWindow->GetWindowTypeEntity();
    painter.drawText(QRectF(L + 10 * U, T, 20 * U, H), Qt::AlignCenter, project_->GetName());
    painter.drawText(QRectF(L + 10 * U, T + H, 20 * U, H), Qt::AlignCenter,
                     (engineering ? engineering->GetName() : QString()) + QStringLiteral("/") + doorWindow->GetCode());
    painter.drawText(QRectF(L + 40 * U, T, 20 * U, H), Qt::AlignCenter,
                     drawing_->GetCreatetime().toString(QStringLiteral("yyyy-MM-dd")));
    DrawTextByRect(painter, QRectF(L + 40 * U, T + H, 20 * U, H),
                   batch_->GetName() + QStringLiteral("/") + drawing_->GetName());
    // A symmetric type splits the cell into two lines, the left title with its count above the
    // right one.
    if (windowType->GetIsSymmetric()) {
        painter.drawText(QRectF(L + 10 * U, T + 2 * H, 10 * U, H), Qt::AlignCenter,
                         windowType->GetLeftSymmetricTitle() + QString::number(drawing_->GetAmound()));
        painter.drawText(QRectF(L + 10 * U, T + 3 * H, 10 * U, H), Qt::AlignCenter,
                         windowType->GetRightSymmetricTitle() + QString::number(drawing_->GetRightSymmetricAmound()));
    } else {
        painter.drawText(QRectF(L + 10 * U, T + 2 * H, 10 * U, 2 * H), Qt::AlignCenter,
                         QString::number(drawing_->GetRightSymmetricAmound()));
    }
    auto& settings = qav::service::ui::XUiConfigService::GetService();
    // Unit and total area each take their format argument from a setting of their own, read while
    // drawing.
    painter.drawText(QRectF(L + 30 * U, T + 2 * H, 10 * U, 2 * H), Qt::AlignCenter,
                     qav::core::XFormatTool::FormatDouble(unitArea_, settings.GetIntVal(64)));
    painter.drawText(QRectF(L + 50 * U, T + 2 * H, 10 * U, 2 * H), Qt::AlignCenter,
                     qav::core::XFormatTool::FormatDouble(sumArea_, settings.GetIntVal(77)));

    // The first printable thumbnail and its caption.
    const XProcessDrawImgEntity* first = imgs_.isEmpty() ? nullptr : imgs_.first();
    // The area runs from below the four head rows down to the craft boxes. Without a picture first
    // is null, and DrawThumbnail and GetThumbnailCaption fall back to their defaults.
    DrawThumbnail(painter, QRectF(L, T + 4 * H, 60 * U, f.height() - 5 * H - 30 * U), first);
    // This row ends exactly at the top of the craft boxes, B - H - 30 * U.
    painter.drawText(QRectF(L, B - 30 * U - 2 * H, 60 * U, H), Qt::AlignCenter, GetThumbnailCaption(first));

    // Crafts: only the non-empty ones, so none starts with a separator.
    auto* project = project_;
    // Ordered from the general to the particular: project, engineering job, door/window, drawing.
    const QString make = Joined({project->GetMakeCraft(), engineering ? engineering->GetMakeCraft() : QString(),
                                 doorWindow->GetMakeCraft(), drawing_->GetMakeCraft()});
    const QString install = Joined({project->GetInstallCraft(), engineering ? engineering->GetInstallCraft() : QString(),
                                    doorWindow->GetInstallCraft(), drawing_->GetInstallCraft()});
    // Kept as an int because word wrap is a text flag and not an alignment, and this drawText
    // overload takes its flags as int.
    const int wrap = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // Starts one row below the box's top rule to leave room for the caption, and is shortened by
    // that row so it ends at the next rule.
    painter.drawText(QRectF(L + ToPixel(2), B - 30 * U, 60 * U, 15 * U - H), wrap, make);
    painter.drawText(QRectF(L + ToPixel(2), B - 30 * U + ToPixel(30), 60 * U, 15 * U - H), wrap, install);

    // Materials, a blank row between material kinds.
    int slot = 0;
    // slot counts table rows and i materials; they drift apart by one at each change of kind.
    // GetFirstPageMaterialCount repeats this loop and must follow a change here.
    for (int i = 0; i < materials_.size() && slot < firstPageRows_; ++i) {
        const XMaterialEntity* material = materials_.at(i);
        const double y = T + 2 * H + slot * X;
        DrawTextByRect(painter, QRectF(m, y, a, X), material->GetNameAndProcessDrawMaterialPelSort());
        DrawTextByRect(painter, QRectF(m + a, y, b, X), material->GetCode());
        if (material->GetIsIrregular())
            painter.drawText(QRectF(m + a + b, y, a, X), Qt::AlignCenter, XLanguage::Tr(834));
        else
            DrawTextByRect(painter, QRectF(m + a + b, y, a, X), material->GetStrSpecifications());
        DrawTextByRect(painter, QRectF(m + 2 * a + b, y, 6 * U, X), QString::number(material->GetRightAndLeftAmound()));
        DrawTextByRect(painter, QRectF(m + 2 * a + b + 6 * U, y, int(9 * U), X), material->GetPosition());
        ++slot;
        if (i + 1 < kinds_.size() && kinds_.at(i + 1) != kinds_.at(i))
            ++slot;
    }
}

// Draws the two top rows shared by material and picture pages: the drawing's data, then the
// caption. Content of those pages must start at T + 2 * H.
void XProcessDrawPrint::DrawHeaderRow(QPainter& painter, const QString& caption)
{
    const QRectF& f = m_bodyRect;
    const double L = f.left(), T = f.top();
    const double H = f.height() / 23;
    const double U = f.width() / 136;
    const double M = f.width() / 2;
    // Sized so that four pairs of a 10-unit label and a value fill the width: at 136 units M is 68
    // and D is 24, so the pairs start at 0, 34, 68 and 102.
    const double D = (M - 20 * U) / 2;
    painter.setPen(m_thinPen);
    for (double y : {T + H, T + 2 * H})
        painter.drawLine(QPointF(L, y), QPointF(f.right(), y));
    for (double x : {10 * U, 10 * U + D, 20 * U + D, 20 * U + 2 * D, 30 * U + 2 * D, 30 * U + 3 * D, 40 * U + 3 * D})
        painter.drawLine(QPointF(L + x, T), QPointF(L + x, T + H));
    auto* doorWindow = drawing_->GetDoorWindowEntity();
    auto* engineering = drawing_->GetEngineeringEntity();
    const QStringList labels{XLanguage::Tr(355), XLanguage::Tr({5, 827}),
                             XLanguage::Tr({826, 827}), XLanguage::Tr(363)};
    const QStringList values{project_->GetName(),
                             (engineering ? engineering->GetName() : QString()) + QStringLiteral("/") + doorWindow->GetCode(),
                             batch_->GetName() + QStringLiteral("/") + drawing_->GetName(),
                             drawing_->GetCreatetime().toString(QStringLiteral("yyyy-MM-dd"))};
    for (int i = 0; i < 4; ++i) {
        const double x = L + i * (10 * U + D);
        painter.setFont(m_boldFont);
        painter.drawText(QRectF(x, T, 10 * U, H), Qt::AlignCenter, labels.at(i));
        painter.setFont(m_textFont);
        if (i == 2)
            DrawTextByRect(painter, QRectF(x + 10 * U, T, D, H), values.at(i));
        else
            painter.drawText(QRectF(x + 10 * U, T, D, H), Qt::AlignCenter, values.at(i));
    }
    painter.setFont(m_boldFont);
    painter.drawText(QRectF(L, T + H, f.width(), H), Qt::AlignCenter, caption);
    painter.setFont(m_textFont);
}

// Two tables side by side, each with a heading row and 26 material rows, which gives room for 52.
// pageRows_ must not exceed that.
void XProcessDrawPrint::DrawMaterialPage(QPainter& painter, int page)
{
    const QRectF& f = m_bodyRect;
    const double L = f.left(), T = f.top(), B = f.bottom();
    const double H = f.height() / 23;
    const double X = (f.height() - 3 * H) / 27;
    const double M = f.width() / 2;
    DrawHeaderRow(painter, XLanguage::Tr(598));
    painter.setPen(m_thinPen);
    for (int k = 1; k <= 26; ++k)
        painter.drawLine(QPointF(L, T + 2 * H + k * X), QPointF(f.right(), T + 2 * H + k * X));
    // Offsets in half widths: the running sums of the column shares below, the middle line at 1.0,
    // and the same sums again for the right half.
    for (double x : {0.35, 0.5, 0.75, 0.85, 1.0, 1.35, 1.5, 1.75, 1.85})
        painter.drawLine(QPointF(L + x * M, T + 2 * H), QPointF(L + x * M, B - H));
    // Text number and share of the half width; the shares add up to 1. The cells further down
    // repeat these shares as literals and must change with them.
    const QList<QPair<int, double>> columns{{45, 0.35}, {120, 0.15}, {300, 0.25}, {73, 0.1}, {249, 0.15}};
    painter.setFont(m_boldFont);
    for (int half = 0; half < 2; ++half) {
        double x = L + half * M;
        for (const auto& column : columns) {
            painter.drawText(QRectF(x, T + 2 * H, column.second * M, X), Qt::AlignCenter, XLanguage::Tr(column.first));
            x += column.second * M;
        }
    }
    painter.setFont(m_textFont);
    // The page's materials by index: 52 after those of the title page and the pages before.
    const int begin = GetFirstPageMaterialCount() + (page - 2) * pageRows_;
    const int end = qMin(materials_.size(), begin + pageRows_);
    for (int index = begin; index < end; ++index) {
        const int i = index - begin;
        const XMaterialEntity* material = materials_.at(index);
        // Fills row by row, left then right: the sixth material of the page, i = 5, goes to the
        // right half in the third row. The extra X in y skips the heading row.
        double x = L + (i % 2) * M;
        const double y = T + 2 * H + X + (i / 2) * X;
        DrawTextByRect(painter, QRectF(x, y, 0.35 * M, X), material->GetName());
        x += 0.35 * M;
        DrawTextByRect(painter, QRectF(x, y, 0.15 * M, X), material->GetCode());
        x += 0.15 * M;
        if (material->GetIsIrregular())
            painter.drawText(QRectF(x, y, 0.25 * M, X), Qt::AlignCenter, XLanguage::Tr(834));
        else
            DrawTextByRect(painter, QRectF(x, y, 0.25 * M, X), material->GetStrSpecifications());
        x += 0.25 * M;
        DrawTextByRect(painter, QRectF(x, y, 0.1 * M, X), QString::number(material->GetRightAndLeftAmound()));
        x += 0.1 * M;
        DrawTextByRect(painter, QRectF(x, y, 0.15 * M, X), material->GetPosition());
    }
}

// Shows up to two pictures between the header rows and the footer, beginning with the second
// picture, as the first is on the title page.
void XProcessDrawPrint::DrawImgPage(QPainter& painter, int page)
{
    const QRectF& f = m_bodyRect;
    const double L = f.left(), T = f.top(), B = f.bottom();
    const double H = f.height() / 23;
    DrawHeaderRow(painter, XLanguage::Tr(615));
    // With 2 material pages, page 4 gives n = 1 * 2 - 1 = 1 and shows pictures 1 and 2; page 5
    // gives n = 3. An index outside the list leaves only header and footer.
    const int n = (page - 1 - materialPages_) * 2 - 1;
    if (n < 0 || n >= imgs_.size())
        return;
    const bool pair = n + 1 < imgs_.size();
    // A last picture without a partner gets the full width.
    const double width = pair ? f.width() / 2 : f.width();
    for (int k = 0; k < (pair ? 2 : 1); ++k) {
        const QRectF area(L + k * width, T + 2 * H, width, f.height() - 3 * H);
        DrawThumbnail(painter, area, imgs_.at(n + k));
        painter.drawText(QRectF(area.left(), B - 2 * H, width, H), Qt::AlignCenter, GetThumbnailCaption(imgs_.at(n + k)));
    }
}

// Accepts a null picture. Null, not existing and failing to load all end in the default image, so
// the frame is never left empty for want of a file.
void XProcessDrawPrint::DrawThumbnail(QPainter& painter, const QRectF& area, const XProcessDrawImgEntity* img)
{
    const QRectF target = qav::core::XGeometricTool::GetRectFBy4_5(area, ToPixel(2));
    QImage image;
    if (img && img->GetExists())
        image.load(img->GetPath());
    if (image.isNull())
        image = XProcessDrawImgEntity::GetDefImage();
    // The thumbnail is rendered at the thumbnail size (square by default) with the drawing in
    // proportion inside it: fitted, not stretched, into the 5 : 4 frame.
    DrawImageFitted(painter, target, image);
}

// The caption is the name of the door/window found by the picture's group index. Without a
// picture, a door/window or a match it is a fixed text.
QString XProcessDrawPrint::GetThumbnailCaption(const XProcessDrawImgEntity* img) const
{
    auto* doorWindow = drawing_ ? drawing_->GetDoorWindowEntity() : nullptr;
    auto* head = img && doorWindow ? doorWindow->GetDoorWindowOneByGroupIndex(img->GetGroupIndex()) : nullptr;
    return head ? head->GetName() : XLanguage::Tr(818);
}

} // namespace qav::ui::print
