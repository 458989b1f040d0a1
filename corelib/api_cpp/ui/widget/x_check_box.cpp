// Check box that carries named values for its owner.
#include "api_cpp/ui/widget/x_check_box.h"

namespace qav::ui::custom {

XCheckBox::XCheckBox(const QString& text, bool checked, QWidget* parent) : QCheckBox(text, parent)
{
    setChecked(checked);
}

XCheckBox::~XCheckBox() = default;

} // namespace qav::ui::custom
