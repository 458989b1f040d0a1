// Combo box with a title label in front of it.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace qav::ui::custom {

class XComboBox;

// An XComboBox behind a title label that is hidden while the title is empty.
class QAV_CORE_API XComboBoxWidget : public QWidget
{
    Q_OBJECT
public:
    XComboBoxWidget(const QString& title, QWidget* parent = nullptr);
    ~XComboBoxWidget() override;

    XComboBox* GetComboBox() const { return comboBox_; }
    QLabel* GetTitleLabel() const { return titleLabel_; }
    void SetTtitle(const QString& title);

private:
    QHBoxLayout* layout_;
    QLabel* titleLabel_;
    XComboBox* comboBox_;
};

} // namespace qav::ui::custom
