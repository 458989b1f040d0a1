// Sheet cutting optimiser: packs rectangular pieces onto stock and offcut sheets with guillotine cuts.
#include "api_cpp/tool/optimize/x_slab_optimize.h"
#include "api_cpp/entity/produce/x_optimize_slab_entity.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/tool/optimize/x_slab_region_solver.h"
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace qav::core::optimize {

namespace {
const QString PROGRESS_TEXT = QStringLiteral("板材优化");

// Holds the saw width between 0 and 10, so a setter value of -3 becomes 0 and 12 becomes 10. Both
// the setter and the loading of a job go through here, so `kerfWidth_` can't leave that range.
int KeepKerf(int width) { return std::clamp(width, 0, 10); }
} // namespace

XSlabOptimize::XSlabOptimize() = default;

XSlabOptimize::~XSlabOptimize() { ClearOptimizeResult(); }

// The stock size, kerf and flags are read when `Begin` starts a run. Changing them leaves the
// stored layouts, rate and sheet count of the last run in place.
void XSlabOptimize::SetSourceMaterialSize(const QSize& size) { sourceMaterialSize_ = size; }
void XSlabOptimize::SetKerfWidth(int width) { kerfWidth_ = KeepKerf(width); }
void XSlabOptimize::SetIsOdd(bool value) { isOdd_ = value; }
void XSlabOptimize::SetIsRotate(bool value) { isRotate_ = value; }

// Every edit of the lines frees the stored layouts first: they point into the demand list.
void XSlabOptimize::AppendDemand(const QSize& size, int amount)
{
    // Must come before the append: the list may reallocate as it grows, and the layout nodes hold
    // plain pointers to its lines.
    ClearOptimizeResult();
    demandList_.append(XSlabItem(size, amount));
}

void XSlabOptimize::AppendDemand(int width, int height, int amount) { AppendDemand(QSize(width, height), amount); }

void XSlabOptimize::AppendOddments(const QSize& size, int amount)
{
    ClearOptimizeResult();
    oddmentsList_.append(XSlabItem(size, amount));
}

void XSlabOptimize::AppendOddments(int width, int height, int amount)
{
    AppendOddments(QSize(width, height), amount);
}

void XSlabOptimize::RemoveDemandAt(int index)
{
    // A bad index returns before the layouts are freed, so such a call keeps the last result.
    if (index < 0 || index >= demandList_.size())
        return;
    ClearOptimizeResult();
    demandList_.removeAt(index);
}

void XSlabOptimize::RemoveOddmentsAt(int index)
{
    if (index < 0 || index >= oddmentsList_.size())
        return;
    ClearOptimizeResult();
    oddmentsList_.removeAt(index);
}

// Shared by the six field setters, which pass captureless lambdas because only those convert to a
// plain function pointer. Writing through `list[index]` can detach a list that is shared with a
// copy and so move its lines; callers therefore free the layouts first.
void XSlabOptimize::SetLineField(QList<XSlabItem>& list, int index, int value, void (*set)(XSlabItem&, int))
{
    if (index < 0 || index >= list.size())
        return;
    set(list[index], value);
}

void XSlabOptimize::SetDemandAmound(int amount, int index)
{
    // The layouts are freed before the index is checked, so a call with an index outside the list
    // still drops the last result although no line changes.
    ClearOptimizeResult();
    SetLineField(demandList_, index, amount, [](XSlabItem& line, int value) { line.SetAmound(value); });
}

void XSlabOptimize::SetDemandWidth(int width, int index)
{
    ClearOptimizeResult();
    // QSize is replaced as a whole, with the other side read back from the line, so that only the
    // width changes.
    SetLineField(demandList_, index, width,
                 [](XSlabItem& line, int value) { line.SetSize(QSize(value, line.GetHeight())); });
}

void XSlabOptimize::SetDemandHeight(int height, int index)
{
    ClearOptimizeResult();
    SetLineField(demandList_, index, height,
                 [](XSlabItem& line, int value) { line.SetSize(QSize(line.GetWidth(), value)); });
}

void XSlabOptimize::SetOddmentsAmound(int amount, int index)
{
    ClearOptimizeResult();
    SetLineField(oddmentsList_, index, amount, [](XSlabItem& line, int value) { line.SetAmound(value); });
}

void XSlabOptimize::SetOddmentsWidth(int width, int index)
{
    ClearOptimizeResult();
    SetLineField(oddmentsList_, index, width,
                 [](XSlabItem& line, int value) { line.SetSize(QSize(value, line.GetHeight())); });
}

void XSlabOptimize::SetOddmentsHeight(int height, int index)
{
    ClearOptimizeResult();
    SetLineField(oddmentsList_, index, height,
                 [](XSlabItem& line, int value) { line.SetSize(QSize(line.GetWidth(), value)); });
}

void XSlabOptimize::ClearAll()
{
    ClearOptimizeResult();
    demandList_.clear();
    oddmentsList_.clear();
}

// Replaces all lines by those of the job, leaving out rows marked as deleted. A null job still
// empties both lists, but name, stock size, kerf and flags then keep their values.
void XSlabOptimize::InitDataByOptimizeEntity(const qav::entity::produce::XOptimizeSlabEntity* job)
{
    ClearAll();
    if (!job)
        return;
    name_ = job->GetName();
    sourceMaterialSize_ = QSize(job->GetSourceMaterialWidth(), job->GetSourceMaterialHeight());
    kerfWidth_ = KeepKerf(job->GetKerfWidth());
    isOdd_ = job->GetIsOdd();
    isRotate_ = job->GetIsRotate();
    for (const auto* row : job->GetDemandList()) {
        if (!row->GetIsDelEntityState())
            demandList_.append(XSlabItem(QSize(row->GetWidth(), row->GetHeight()), row->GetAmound()));
    }
    for (const auto* row : job->GetOddmentsList()) {
        if (!row->GetIsDelEntityState())
            oddmentsList_.append(XSlabItem(QSize(row->GetWidth(), row->GetHeight()), row->GetAmound()));
    }
}

// Runs check, grading, sorting and then a loop that solves one sheet at a time. Each layout is
// repeated on as many sheets as the remaining demand allows, its pieces are booked, and the next
// round works on what is left. A failed or cancelled run frees its layouts and doesn't emit the
// completion signal.
void XSlabOptimize::Begin(XInfo& info)
{
    // With nothing to cut the run completes at once with zeros; this happens before the clearing
    // below, so stored layouts and `rate_` stay as they were.
    const qint64 total = GetDemandTotalAmount();
    if (demandList_.isEmpty() || total <= 0) {
        emit SendOptimizeComplete(0.0, 0);
        return;
    }
    // One id for the whole run, sent with every progress signal, lets a listener tie the signals
    // together.
    const QString id = XBaseEntity::GetNewId();
    emit SendProgressOf(id, PROGRESS_TEXT, 20);
    ClearOptimizeResult();
    DemandOAmoundClear();
    BeginAnalysisGrade(info);
    if (!info.GetIsFunResult()) {
        emit SendProgressOf(id, PROGRESS_TEXT, 100);
        return;
    }
    // Sorting has to precede the collecting of line pointers below, because it moves values
    // between list places: a pointer taken earlier would then refer to another line.
    BeginSortByGrade();
    if (isOdd_)
        OddmentsOAmoundClear();

    QVector<XSlabItem*> lines;
    // The non-const loop makes a shared list detach here, before any address is taken. From here
    // to the end of the run the demand list is read through const access only, so the addresses in
    // `lines` and in the layouts stay valid.
    for (XSlabItem& line : demandList_)
        lines.append(&line);
    // Upper bound for the side of any sheet the loop will hand to the solver. Stock of 2200 by
    // 1800 with an offcut of 2500 by 300 gives 2500; offcuts count only when they are in use.
    int longestSide = std::max(sourceMaterialSize_.width(), sourceMaterialSize_.height());
    for (const XSlabItem& sheet : oddmentsList_) {
        if (isOdd_)
            longestSide = std::max({longestSide, sheet.GetWidth(), sheet.GetHeight()});
    }
    // The solver gets the address of the cancel flag, so a request made from another thread
    // reaches a search that is already under way.
    XSlabRegionSolver solver(lines, kerfWidth_, isRotate_, longestSide, &cancel_);
    std::vector<int> freeCounts(size_t(lines.size()));

    int start = 0;
    double placed = 0.0;
    double usedArea = 0.0;
    int sheets = 0;
    do {
        if (cancel_.load()) {
            ClearOptimizeResult();
            emit SendProgressOf(id, PROGRESS_TEXT, 100);
            return;
        }
        // Offcuts are used up before new stock is taken; -1 means no offcut is left or wanted, and
        // the sheet is then a stock one.
        const int oddments = isOdd_ ? FindOddments(start) : -1;
        XSlabItem* sheet = oddments >= 0 ? &oddmentsList_[oddments] : nullptr;
        // Until `result_.Append` takes it over, the root belongs to this loop, so each exit before
        // that point has to delete it.
        auto* root = new XSlab(sheet ? sheet->GetSize() : sourceMaterialSize_);
        // Pieces still missing per line, refreshed each round because the previous layout was
        // booked in the meantime.
        for (int i = 0; i < lines.size(); ++i)
            freeCounts[size_t(i)] = lines.at(i)->GetAmound() - lines.at(i)->GetOAmound();
        solver.Solve(root, freeCounts);
        // Checked again after the search, since a cancelled search may have stopped halfway and
        // its tree must not be booked.
        if (cancel_.load()) {
            delete root;
            ClearOptimizeResult();
            emit SendProgressOf(id, PROGRESS_TEXT, 100);
            return;
        }
        const QVector<int> counts = RelustOAmound(root);
        int count = GetWaferAmound(counts);
        if (count <= 0) {
            delete root;
            if (!sheet) {
                // A new stock sheet that takes no piece would be taken again and again: the
                // remaining pieces cannot be cut from this stock.
                for (const XSlabItem& line : demandList_) {
                    // Names the first line in grade order that still lacks pieces; later ones
                    // aren't reported.
                    if (line.GetOAmound() < line.GetAmound()) {
                        FailOnLine(info, line);
                        break;
                    }
                }
                ClearOptimizeResult();
                emit SendProgressOf(id, PROGRESS_TEXT, 100);
                return;
            }
            // Passes over an offcut line that takes none of the remaining pieces. `start` grows
            // with every such failure, so the offcuts run out and stock takes over. `continue`
            // goes to the loop condition, which holds because nothing was booked.
            ++start;
            continue;
        }
        if (sheet) {
            // The demand may allow more sheets than the offcut line has: 3 possible and 2 left
            // gives 2, and the other pieces go to later layouts. `FindOddments` only returns lines
            // with sheets left, so the result is at least 1.
            count = std::min(count, sheet->GetAmound() - sheet->GetOAmound());
            sheet->SetOAmound(sheet->GetOAmound() + count);
        }
        // Booked only after `GetWaferAmount` has read the old counts. This is also what brings the
        // loop to its end.
        AppendOAmound(counts, count);
        result_.Append(root, count);
        for (int pieces : counts)
            placed += double(pieces) * count;
        // Share of pieces, not of area: 30 of 40 placed reports 75.
        emit SendProgressOf(id, PROGRESS_TEXT, int(placed / double(total) * 100.0));
        usedArea += double(root->GetWidth()) * root->GetHeight() * count;
        sheets += count;
    } while (!GetIsOptimizeCompleteByDemand());
    emit SendProgressOf(id, PROGRESS_TEXT, 100);
    // Piece area divided by the full area of all sheets cut, offcuts included. Ten pieces of 1000
    // by 500 on two sheets of 2200 by 1800 give 5,000,000 / 7,920,000, about 0.63. Rate and sheet
    // count are written only here, so a stopped run leaves the earlier values.
    rate_ = double(GetDemandTotalArea()) / usedArea;
    sourceMaterialAmount_ = sheets;
    emit SendOptimizeComplete(rate_, sheets);
}

// Ends the message with width, height and amount of the line, such as 600*400*10. The false result
// is what makes `Begin` stop after the grading.
void XSlabOptimize::FailOnLine(XInfo& info, const XSlabItem& line) const
{
    info.Append(63);
    info.Append(785);
    info.Append(QStringLiteral(":"));
    info.Append(QString::number(line.GetWidth()) + QLatin1Char('*') + QString::number(line.GetHeight())
                + QLatin1Char('*') + QString::number(line.GetAmound()));
    info.SetIsFunResult(false);
    info.SetWarning();
}

// Grades the lines in list order until the first that fails, which ends the analysis: the
// lines before it have their new grades, the lines after it keep their old ones. A line fails
// when it has no area (even when the weighting area is 0 and nothing is graded) or the stock
// sheet takes it in no allowed orientation.
void XSlabOptimize::BeginAnalysisGrade(XInfo& info)
{
    // Mean area of a single piece. With 10 of 1000 by 500 and 40 of 200 by 100 it is 5,800,000 /
    // 50 = 116,000, and the lines get the grades 43 and 6. A grade thus follows the total area of
    // a line, not the size of its piece.
    const qint64 weighting = GetWeightingArea();
    const int width = sourceMaterialSize_.width();
    const int height = sourceMaterialSize_.height();
    for (XSlabItem& line : demandList_) {
        const bool empty = line.GetWidth() <= 0 || line.GetHeight() <= 0;
        const bool fits = (width >= line.GetWidth() && height >= line.GetHeight())
                          || (isRotate_ && width >= line.GetHeight() && height >= line.GetWidth());
        if (empty || (weighting != 0 && !fits)) {
            FailOnLine(info, line);
            return;
        }
        if (weighting == 0)
            continue;
        const qint64 grade = line.GetTotalArea() / weighting;
        // The quotient is 64-bit while a grade is an int, so extreme values are held at the int
        // limits instead of wrapping.
        line.SetGrade(int(std::clamp<qint64>(grade, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    }
    // With a weighting area of 0 the result flag is left as the caller passed it in.
    if (weighting != 0)
        info.SetIsFunResult(true);
}

// Largest grade first; the stable sort keeps lines of equal grade in their previous order, so
// equal input gives an equal sequence. Call it only while no layouts are stored, because they
// refer to places in this list. Afterwards the index arguments of the setters mean the new order.
void XSlabOptimize::BeginSortByGrade()
{
    std::stable_sort(demandList_.begin(), demandList_.end(),
                     [](const XSlabItem& a, const XSlabItem& b) { return a.GetGrade() > b.GetGrade(); });
}

QImage XSlabOptimize::GetImgBySlab(XSlab* root)
{
    if (!root || root->GetWidth() <= 0 || root->GetHeight() <= 0)
        return QImage();
    // Beyond 2 GiB of pixels the image cannot be painted sensibly (Qt's painter works in int
    // coordinates and byte counts): such a size comes from bad input, not from a real sheet.
    if (qint64(root->GetWidth()) * root->GetHeight() * 4 > std::numeric_limits<int>::max())
        return QImage();
    return DrawLayout(root, root->GetSize());
}

QImage XSlabOptimize::GetImgBySlab(XSlab* root, const QSize& size)
{
    if (!root || root->GetWidth() <= 0 || root->GetHeight() <= 0 || size.width() <= 0 || size.height() <= 0)
        return QImage();
    // Keeping the aspect can round a thin sheet down to nothing: 5000 by 10 within 100 by 100
    // gives 100 by 0, which is raised to 100 by 1.
    const QSize fitted = root->GetSize().scaled(size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    if (qint64(fitted.width()) * fitted.height() * 4 > std::numeric_limits<int>::max())
        return QImage();
    return DrawLayout(root, fitted);
}

// The sheet hatched, then the pieces with their sizes, painted in sheet millimetres scaled to `size`.
QImage XSlabOptimize::DrawLayout(XSlab* root, const QSize& size)
{
    QImage image(size, QImage::Format_RGBA8888);
    if (image.isNull())
        return QImage();
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const double scale = double(size.width()) / root->GetWidth();
    // Each axis has its own factor because the fitted size is rounded to whole pixels; the picture
    // then fills the image exactly.
    painter.scale(scale, double(size.height()) / root->GetHeight());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(QColor(255, 255, 255, 160), Qt::SolidPattern));
    painter.setPen(QPen(QBrush(Qt::black), 4));
    // Hatch lines every 25 mm, but never closer than 4 pixels: a small picture of a large sheet
    // would otherwise be a thousand lines drawn onto each other.
    const qint64 step = std::max<qint64>(25, qint64(std::ceil(4.0 / scale)));
    // Each hatch line joins (0, d) and (d, 0), a 45 degree diagonal, and the image clips what lies
    // outside. At a scale of 0.1 the step is 40 mm instead of 25, which is 4 pixels.
    const qint64 end = 2 * qint64(root->GetWidth());
    for (qint64 d = 0; d < end; d += step)
        painter.drawLine(0, int(d), int(d), 0);
    painter.setPen(QPen(QBrush(QColor(0, 0, 0, 255)), 2, Qt::SolidLine));
    DrawSlab(painter, root, QPoint(0, 0));
    return image;
}

// Paints the piece of this node at `at` and then recurses into its child regions. A node without a
// piece ends its branch. Coordinates are sheet millimetres, as the painter is already scaled.
void XSlabOptimize::DrawSlab(QPainter& painter, XSlab* node, const QPoint& at)
{
    if (!node || !node->GetPlacedItem())
        return;
    const int x = at.x();
    const int y = at.y();
    // Only the root gets an outline. Called from `DrawLayout`, it is filled with the
    // half-transparent white brush set there, which pales the hatching; pieces are painted over
    // it, so waste is what stays hatched.
    if (!node->GetParent())
        painter.drawRect(x, y, node->GetWidth(), node->GetHeight());
    const XSlabItem* item = node->GetPlacedItem();
    bool turned = true;
    for (int i = 0; i < 4; ++i)
        turned = turned && !node->GetChild(i);
    // Sides as painted: a 600 by 400 piece that is turned covers 400 across and 600 down, while
    // its label keeps the order 600*400.
    const int rw = turned ? item->GetHeight() : item->GetWidth();
    const int rh = turned ? item->GetWidth() : item->GetHeight();
    const QRect piece(x, y, rw, rh);
    painter.setBrush(QBrush(QColor(175, 238, 238, 255), Qt::SolidPattern));
    painter.drawRect(piece);
    QFont font = painter.font();
    // Set anew for each node, since a smaller font chosen for an earlier piece would otherwise
    // carry over. Qt needs a pixel size above 0.
    font.setPixelSize(std::max(1, imgFontPixelSize_));
    painter.setFont(font);
    const QString text = QString::number(item->GetWidth()) + QLatin1Char('*') + QString::number(item->GetHeight());
    const int textWidth = painter.fontMetrics().horizontalAdvance(text);
    const int flags = 0x84; // centred both ways
    // Text too wide for the piece but shorter than its height is written upwards. After turning by
    // 270 degrees a point (a, b) lands at (b, -a), so a piece at (100, 200), 50 wide and 400 high,
    // needs the rectangle (-600, 100, 400, 50). Turning by 90 restores the painter for the
    // children.
    if (textWidth > rw && textWidth < rh) {
        painter.rotate(270);
        painter.drawText(QRect(-(y + rh), x, rh, rw), flags, text);
        painter.rotate(90);
    } else {
        if (textWidth > rw && textWidth > rh && textWidth > 0) {
            // Shrinks the font in proportion to the width: text 120 wide in a piece 60 wide turns
            // size 30 into 15.
            font.setPixelSize(std::max(1, int(double(rw) / textWidth * imgFontPixelSize_)));
            painter.setFont(font);
        }
        painter.drawText(piece, flags, text);
    }
    const int kerf = kerfWidth_;
    const int w = item->GetWidth();
    const int h = item->GetHeight();
    // Even children start to the right of the piece, odd ones below it, each a saw width away. For
    // 600 by 400 and a kerf of 3, children 0 and 2 start at (603, 0), 1 and 3 at (0, 403), 4 and 6
    // at (403, 0), 5 and 7 at (0, 603). The kerf has to be the one the layout was solved with, or
    // the pieces shift.
    const QPoint positions[XSlab::CHILD_COUNT] = {
        {x + w + kerf, y}, {x, y + h + kerf}, {x + w + kerf, y}, {x, y + h + kerf},
        {x + h + kerf, y}, {x, y + w + kerf}, {x + h + kerf, y}, {x, y + w + kerf}};
    for (int i = 0; i < XSlab::CHILD_COUNT; ++i)
        DrawSlab(painter, node->GetChild(i), positions[i]);
}

qint64 XSlabOptimize::GetDemandTotalAmount() const
{
    qint64 sum = 0;
    for (const XSlabItem& line : demandList_)
        sum += line.GetAmound();
    return sum;
}

qint64 XSlabOptimize::GetDemandTotalArea() const
{
    qint64 sum = 0;
    for (const XSlabItem& line : demandList_)
        sum += line.GetTotalArea();
    return sum;
}

qint64 XSlabOptimize::GetAverageAmount() const
{
    return demandList_.isEmpty() ? 0 : GetDemandTotalAmount() / demandList_.size();
}

// Mean over the lines, whatever their amounts. For 10 of 1000 by 500 and 40 of 200 by 100 it is
// 260,000, whereas `GetWeightingArea` gives 116,000 because it counts each piece.
qint64 XSlabOptimize::GetAverageArea() const
{
    if (demandList_.isEmpty())
        return 0;
    qint64 sum = 0;
    for (const XSlabItem& line : demandList_)
        sum += line.GetArea();
    return sum / demandList_.size();
}

qint64 XSlabOptimize::GetWeightingArea() const
{
    const qint64 amount = GetDemandTotalAmount();
    return demandList_.isEmpty() || amount == 0 ? 0 : GetDemandTotalArea() / amount;
}

// Deleting a root frees its whole tree. The map is replaced right away so that no freed key
// remains; rate and sheet count aren't reset.
void XSlabOptimize::ClearOptimizeResult()
{
    for (XSlab* root : result_.GetKeys())
        delete root;
    result_ = XMap<XSlab*, int>();
}

void XSlabOptimize::DemandOAmoundClear()
{
    for (XSlabItem& line : demandList_)
        line.SetOAmound(0);
}

void XSlabOptimize::OddmentsOAmoundClear()
{
    for (XSlabItem& line : oddmentsList_)
        line.SetOAmound(0);
}

// Pieces per demand line (by list position) in a layout tree.
QVector<int> XSlabOptimize::RelustOAmound(XSlab* root) const
{
    QVector<int> counts(demandList_.size(), 0);
    // An explicit stack replaces recursion. Null children are pushed as well and dropped when
    // taken off.
    QVector<XSlab*> pending{root};
    while (!pending.isEmpty()) {
        XSlab* node = pending.takeLast();
        if (!node || !node->GetPlacedItem())
            continue;
        for (int i = 0; i < demandList_.size(); ++i) {
            // Compares addresses, not sizes, so two lines of the same size are counted apart. This
            // relies on the list not having moved since the solver got its pointers.
            if (&demandList_.at(i) == node->GetPlacedItem())
                ++counts[i];
        }
        for (int i = 0; i < XSlab::CHILD_COUNT; ++i)
            pending.append(node->GetChild(i));
    }
    return counts;
}

int XSlabOptimize::RelustOAmound(XSlab* node, const XSlabItem* line)
{
    if (!node)
        return 0;
    // The test on `line` keeps a null argument from matching nodes that hold no piece.
    int count = node->GetPlacedItem() == line && line ? 1 : 0;
    for (int i = 0; i < XSlab::CHILD_COUNT; ++i)
        count += RelustOAmound(node->GetChild(i), line);
    return count;
}

// Sheets this layout can be cut on before a line has fewer pieces left than the layout holds.
int XSlabOptimize::GetWaferAmound(const QVector<int>& counts) const
{
    // Here -1 means that no line has been seen yet. With 6 pieces left at 2 per layout and 9 left
    // at 4 per layout the limits are 3 and 2, so 2 sheets are cut. A layout without pieces ends as
    // 0, which `Begin` takes as a sheet that holds nothing.
    int sheets = -1;
    for (int i = 0; i < counts.size(); ++i) {
        if (counts.at(i) <= 0)
            continue;
        const XSlabItem& line = demandList_.at(i);
        const int fit = (line.GetAmound() - line.GetOAmound()) / counts.at(i);
        sheets = sheets < 0 ? fit : std::min(sheets, fit);
    }
    return std::max(sheets, 0);
}

void XSlabOptimize::AppendOAmound(const QVector<int>& counts, int sheets)
{
    for (int i = 0; i < counts.size(); ++i) {
        // Through the const accessor: a detach of the list here would leave the stored layouts
        // pointing at lines of another copy.
        auto& line = const_cast<XSlabItem&>(demandList_.at(i));
        if (counts.at(i) > 0)
            line.SetOAmound(line.GetOAmound() + counts.at(i) * sheets);
    }
}

// Lines with an amount of 0 or less count as done from the start.
bool XSlabOptimize::GetIsOptimizeCompleteByDemand() const
{
    for (const XSlabItem& line : demandList_) {
        if (line.GetOAmound() < line.GetAmound())
            return false;
    }
    return true;
}

int XSlabOptimize::FindOddments(int start) const
{
    // Offcut lines that are used up are skipped, and a negative start is treated as 0.
    for (int i = std::max(start, 0); i < oddmentsList_.size(); ++i) {
        if (oddmentsList_.at(i).GetOAmound() < oddmentsList_.at(i).GetAmound())
            return i;
    }
    return -1;
}

} // namespace qav::core::optimize
