// Sunken line between groups of controls.
#include "api_cpp/ui/widget/x_dividing_line.h"

namespace qav::ui::custom {

XDividingLine::XDividingLine(QFrame::Shape shape, QWidget* parent) : QFrame(parent)
{
    setFrameShape(shape == QFrame::HLine ? QFrame::HLine : QFrame::VLine);
    setFrameShadow(QFrame::Sunken);
}

} // namespace qav::ui::custom
