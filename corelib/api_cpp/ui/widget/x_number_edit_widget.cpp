// Titled spin box that edits a real number.
#include "api_cpp/ui/widget/x_number_edit_widget.h"
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <cmath>

namespace qav::ui::custom {

// Wraps a QDoubleSpinBox, with an optional label before it, and splits its change signal in two.
// SetValue raises isProgrammaticSet_ while it writes, and the connected lambda reads that flag to
// tell program changes from the user's. A setValue made directly on the GetSpinBox pointer leaves
// the flag down, so it counts as the user's.
XNumberEditWidget::XNumberEditWidget(const QString& title, double maximum, double minimum, int decimals,
                                     double step, double value, QWidget* parent)
    : QWidget(parent)
{
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    if (!title.isEmpty()) {
        titleLabel_ = new QLabel(title, this);
        layout_->addWidget(titleLabel_);
    }
    spinBox_ = new QDoubleSpinBox(this);
    spinBox_->setMaximum(maximum);
    spinBox_->setMinimum(minimum);
    spinBox_->setDecimals(decimals);
    spinBox_->setSingleStep(step);
    // Set after range and decimals, because the spin box clips and rounds at once: under the
    // default maximum of 99.99, a value of 250 would be cut.
    spinBox_->setValue(value);
    layout_->addWidget(spinBox_);
    // Connected only now, so construction sends nothing.
    connect(spinBox_, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this](double) {
        emit Changed();
        if (!isProgrammaticSet_)
            emit SendUsersChanged();
    });
}

// The empty title creates no label, so GetTitleLabel returns null here.
XNumberEditWidget::XNumberEditWidget(double maximum, double minimum, int decimals, double step, double value,
                                     QWidget* parent)
    : XNumberEditWidget(QString(), maximum, minimum, decimals, step, value, parent)
{
}

XNumberEditWidget::~XNumberEditWidget() = default;

double XNumberEditWidget::GetDoubleValue() const
{
    return spinBox_->value();
}

int XNumberEditWidget::GetIntValue() const
{
    return int(std::lround(spinBox_->value()));
}

void XNumberEditWidget::SetValue(double value)
{
    isProgrammaticSet_ = true;
    spinBox_->setValue(value);
    isProgrammaticSet_ = false;
}

} // namespace qav::ui::custom
