// Radio button that carries named values for its owner.
#include "api_cpp/ui/widget/x_radio_button.h"

namespace qav::ui::custom {

XRadioButton::XRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

XRadioButton::~XRadioButton() = default;

} // namespace qav::ui::custom
