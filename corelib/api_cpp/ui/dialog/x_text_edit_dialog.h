// Dialog that edits a longer text in a multi-line field.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"

class QHBoxLayout;
class QPushButton;
class QSpacerItem;
class QTextEdit;
class QVBoxLayout;

namespace qav::ui::dialog {

// Edits a text with save, reset and cancel. The text goes in and comes out as plain text, so that
// markup such as "<b>1</b>" survives an open-and-save unchanged.
class QAV_CORE_API XTextEditDialog : public XBaseDialog
{
    Q_OBJECT
public:
    explicit XTextEditDialog(QWidget* parent = nullptr);
    ~XTextEditDialog() override;

    // Stores the text as the one Reset returns to and shows it.
    void SetValue(const QString& text);
    QString GetValue() const;
    QTextEdit* GetTextEdit() const { return textEdit_; }

private slots:
    void Save(bool checked = false);
    void Reset(bool checked = false);
    void Cancel(bool checked = false);

private:
    QString initialText_;
    QHBoxLayout* mainLayout_;
    QTextEdit* textEdit_;
    QVBoxLayout* buttonLayout_;
    QPushButton* saveButton_;
    QPushButton* resetButton_;
    QPushButton* cancelButton_;
    QSpacerItem* spacer_;
};

} // namespace qav::ui::dialog
