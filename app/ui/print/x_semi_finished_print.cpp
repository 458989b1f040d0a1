// The semi-finished table report form of one engineering job.
#include "ui/print/x_semi_finished_print.h"
#include "ui/print/x_semi_finished_print_subject.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"
#include <QPainter>
#include <algorithm>

namespace qav::ui::print {

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::produce::XSemiFinishedEntity;

namespace {
// Builds and paints a table of the semi-finished goods of one type in a project's first job,
// comparing the amounts in its door/windows with those in its process drawings. InitData must
// succeed before painting: it fills the goods and their door/windows side by side, adds up both
// totals and sets the page sum. Draw then paints one page and takes the text of each line from
// RowCells, which looks up the drawing amounts at that moment. The body has 23 rows: info,
// headings, 20 for data and the footer.
constexpr int ROWS = 23;

// The goods of the type in the window type of a door/window; none without one.
QVector<XSemiFinishedEntity*> GoodsOf(qav::entity::doorwindow::XDoorWindowEntity* doorWindow, const QString& typeId)
{
    QVector<XSemiFinishedEntity*> goods;
    if (doorWindow && doorWindow->GetWindowTypeEntity())
        doorWindow->GetWindowTypeEntity()->GetSemiFinishedListByRecursion(goods, typeId);
    return goods;
}
} // namespace

XSemiFinishedPrint::XSemiFinishedPrint(const QString& id, const QString& typeId) : id_(id), typeId_(typeId) {}

XSemiFinishedPrint::~XSemiFinishedPrint() = default;

// The job is taken from project_, which must be set beforehand. Both lookups come before the lists
// are cleared, so a false return leaves the old rows in place.
bool XSemiFinishedPrint::InitData(XInfo& info)
{
    const QString id = qav::core::XBaseEntity::GetNewId();
    // A fixed text is sent here because the title is put together only once the job and the type
    // are known.
    emit SendInitProgress(id, QStringLiteral("工程半成品表打印"), 20);
    engineering_ = XSemiFinishedPrintSubject::FirstEngineering(project_, info);
    if (!engineering_)
        return false;
    const auto* type = XSemiFinishedPrintSubject::Type(typeId_, info);
    if (!type)
        return false;
    goods_.clear();
    doorWindows_.clear();
    engineeringQuantity_ = 0.0;
    processingQuantity_ = 0.0;
    for (auto* doorWindow : engineering_->GetDoorWindowList()) {
        for (XSemiFinishedEntity* good : GoodsOf(doorWindow, typeId_)) {
            goods_.append(good);
            // Both lists grow together, so that one index gives a good and its door/window. A
            // door/window with three goods therefore appears three times.
            doorWindows_.append(doorWindow);
            engineeringQuantity_ += good->GetSumAmound();
        }
    }
    // This total covers the goods of all drawings in the job, whether or not RowCells finds a
    // matching row for them.
    for (const auto* drawing : engineering_->GetProcessDrawList())
        for (const XSemiFinishedEntity* good : GoodsOf(drawing->GetDoorWindowEntity(), typeId_))
            processingQuantity_ += good->GetSumAmound();
    SetTitle(engineering_->GetName() + type->GetName() + XLanguage::Tr(439));
    emit SendInitProgress(id, GetTitle(), 60);
    // The extra row is for the totals. If a page held 20 rows, 19 goods would still fit on one
    // page, while 20 goods would need (21 + 19) / 20 = 2, with the totals alone on the second.
    rowCount_ = goods_.size() + 1;
    SetSumPage(rowCount_ <= rowsPerPage_ ? 1 : (rowCount_ + rowsPerPage_ - 1) / rowsPerPage_);
    emit SendInitProgress(id, GetTitle(), 100);
    info.SetIsFunResult(true);
    return true;
}

// Returns six cells in the column order used by Draw, or an empty list when the index is out of
// range.
QStringList XSemiFinishedPrint::RowCells(int index) const
{
    if (index < 0 || index >= goods_.size())
        return {};
    const XSemiFinishedEntity* good = goods_.at(index);
    const auto* doorWindow = doorWindows_.at(index);
    // The amounts of the same good in the process drawings of its door/window, in list order; a
    // drawing without that good prints an empty amount.
    QStringList processing;
    // Goods are matched by id within the drawings of the same door/window. Three drawings with the
    // amounts 2, none and 3 give "2,,3", so the position still tells which drawing an amount
    // belongs to.
    for (const auto* drawing : engineering_->GetProcessDrawList()) {
        if (drawing->GetDoorWindowId() != doorWindow->GetId())
            continue;
        QString amount;
        for (const XSemiFinishedEntity* drawn : GoodsOf(drawing->GetDoorWindowEntity(), typeId_))
            if (drawn->GetId() == good->GetId())
                amount = drawn->GetStrAmound();
        processing << amount;
    }
    return {QString::number(index + 1),
            doorWindow->GetCode() + QLatin1Char('-') + good->GetNameByParent(),
            good->GetSpecsFormulaResult(),
            good->GetStrAmound(),
            processing.join(QLatin1Char(',')),
            doorWindow->GetPosition()};
}

// Paints a single page; a page number outside the range is moved to the nearest valid one.
void XSemiFinishedPrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    if (GetSumPage() < 1 || !engineering_)
        return;
    const int p = std::clamp(page, 1, GetSumPage());
    painter.save();
    XBasePrint::Draw(printer, painter, p);
    const QRectF& body = GetBodyRect();
    const double left = body.left();
    const double top = body.top();
    const double right = body.right();
    const double h = body.height() / ROWS;
    const double w12 = m_colWidth6;
    const double w20 = m_colWidth10;
    // The three flexible columns share what the fixed ones leave. With a body of 1000, w20 = 50
    // and w12 = 30, c is 190 and the columns 30, 190, 200, 190, 190 and 200 fill the width.
    const double c = (body.width() - 8 * w20 - w12) / 3;
    const double bottom = body.bottom() - h;
    painter.setPen(m_mediumPen);
    painter.drawLine(QLineF(left, top + h, right, top + h));
    painter.setPen(m_thinPen);
    for (int i = 2; i <= 22; ++i)
        painter.drawLine(QLineF(left, top + i * h, right, top + i * h));
    // This line runs through the info row too, since the first label there spans the first two
    // columns. The other column lines start below that row.
    painter.drawLine(QLineF(left + w12 + c, top, left + w12 + c, bottom));
    for (double x : {left + w12, left + w12 + c + 4 * w20, left + w12 + 2 * c + 4 * w20, left + w12 + 3 * c + 4 * w20})
        painter.drawLine(QLineF(x, top + h, x, bottom));
    for (double x : {right - 4 * w20 - 2 * c, right - 4 * w20})
        painter.drawLine(QLineF(x, top, x, top + h));

