// A frameless pop-up that shows a long tool tip text.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"

class QTextEdit;

namespace qav::ui::dialog {

// Shown by its owner under a widget whose tool tip is too long for Qt's own; it hides itself when the
// mouse leaves it and is shown again later, never destroyed in between.
class XToolTipDialog : public XBaseDialog
{
    Q_OBJECT
public:
    explicit XToolTipDialog(QWidget* parent);
    ~XToolTipDialog() override;

    void SetText(const QString& text);
    QTextEdit* GetTextEdit() const { return textEdit_; }

protected:
    void leaveEvent(QEvent* event) override;

private:
    QTextEdit* textEdit_ = nullptr;
};

} // namespace qav::ui::dialog
