// Floating panel with the extra editors of one table row.
#include "api_cpp/ui/widget/x_table_row_extend_frame.h"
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
    layout_ = new QGridLayout(this);
    layout_->setColumnStretch(0, 1);
    layout_->setColumnStretch(1, 5);
}

XTableRowExtendFrame::~XTableRowExtendFrame() = default;

void XTableRowExtendFrame::AppendWidget(const QString& caption, QWidget* widget)
{
    layout_->addWidget(new QLabel(caption, this), rowCount_, 0);
    layout_->addWidget(widget, rowCount_, 1);
    ++rowCount_;
}

} // namespace qav::ui::custom
