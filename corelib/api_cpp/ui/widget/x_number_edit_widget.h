// Titled spin box that edits a real number.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QMap>
#include <QVariant>
#include <QWidget>

class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;

namespace qav::ui::custom {

// Every change sends Changed(); a change the user makes also SendUsersChanged().
class QAV_CORE_API XNumberEditWidget : public QWidget
{
    Q_OBJECT
public:
    XNumberEditWidget(const QString& title, double maximum, double minimum, int decimals, double step,
                      double value, QWidget* parent = nullptr);
    XNumberEditWidget(double maximum, double minimum, int decimals, double step, double value,
                      QWidget* parent = nullptr);
    ~XNumberEditWidget() override;

    double GetDoubleValue() const;
    // Nearest integer, halves away from zero.
    int GetIntValue() const;
    void SetValue(double value);
    QMap<QString, QVariant>& GetParamMap() { return paramMap_; }
    QDoubleSpinBox* GetSpinBox() const { return spinBox_; }
    QLabel* GetTitleLabel() const { return titleLabel_; }

signals:
    void Changed();
    void SendUsersChanged();

private:
    QHBoxLayout* layout_;
    QLabel* titleLabel_ = nullptr;
    QDoubleSpinBox* spinBox_;
    bool isProgrammaticSet_ = false;
    QMap<QString, QVariant> paramMap_;
};

} // namespace qav::ui::custom
