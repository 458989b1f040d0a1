// Sunken line between groups of controls.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QFrame>

namespace qav::ui::custom {

// Horizontal for QFrame::HLine, vertical for every other shape.
class QAV_CORE_API XDividingLine : public QFrame
{
public:
    XDividingLine(QFrame::Shape shape, QWidget* parent = nullptr);
};

} // namespace qav::ui::custom