    painter.setFont(m_boldFont);
    DrawTextByRect(painter, QRectF(left, top, w12 + c, h), XLanguage::Tr(355));
    DrawTextByRect(painter, QRectF(left + w12 + c + 4 * w20, top, 2 * c, h), XLanguage::Tr(176));
    const QList<double> widths{w12, c, 4 * w20, c, c, 4 * w20};
    const QStringList headings{XLanguage::Tr(72), XLanguage::Tr({791, 45}), XLanguage::Tr(300),
                               XLanguage::Tr(901), XLanguage::Tr(297), XLanguage::Tr(273)};
    double x = left;
    for (int i = 0; i < widths.size(); ++i) {
        DrawTextByRect(painter, QRectF(x, top + h, widths.at(i), h), headings.at(i));
        x += widths.at(i);
    }
    painter.setFont(m_textFont);
    DrawTextByRect(painter, QRectF(left + w12 + c, top, 4 * w20, h), project_ ? project_->GetName() : QString());
    DrawTextByRect(painter, QRectF(left + w12 + 3 * c + 4 * w20, top, 4 * w20, h), engineering_->GetName());

    const int first = rowsPerPage_ * (p - 1);
    // Counts the goods painted on this page and later gives the row for the totals.
    int k = 0;
    for (int i = first; i < std::min<int>(first + rowsPerPage_, goods_.size()); ++i, ++k) {
        const QStringList cells = RowCells(i);
        x = left;
        for (int col = 0; col < widths.size(); ++col) {
            DrawTextByRect(painter, QRectF(x, top + 2 * h + k * h, widths.at(col), h), cells.at(col));
            x += widths.at(col);
        }
    }
    painter.drawText(QRectF(right - 2 * m_colWidth15, bottom, 2 * m_colWidth15, h), Qt::AlignCenter,
                     XLanguage::Tr(597).arg(GetSumPage()).arg(p));
    // The totals follow directly after the last good. The extra row counted in InitData ensures
    // that the last page has space for them.
    if (p == GetSumPage() && k < rowsPerPage_) {
        const double y = top + 2 * h + k * h;
        DrawTextByRect(painter, QRectF(left + w12, y, c, h), XLanguage::Tr(636));
        // The format 'g' drops trailing zeros, so 3.0 prints as 3 and 12.5 as 12.5.
        DrawTextByRect(painter, QRectF(left + w12 + c + 4 * w20, y, c, h), QString::number(engineeringQuantity_, 'g', 6));
        DrawTextByRect(painter, QRectF(left + w12 + 2 * c + 4 * w20, y, c, h), QString::number(processingQuantity_, 'g', 6));
    }
    painter.restore();
}

} // namespace qav::ui::print
