// One row of a paged table.
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_table_row_extend_frame.h"

namespace qav::ui::custom {

namespace {
// Returned by GetEntityId() both for a row built without an entity and for one whose id list is
// empty. XTableWidget compares against its own copy of this text, so the two literals must stay
// equal.
const QString NULL_MARKER = QStringLiteral("Null|*&Null");
}

XTableRow::XTableRow() = default;

XTableRow::XTableRow(const QString& entityId, const QString& msg, const QString& num)
    : num_(num), entityIdVector_{entityId}
{
    SetMsg(msg);
}

XTableRow::XTableRow(const QString& entityId, const QString& num) : num_(num), entityIdVector_{entityId} {}

XTableRow::XTableRow(const QString& entityId, const QString& msg, int num)
    : XTableRow(entityId, msg, QString::number(num))
{
}

XTableRow::XTableRow(const QString& entityId, int num) : XTableRow(entityId, QString::number(num)) {}

// A lone string is the row's message, not an entity id: the id becomes the marker and the number
// "1".
XTableRow::XTableRow(const QString& msg) : num_(QStringLiteral("1")), entityIdVector_{NULL_MARKER}
{
    SetMsg(msg);
}

XTableRow::XTableRow(int num) : num_(QString::number(num)), entityIdVector_{NULL_MARKER} {}

// Only the cells and the expand frame go here; a widget builder that never ran is dropped without
// running.
XTableRow::~XTableRow()
{
    qDeleteAll(unitList_);
    delete extendFrame_;
}

XTableRow& XTableRow::AppendUnit(const QVariant& value)
{
    return AppendUnit(new XTableUnit(value, false));
}

XTableRow& XTableRow::AppendUnit(XTableUnit* unit)
{
    if (!unit)
        return *this;
    unit->SetRow(this);
    // Set before the append, so the size is still the number of earlier cells: the third cell gets
    // 2. XTableWidget uses this index to find the cell's column.
    unit->SetColIndex(unitList_.size());
    unitList_.append(unit);
    return *this;
}

QString XTableRow::GetEntityId() const
{
    return entityIdVector_.isEmpty() ? NULL_MARKER : entityIdVector_.first();
}

XTableRow& XTableRow::SetExtendFrame(XTableRowExtendFrame* frame)
{
    // Setting the frame already held must not delete it, or the row would keep a dangling pointer.
    if (frame != extendFrame_)
        delete extendFrame_;
    extendFrame_ = frame;
    return *this;
}

void XTableRow::Build() const
{
    if (!builder_)
        return;
    // Taken out first: building asks for the row's widgets again.
    const std::function<void()> build = std::move(builder_);
    // A moved-from std::function has no specified content, so it is emptied explicitly; a nested
    // call then returns at the check above.
    builder_ = nullptr;
    build();
}

QPushButton* XTableRow::GetExtendBtn() const
{
    Build();
    return extendBtn_;
}

XTableRowExtendFrame* XTableRow::GetExtendFrame() const
{
    Build();
    return extendFrame_;
}

QWidget* XTableRow::GetOperationBtnParentWidget() const
{
    Build();
    return operationBtnParentWidget_;
}

XTableRowExtendFrame* XTableRow::TakeExtendFrame()
{
    // Built first, so that a waiting row hands over a real frame. Clearing the member afterwards
    // keeps the destructor from deleting what the caller now owns.
    Build();
    XTableRowExtendFrame* frame = extendFrame_;
    extendFrame_ = nullptr;
    return frame;
}

} // namespace qav::ui::custom
