// Two spin boxes that edit a point of two real numbers.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QWidget>

class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;

namespace qav::ui::custom {

// Edits x and y; every change sends Changed(), a change the user makes also SendUsersChanged().
class QAV_CORE_API XPointEditWidget : public QWidget
{
    Q_OBJECT
public:
    XPointEditWidget(double maximum, double minimum, int decimals, double step, double x, double y,
                     QWidget* parent = nullptr);
    ~XPointEditWidget() override;

    void SetXValue(double value);
    void SetYValue(double value);
    double GetXDoubleValue() const;
    double GetYDoubleValue() const;
    // Nearest integer, halves towards positive infinity.
    int GetXIntValue() const;
    int GetYIntValue() const;
    QDoubleSpinBox* GetXSpinBox() const { return xSpin_; }
    QDoubleSpinBox* GetYSpinBox() const { return ySpin_; }

signals:
    void Changed();
    void SendUsersChanged();

private:
    void SetProgrammatically(QDoubleSpinBox* spin, double value);

    QHBoxLayout* layout_;
    QLabel* xLabel_;
    QDoubleSpinBox* xSpin_;
    QLabel* yLabel_;
    QDoubleSpinBox* ySpin_;
    bool isProgrammaticSet_ = false;
};

} // namespace qav::ui::custom
