// The semi-finished material details report form.
#include "ui/print/x_semi_finished_material_detials_print.h"
#include "ui/print/x_semi_finished_print_subject.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_enums.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_es20_image.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QDate>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <climits>
#include <tuple>

namespace qav::ui::print {

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;

namespace {
// Collects the semi-finished goods of one type from the process drawings of a project's first job
// and paints them with their materials. InitData has to succeed first: it fills items_, the
// material lists and the page sum on which all painting relies. DrawMerge then paints one
// requested page from the shared list merged_, while DrawSeparate walks over all goods in one call
// and feeds the pages itself. Both take their pictures from Drawing, which keeps them by item
// index, and share one line grid, so the constants, the page sums and the painting loops must
// change together.
constexpr int ROWS = 23;
// Three of the 23 body rows go to the info row, the list heading and the footer; the remaining
// height is split into these 27 lines. With a body 2300 high, a row is 100 and a line (2300 - 300)
// / 27, about 74.
constexpr int LINES = 27;
// A full list page has two halves of 27 lines each, so this must stay 2 * LINES.
constexpr int PAGE_MATERIALS = 54;
// The first page of a good holds 10 lines below its drawing in the left half and 27 in the right
// half, 37 together. The split at k = 10 in DrawSeparate depends on it.
constexpr int SEPARATE_MATERIALS = 37;

// Looks the type up in the global enterprise on each call. Null stands for an unknown type as well
// as for a missing enterprise, and callers must check for it.
const XMaterialTypeEntity* TypeOf(const XMaterialEntity* material)
{
    auto* enterprise = qav::X_APPLICATION.enterprise;
    if (!material || !enterprise)
        return nullptr;
    return enterprise->GetMaterialTypeById(material->GetTypeId());
}

// Column offsets and widths of a material line, in fractions of half the body width: name 35 %,
// code 15 %, size 25 %, count 10 %, type as wide as the code.
struct XColumns
{
    // Widths are cut to whole units, so the columns may end slightly before the half does. A half
    // of 503 gives the widths 176, 75, 125, 50 and 75 and the offsets 0, 176, 251, 376 and 426,
    // ending at 501.
    explicit XColumns(double half)
    {
        widths = {double(int(half * 0.35)), double(int(half * 0.15)), double(int(half * 0.25)), double(int(half * 0.10))};
        widths << widths.at(1);
        double x = 0;
        for (double w : qAsConst(widths)) {
            offsets << x;
            x += w;
        }
    }
    QList<double> widths;
    QList<double> offsets;
};
} // namespace

// Any print type other than 0 makes InitData prepare the separate layout. The one renderer created
// here serves all goods for the life of the form.
XSemiFinishedMaterialDetialsPrint::XSemiFinishedMaterialDetialsPrint(qav::entity::customer::XProjectEntity* project,
                                                                     const QString& semiFinishedTypeId, int printType)
    : semiFinishedTypeId_(semiFinishedTypeId), project_(project), printType_(printType)
{
    renderer_ = new qav::ui::custom::XOpenglEs20Image(nullptr);
    m_uiConfigService.InitOpenglParam(renderer_->GetOpenglParam());
    // Set after InitOpenglParam, so that the configured parameters cannot replace it.
    renderer_->GetOpenglParam()->showType = 0;
}

XSemiFinishedMaterialDetialsPrint::~XSemiFinishedMaterialDetialsPrint()
{
    delete renderer_;
    qDeleteAll(merged_);
}

// Sorts in place by a three-part key. The entries must not be null, because the key reads the
// material's own sort number directly.
void XSemiFinishedMaterialDetialsPrint::SortMaterials(QList<XMaterialEntity*>& materials)
{
    // Tuples compare from left to right, so the own sort number decides only within equal type and
    // type sort: (1, 5, 2) comes before (1, 5, 3), and both before (2, 0, 0). INT_MAX moves
    // materials without a type to the end.
    const auto key = [](const XMaterialEntity* material) {
        const XMaterialTypeEntity* type = TypeOf(material);
        return std::make_tuple(type ? type->GetType() : INT_MAX, type ? type->GetSort() : INT_MAX, material->GetSort());
    };
    // A stable sort keeps materials with equal keys in the order in which they were collected.
    std::stable_sort(materials.begin(), materials.end(),
                     [&key](const XMaterialEntity* a, const XMaterialEntity* b) { return key(a) < key(b); });
}

// The order of the cells must match the headings in DrawListHeader and the widths in XColumns, and
// DrawMaterial relies on the size being at index 2. Without a type the title cell is empty.
QStringList XSemiFinishedMaterialDetialsPrint::MaterialCells(const XMaterialEntity* material)
{
    const XMaterialTypeEntity* type = TypeOf(material);
    const QString size = material->GetIsIrregular() ? XLanguage::Tr(834) : material->GetStrSpecifications();
    const QString n = QString::number(material->GetRightAndLeftAmound());
    QString count;
    // The unit text depends on the kind of type. A kind outside the four cases leaves the count
    // cell empty instead of printing a number without a unit.
    switch (type ? type->GetType() : -1) {
    case qav::entity::material::XMT_LINE: count = n + XLanguage::Tr(605); break;
    case qav::entity::material::XMT_SLAB: count = n + XLanguage::Tr(610); break;
    // A symmetric counted material prints its count once, as every other one.
    case qav::entity::material::XMT_COUNT: count = n + XLanguage::Tr(606); break;
    case qav::entity::material::XMT_LIQUID: count = n + QStringLiteral("mL"); break;
    default: break;
    }
    return {material->GetName(), material->GetCode(), size, count, type ? type->GetTitle() : QString()};
}

// Can be called again to rebuild the form. The old goods and pictures are dropped only after the
// job and the type have been found, so an early false return leaves those lists as they were.
bool XSemiFinishedMaterialDetialsPrint::InitData(XInfo& info)
{
    angle_ = m_uiConfigService.GetIntVal(243);
    engineering_ = XSemiFinishedPrintSubject::FirstEngineering(project_, info);
    if (!engineering_)
        return false;
    const auto* type = XSemiFinishedPrintSubject::Type(semiFinishedTypeId_, info);
    if (!type)
        return false;
    SetTitle(engineering_->GetName() + type->GetName() + XLanguage::Tr(600));
    // The same id goes with each progress signal of this run, so that a receiver can tell which
    // run a step belongs to.
    const QString id = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(id, GetTitle(), 10);
    const QList<qav::entity::produce::XProcessDrawEntity*>& drawings = engineering_->GetProcessDrawList();
    emit SendInitProgress(id, GetTitle(), 60);
    items_.clear();
    // Pictures are stored by item index, and a rebuilt items_ may have another good at the same
    // index, so the old pictures must go.
    drawings_.clear();
    // The form owns these materials, so they are deleted before the pointers are cleared.
    qDeleteAll(merged_);
    merged_.clear();
    itemCount_ = 0;
    for (auto* drawing : drawings) {
        auto* doorWindow = drawing->GetDoorWindowEntity();
        // A drawing without a door/window or window type has no goods to offer and is passed over.
        if (!doorWindow || !doorWindow->GetWindowTypeEntity())
            continue;
        QVector<qav::entity::produce::XSemiFinishedEntity*> goods;
        // One drawing may yield several goods; each becomes an item of its own that points back to
        // the same drawing.
        doorWindow->GetWindowTypeEntity()->GetSemiFinishedListByRecursion(goods, semiFinishedTypeId_);
        for (auto* good : qAsConst(goods)) {
            items_.append({good, good->GetWindowTypeEntity(), drawing});
            ++itemCount_;
            QList<XMaterialEntity*> materials;
            // A good without a window type stays in the list, with neither materials nor a
            // picture, and still takes up a cell or page.
            if (good->GetWindowTypeEntity())
                good->GetWindowTypeEntity()->GetMaterial(materials, info, angle_, {}, {}, true);
            // In the separate layout each good gets its own sorted and merged list, stored on the
            // good, where DrawSeparate reads it. In the merged layout the materials of all goods
            // are first gathered and then treated as one list after the loop.
            if (printType_ != 0) {
                SortMaterials(materials);
                qav::entity::produce::XProcessDrawEntity::MergeMaterial(materials, false);
                good->SetMaterialList(materials);
            } else {
                merged_ += materials;
            }
        }
    }
    if (!merged_.isEmpty())
        SortMaterials(merged_);
    if (printType_ != 0) {
        int pages = 0;
        for (const XItem& item : qAsConst(items_)) {
            const int n = item.good->GetMaterialList().size();
            // One page per good, plus the materials beyond 37 rounded up to pages of 54. With 100
            // materials, (63 + 53) / 54 = 2 extra pages, so 3 in all. DrawSeparate feeds pages by
            // the same rule, and the printed page sum is right only while both agree.
            pages += 1 + (n > SEPARATE_MATERIALS ? (n - SEPARATE_MATERIALS + PAGE_MATERIALS - 1) / PAGE_MATERIALS : 0);
        }
        SetSumPage(pages);
    } else {
        // Must come before the page count, which has to use the list as DrawMerge will read it.
        qav::entity::produce::XProcessDrawEntity::MergeMaterial(merged_, false);
        // Rounded up: four goods fit in a row and three rows on a page, so 5 goods take 2 rows and
        // 1 page, and 13 goods take 4 rows and 2 pages.
        drawingRows_ = (itemCount_ + 3) / 4;
        drawingPages_ = (itemCount_ + 11) / 12;
        SetSumPage(1);
        // A row of drawings is 9 lines high and displaces 18 materials, so everything is counted
        // in material places. 5 goods and 30 materials need 30 + 18 * 2 = 66 places, which is 12
        // more than one page holds, hence 1 extra page.
        const int u = merged_.size() + 18 * drawingRows_;
        extraPageCount_ = u > PAGE_MATERIALS ? (u - PAGE_MATERIALS + PAGE_MATERIALS - 1) / PAGE_MATERIALS : 0;
        AddSumPage(extraPageCount_);
    }
    emit SendInitProgress(id, GetTitle(), 100);
    info.SetIsFunResult(true);
    return true;
}

// Paints the top row and the footer shared by both layouts. The top row has three pairs of a label
// and a value, which fill the whole width.
void XSemiFinishedMaterialDetialsPrint::DrawInfoRow(QPainter& painter, int page)
{
    const QRectF& body = GetBodyRect();
    const double left = body.left();
    const double top = body.top();
    const double h = body.height() / ROWS;
    const double w20 = m_colWidth10;
    // With a body 990 wide and labels of 30, each value gets 300 and the lines fall at 30, 330,
    // 360, 660, 690 and 990.
    const double l = (body.width() - 3 * w20) / 3;
    painter.setPen(m_thinPen);
    for (double x : {left + w20, left + w20 + l, left + 2 * w20 + l, left + 2 * w20 + 2 * l, left + 3 * w20 + 2 * l,
                     left + 3 * w20 + 3 * l})
        painter.drawLine(QLineF(x, top, x, top + h));
    painter.drawLine(QLineF(left, top + h, body.right(), top + h));
    painter.setPen(m_mediumPen);
    painter.drawLine(QLineF(left, body.bottom() - h, body.right(), body.bottom() - h));
    painter.setFont(m_boldFont);
    DrawTextByRect(painter, QRectF(left, top, w20, h), XLanguage::Tr(355));
    DrawTextByRect(painter, QRectF(left + w20 + l, top, w20, h), XLanguage::Tr({5, 827}));
    DrawTextByRect(painter, QRectF(left + 2 * w20 + 2 * l, top, w20, h), XLanguage::Tr(363));
    // Each arg() fills the lowest numbered marker still open, so the total goes into the first one
    // and the page number into the second.
    painter.drawText(QRectF(body.right() - m_colWidth15, body.bottom() - h + m_colWidthHalf, 2 * m_colWidth15, h),
                     Qt::AlignLeft | Qt::AlignTop, XLanguage::Tr(597).arg(GetSumPage()).arg(page));
    painter.setFont(m_textFont);
    DrawTextByRect(painter, QRectF(left + w20, top, l, h), project_->GetName());
    DrawTextByRect(painter, QRectF(left + 2 * w20 + l, top, l, h), engineering_->GetName());
    // The date is read while painting, so a later print of the same form carries the later date.
    DrawTextByRect(painter, QRectF(left + 3 * w20 + 2 * l, top, l, h), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
}

// The cells start at the same truncated positions as the lines from DrawListColumnLines; both must
// round alike, or text and lines drift apart.
void XSemiFinishedMaterialDetialsPrint::DrawListHeader(QPainter& painter, double x, double y)
{
    const QRectF& body = GetBodyRect();
    const double t = (body.height() - 3 * body.height() / ROWS) / LINES;
    const XColumns columns(body.width() / 2);
    const QList<int> headings{45, 120, 300, 73, 47};
    painter.setFont(m_boldFont);
    for (int i = 0; i < headings.size(); ++i)
        DrawTextByRect(painter, QRectF(int(x + columns.offsets.at(i)), y, columns.widths.at(i), t),
                       XLanguage::Tr(headings.at(i)));
}

void XSemiFinishedMaterialDetialsPrint::DrawListColumnLines(QPainter& painter, double x, double from, double to)
{
    const XColumns columns(GetBodyRect().width() / 2);
    painter.setPen(m_thinPen);
    // Starts at 1 because offset 0 is the edge of the list half, which the callers take care of.
    for (int i = 1; i < columns.offsets.size(); ++i)
        painter.drawLine(QLineF(int(x + columns.offsets.at(i)), from, int(x + columns.offsets.at(i)), to));
}

void XSemiFinishedMaterialDetialsPrint::DrawMaterial(QPainter& painter, const XMaterialEntity* material, double x, double y)
{
    const QRectF& body = GetBodyRect();
    const double t = (body.height() - 3 * body.height() / ROWS) / LINES;
    const XColumns columns(body.width() / 2);
    const QStringList cells = MaterialCells(material);
    painter.setFont(m_textFont);
    for (int i = 0; i < cells.size(); ++i) {
        const QRectF cell(int(x + columns.offsets.at(i)), y, columns.widths.at(i), t);
        if (i == 2 && material->GetIsIrregular())
            painter.drawText(cell, Qt::AlignCenter, cells.at(i));
        else
            DrawTextByRect(painter, cell, cells.at(i));
    }
}

// The index must be a valid position in items_. An empty result is stored too, so a good that
// could not be drawn is not tried again until InitData clears the store.
QImage XSemiFinishedMaterialDetialsPrint::Drawing(int index)
{
    const auto found = drawings_.constFind(index);
    if (found != drawings_.constEnd())
        return *found;
    QImage image;
    qav::entity::doorwindow::XWindowTypeEntity* windowType = items_.at(index).windowType;
    if (renderer_ && windowType) {
        // Render errors are not passed on; a failed picture shows only as a null image.
        XInfo discarded;
        renderer_->SetWindowTypeEntity(windowType);
        if (windowType->GetIsSymmetric()) {
            // The left copy as it is, then the right copy seen from the other side; the mirrored
            // (right) copy is shown on the left, 5 pixels before the other.
            auto* param = renderer_->GetOpenglParam();
            // The side, the angle and the shift are changed for the second picture and restored
            // afterwards. Otherwise later goods would be drawn with the reversed view, and the
            // window type would keep the wrong side.
            const bool side = windowType->GetCurIsLeftOrRight();
            const double yAngle = param->yAngle;
            const double xTranslation = param->xTranslation;
            QImage left;
            QImage right;
            windowType->SetCurIsLeftOrRight(false);
            renderer_->GetImage(left, QSize(167, 268), discarded);
            windowType->SetCurIsLeftOrRight(true);
            param->yAngle = -yAngle;
            param->xTranslation = -xTranslation;
            renderer_->GetImage(right, QSize(167, 268), discarded);
            param->yAngle = yAngle;
            param->xTranslation = xTranslation;
            windowType->SetCurIsLeftOrRight(side);
            // Two pictures 167 wide and a gap of 5 make 339, which fits into 340. The white fill
            // is needed because a new QImage holds undefined pixels.
            image = QImage(340, 272, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter composer(&image);
            if (!right.isNull())
                composer.drawImage(0, 0, right);
            if (!left.isNull())
                composer.drawImage((right.isNull() ? 167 : right.width()) + 5, 0, left);
            // The painter must be finished before the image it paints on may be replaced below.
            composer.end();
            if (left.isNull() && right.isNull())
                image = QImage();
        } else {
            renderer_->GetImage(image, QSize(340, 272), discarded);
        }
        // Detaches the window type, so that the renderer, which lives longer than this call, does
        // not keep pointing to it.
        renderer_->SetWindowTypeEntity(nullptr);
        ++renderCount_;
    }
    drawings_.insert(index, image);
    return image;
}

// The cell covers the picture only. Two text lines follow below its lower edge, so the caller must
// leave 2 * t free there.
void XSemiFinishedMaterialDetialsPrint::DrawItem(QPainter& painter, int index, const QRectF& cell)
{
    const QRectF& body = GetBodyRect();
    const double t = (body.height() - 3 * body.height() / ROWS) / LINES;
    const XItem& item = items_.at(index);
    const QImage image = Drawing(index);
    if (!image.isNull())
        painter.drawImage(qav::core::XGeometricTool::GetRectFBy4_5(cell, ToPixel(2)), image);
    const auto* doorWindow = item.processDraw->GetDoorWindowEntity();
    const QString first = (doorWindow ? doorWindow->GetCode() : QString()) + QLatin1Char(',')
        + item.good->GetSpecsFormulaResult() + QLatin1Char(',') + item.good->GetStrAmound();
    // Stays empty when the drawing is not found in the job or has no batch.
    QString second;
    const auto* drawing = qav::core::XBeanTool::GetEntityById<qav::entity::produce::XProcessDrawEntity>(
        engineering_->GetProcessDrawList(), item.processDraw->GetId());
    if (drawing && drawing->GetBatchEntity())
        second = drawing->GetBatchEntity()->GetName() + QLatin1Char(',') + drawing->GetName();
    painter.setFont(m_textFont);
    DrawTextByRect(painter, QRectF(cell.left(), cell.bottom(), cell.width(), t), first);
    DrawTextByRect(painter, QRectF(cell.left(), cell.bottom() + t, cell.width(), t), second);
    ++drawnItems_;
}

// A page shows drawings, the material list, or both, where the last drawing row leaves space. A
// page number outside the range is moved to the nearest valid one.
void XSemiFinishedMaterialDetialsPrint::DrawMerge(QPrinter* printer, QPainter& painter, int page)
{
    // Besides covering a form without data, this keeps the lower bound of the clamp from exceeding
    // the upper one.
    if (GetSumPage() < 1 || !engineering_)
        return;
    const int p = std::clamp(page, 1, GetSumPage());
    painter.save();
    XBasePrint::Draw(printer, painter, p);
    DrawInfoRow(painter, p);
    const QRectF& body = GetBodyRect();
    const double left = body.left();
    const double top = body.top();
    const double W = body.width();
    const double h = body.height() / ROWS;
    const double t = (body.height() - 3 * h) / LINES;
    const double half = W / 2;
    const double w1 = m_colWidthHalf;
    const int C = drawingPages_;
    const int R3 = drawingRows_ % 3;
    // R3 is the number of drawing rows on a partly filled last drawing page, and 0 when that page
    // is full. With 5 goods, page 1 is mixed with R3 = 2; with 12 goods, page 1 has drawings only
    // and the list starts on page 2.
    const bool drawingPage = p < C || (p == C && R3 == 0);
    const bool mixedPage = p == C && R3 != 0;
    painter.setPen(m_thinPen);
    if (drawingPage || mixedPage) {
        const int rows = drawingPage ? 3 : R3;
        // Each block has 7 lines for the picture and 2 for its texts, and three blocks fill the 27
        // lines exactly.
        for (int k = 0; k < rows; ++k)
            for (int line : {7, 8, 9})
                painter.drawLine(QLineF(left, top + h + (9 * k + line) * t, body.right(), top + h + (9 * k + line) * t));
        for (double x : {left + W / 4, left + W / 2, left + 3 * W / 4})
            painter.drawLine(QLineF(x, top + h, x, top + h + 9 * rows * t));
        const int first = 12 * (p - 1);
        for (int i = first; i < std::min<int>(first + 12, items_.size()); ++i) {
            // Item 17 is on page 2, where first is 12 and k is 5, which puts it in the second
            // column of the second row.
            const int k = i - first;
            DrawItem(painter, i, QRectF(left + (k % 4) * W / 4, top + h + (k / 4) * 9 * t, W / 4, 7 * t));
        }
    }
    if (drawingPage) {
        // The early return needs its own restore to match the save above.
        painter.restore();
        return;
    }
    // The material list: below the last drawing row, or from the top of a list page.
    const double offset = mixedPage ? 9 * R3 * t : 0.0;
    const int lines = mixedPage ? LINES - 9 * R3 : LINES;
    painter.setPen(m_thinPen);
    for (int i = 0; i < lines; ++i)
        painter.drawLine(QLineF(left, top + 2 * h + offset + i * t, body.right(), top + 2 * h + offset + i * t));
    DrawListColumnLines(painter, left, top + h + offset, body.bottom() - h);
    DrawListColumnLines(painter, left + half, top + h + offset, body.bottom() - h);
    painter.drawLine(QLineF(left + half, top + h + offset, left + half, body.bottom() - h));
    DrawListHeader(painter, left, top + h + offset + w1);
    DrawListHeader(painter, left + half, top + h + offset + w1);
    int first = 0;
    if (!mixedPage)
        first = R3 != 0 ? PAGE_MATERIALS * (p - C) - 18 * R3 : PAGE_MATERIALS * (p - C - 1);
    const int capacity = 2 * lines;
    for (int k = 0; k < capacity; ++k) {
        const int index = first + k;
        if (index < 0 || index >= merged_.size())
            break;
        // The list is read across: even places go left, odd ones right, and two materials share a
        // line.
        const int j = k / 2;
        DrawMaterial(painter, merged_.at(index), k % 2 == 0 ? left : left + half, top + 2 * h - w1 + j * t + offset);
    }
    painter.restore();
}

// Each good starts on a new page, whatever space the previous one left. The page counter restarts
// at 0, so a repeated call numbers its pages from 1 again.
void XSemiFinishedMaterialDetialsPrint::DrawSeparate(QPrinter* printer, QPainter& painter)
{
    if (GetSumPage() < 1 || !engineering_)
        return;
    pageCounter_ = 0;
    const QRectF& body = GetBodyRect();
    const double left = body.left();
    const double top = body.top();
    const double h = body.height() / ROWS;
    const double t = (body.height() - 3 * h) / LINES;
    const double half = body.width() / 2;
    const double w1 = m_colWidthHalf;
    const double bottom = body.bottom() - h;
    const auto newPage = [&]() {
        // The printer already stands on its first page when painting begins, so feeding one before
        // it would leave a blank sheet.
        if (pageCounter_ > 0 && printer)
            printer->newPage();
        ++pageCounter_;
        XBasePrint::Draw(printer, painter, pageCounter_);
        DrawInfoRow(painter, pageCounter_);
    };
    painter.save();
    for (int index = 0; index < items_.size(); ++index) {
        newPage();
        painter.setPen(m_thinPen);
        // These lines close the picture at 15, its two texts at 16 and 17, and then the list
        // heading, which is a row high rather than a line.
        for (double y : {top + h + 15 * t, top + h + 16 * t, top + h + 17 * t, top + 2 * h + 17 * t})
            painter.drawLine(QLineF(left, y, left + half, y));
        for (int i = 18; i <= 26; ++i)
            painter.drawLine(QLineF(left, top + 2 * h + i * t, left + half, top + 2 * h + i * t));
        painter.drawLine(QLineF(left + half, top + 2 * h, body.right(), top + 2 * h));
        for (int i = 1; i <= 26; ++i)
            painter.drawLine(QLineF(left + half, top + 2 * h + i * t, body.right(), top + 2 * h + i * t));
        DrawListColumnLines(painter, left, top + h + 17 * t, bottom);
        DrawListColumnLines(painter, left + half, top + h, bottom);
        painter.drawLine(QLineF(left + half, top + h, left + half, bottom));
        DrawListHeader(painter, left + half, top + h + w1);
        DrawListHeader(painter, left, top + h + w1 + 17 * t);
        DrawItem(painter, index, QRectF(left, top + h, half, 15 * t));
        const QList<XMaterialEntity*>& materials = items_.at(index).good->GetMaterialList();
        for (int k = 0; k < std::min<int>(SEPARATE_MATERIALS, materials.size()); ++k) {
            // The first ten materials run down the left half below the drawing and the next 27
            // down the right half, unlike the overflow pages, which are read across.
            if (k < 10)
                DrawMaterial(painter, materials.at(k), left, top + 2 * h - w1 + 17 * t + k * t);
            else
                DrawMaterial(painter, materials.at(k), left + half, top + 2 * h - w1 + (k - 10) * t);
        }
        // Does not run for 37 materials or fewer. With 100, it feeds one page from index 37 and
        // another from index 91, which holds the last 9.
        for (int from = SEPARATE_MATERIALS; from < materials.size(); from += PAGE_MATERIALS) {
            newPage();
            painter.setPen(m_thinPen);
            painter.drawLine(QLineF(left, top + 2 * h, body.right(), top + 2 * h));
            for (int i = 1; i <= 26; ++i)
                painter.drawLine(QLineF(left, top + 2 * h + i * t, body.right(), top + 2 * h + i * t));
            DrawListColumnLines(painter, left, top + h, bottom);
            DrawListColumnLines(painter, left + half, top + h, bottom);
            painter.drawLine(QLineF(left + half, top + h, left + half, bottom));
            DrawListHeader(painter, left, top + h + w1);
            DrawListHeader(painter, left + half, top + h + w1);
            for (int k = 0; k < PAGE_MATERIALS && from + k < materials.size(); ++k)
                DrawMaterial(painter, materials.at(from + k), k % 2 == 0 ? left : left + half,
                             top + 2 * h - w1 + (k / 2) * t);
        }
    }
    painter.restore();
}

} // namespace qav::ui::print
