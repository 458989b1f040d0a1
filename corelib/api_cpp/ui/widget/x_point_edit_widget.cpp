// Two spin boxes that edit a point of two real numbers.
#include "api_cpp/ui/widget/x_point_edit_widget.h"
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <cmath>

namespace qav::ui::custom {

// Lays out two labelled spin boxes with the same limits, decimals and step, and reports changes of
// either through one pair of signals. SetXValue and SetYValue go through SetProgrammatically,
// whose flag is shared by both boxes and silences SendUsersChanged but not Changed. Setting a
// whole point takes two calls, so listeners may see the new x with the old y.
XPointEditWidget::XPointEditWidget(double maximum, double minimum, int decimals, double step, double x,
                                   double y, QWidget* parent)
    : QWidget(parent)
{
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    xLabel_ = new QLabel(QStringLiteral("x"), this);
    xSpin_ = new QDoubleSpinBox(this);
    yLabel_ = new QLabel(QStringLiteral("y"), this);
    ySpin_ = new QDoubleSpinBox(this);
    layout_->addWidget(xLabel_);
    layout_->addWidget(xSpin_);
    layout_->addWidget(yLabel_);
    layout_->addWidget(ySpin_);
    // Same order as the boxes in the loop below, which takes its start value by counting along.
    const double values[] = {x, y};
    int i = 0;
    for (QDoubleSpinBox* spin : {xSpin_, ySpin_}) {
        spin->setMaximum(maximum);
        spin->setMinimum(minimum);
        spin->setDecimals(decimals);
        spin->setSingleStep(step);
        spin->setValue(values[i++]);
        // Connected only now, so construction sends nothing.
        connect(spin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this](double) {
            emit Changed();
            if (!isProgrammaticSet_)
                emit SendUsersChanged();
        });
    }
}

XPointEditWidget::~XPointEditWidget() = default;

void XPointEditWidget::SetProgrammatically(QDoubleSpinBox* spin, double value)
{
    // The spin box sends valueChanged before setValue returns, so the flag needs to be up only
    // around this call. A value equal to the current one sends nothing.
    isProgrammaticSet_ = true;
    spin->setValue(value);
    isProgrammaticSet_ = false;
}

void XPointEditWidget::SetXValue(double value)
{
    SetProgrammatically(xSpin_, value);
}

void XPointEditWidget::SetYValue(double value)
{
    SetProgrammatically(ySpin_, value);
}

double XPointEditWidget::GetXDoubleValue() const
{
    return xSpin_->value();
}

double XPointEditWidget::GetYDoubleValue() const
{
    return ySpin_->value();
}

namespace {
// Nearest integer, halves towards positive infinity: 2.5 gives 3, -2.5 gives -2.
int RoundHalfUp(double value)
{
    // The cast alone would cut towards zero: -2.7 + 0.5 is -2.2, which floor takes to -3 but a
    // bare cast to -2.
    return int(std::floor(value + 0.5));
}
} // namespace

int XPointEditWidget::GetXIntValue() const
{
    return RoundHalfUp(xSpin_->value());
}

int XPointEditWidget::GetYIntValue() const
{
    return RoundHalfUp(ySpin_->value());
}

} // namespace qav::ui::custom
