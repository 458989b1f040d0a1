// Titled check box that edits a boolean.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QWidget>

class QCheckBox;
class QHBoxLayout;
class QLabel;

namespace qav::ui::custom {

// Edits one boolean beside a title; every change of state (clicked or set) sends Changed().
class QAV_CORE_API XBoolEditWidget : public QWidget
{
    Q_OBJECT
public:
    XBoolEditWidget(const QString& title, bool value, QWidget* parent = nullptr);
    ~XBoolEditWidget() override;

    bool GetValue() const;
    void SetValue(bool value);
    QCheckBox* GetCheckBox() const { return checkBox_; }

signals:
    void Changed();

private slots:
    void CheckBoxChanged(int state);

private:
    QHBoxLayout* layout_;
    QLabel* titleLabel_;
    QCheckBox* checkBox_;
};

} // namespace qav::ui::custom
