// Floating panel with the extra editors of one table row.
#include "api_cpp/ui/widget/x_table_row_extend_frame.h"
#include "api_cpp/ui/table/x_cell_layout.h"
#include <QGridLayout>
#include <QLabel>

namespace qav::ui::custom {

XTableRowExtendFrame::XTableRowExtendFrame(QWidget* parent) : QFrame(parent)
{
    setMinimumWidth(600);
    setWindowFlags(Qt::ToolTip);
    setFrameStyle(QFrame::Box | QFrame::Raised);
    setAutoFillBackground(true);
    hide();
    // Set after it is filled, so that a table making one panel per row posts no layout request
    // for each; the panel is laid out when it is first shown.
    layout_ = new QGridLayout;
    layout_->setColumnStretch(0, 1);
    layout_->setColumnStretch(1, 5);
    XCellLayout::Set(this, layout_, false);
}

XTableRowExtendFrame::~XTableRowExtendFrame() = default;

void XTableRowExtendFrame::AppendWidget(const QString& caption, QWidget* widget)
{
    layout_->addWidget(new QLabel(caption, this), rowCount_, 0);
    layout_->addWidget(widget, rowCount_, 1);
    ++rowCount_;
}

} // namespace qav::ui::custom
