// Label that turns into an input field on a double-click.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/ui/x_ui_base.h"
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace qav::ui::custom {

class XLineEdit;

// Shows a word-wrapped text; an editable one becomes a one-line field (at most 50 characters) on a
// double-click and reports a committed edit. A read-only one shows its whole text in a message box.
class QAV_CORE_API XEditLabel : public QWidget, public qav::ui::XUiBase
{
    Q_OBJECT
public:
    XEditLabel(const QString& text, QWidget* parent, bool isEdit);
    explicit XEditLabel(QWidget* parent = nullptr, bool isEdit = false);
    ~XEditLabel() override;

    QString GetText() const;
    void SetText(const QString& text);
    QLabel* GetLabel() const { return label_; }
    XLineEdit* GetLineEdit() const { return lineEdit_; }
    Qt::Alignment GetAlignment() const;
    void SetAlignment(Qt::Alignment alignment);
    void SetMouseEvent(bool on);
    // The information box a double-click on a read-only label opens: the whole text, one button.
    static void ShowFullText(const QString& text, QWidget* parent);

signals:
    void SendLabelChanged(const QString& text);
    void SendMouseMove(const QPoint& pos);

private slots:
    void LineEditEsc();
    void LineEditChanged(const QVariant& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool isEdit_;
    QVBoxLayout* layout_;
    QLabel* label_;
    XLineEdit* lineEdit_ = nullptr;
};

} // namespace qav::ui::custom
