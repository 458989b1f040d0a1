// Titled typed line edit.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QVariant>
#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace qav::ui::custom {

class XLineEdit;

// An XLineEdit (with its input history) behind a title label. A committed edit sends Changed()
// and SendTextEdited; every change of the text, set by program too, SendTextChanged.
class QAV_CORE_API XStringEditWidget : public QWidget
{
    Q_OBJECT
public:
    XStringEditWidget(const QString& title, const QString& propertyName, const QVariant& value,
                      const QVariant& bottom, const QVariant& top, QWidget* parent = nullptr);
    ~XStringEditWidget() override;

    QString GetValue() const;
    void SetValue(const QVariant& value);
    QString GetPropertyName() const;
    XLineEdit* GetLineEdit() const { return lineEdit_; }
    QLabel* GetTitleLabel() const { return titleLabel_; }
    // Read-only for good: no focus, no text dialog.
    void SetReadOnly();

signals:
    void Changed();
    void SendTextEdited(const QVariant& value);
    void SendTextChanged(const QString& text);

private slots:
    void TextEdited(const QVariant& value);

private:
    QHBoxLayout* layout_;
    QLabel* titleLabel_;
    XLineEdit* lineEdit_;
};

} // namespace qav::ui::custom
