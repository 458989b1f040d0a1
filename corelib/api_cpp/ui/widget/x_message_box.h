// Confirmation box with a confirm and a cancel button and an optional check box.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QMessageBox>

class QCheckBox;
class QPushButton;

namespace qav::ui::custom {

// exec() answers QMessageBox::Yes when the confirm button closed the box and QMessageBox::No in
// every other case (cancel, Escape, the title bar's close button). The check box reports each
// change of its state while the box is open.
class QAV_CORE_API XMessageBox : public QMessageBox
{
    Q_OBJECT
public:
    XMessageBox(const QString& title, const QString& text, const QString& checkBoxText, bool checked,
                QWidget* parent = nullptr);
    explicit XMessageBox(QWidget* parent = nullptr);
    ~XMessageBox() override;

    QCheckBox* GetCheckBox() const { return checkBox_; }
    QPushButton* GetYesButton() const { return yesButton_; }
    QPushButton* GetNoButton() const { return noButton_; }

public slots:
    int exec() override;

signals:
    void SendChecked(bool checked);

private slots:
    void CheckBoxStateChanged(int state);

private:
    QCheckBox* checkBox_ = nullptr;
    QPushButton* yesButton_ = nullptr;
    QPushButton* noButton_ = nullptr;
};

} // namespace qav::ui::custom
