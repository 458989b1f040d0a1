// Non-modal find-and-replace window of the script editor.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"

class QGridLayout;
class QPushButton;

namespace qav::ui::custom {
class XStringEditWidget;
}

namespace qav::ui::dialog {

// Collects the text to find and its replacement and announces the request; the owner searches
// and replaces in its own editor, and keeps the dialog to show it again.
class QAV_CORE_API XReplaceTextDialog : public XBaseDialog
{
    Q_OBJECT
public:
    explicit XReplaceTextDialog(QWidget* parent = nullptr);
    ~XReplaceTextDialog() override;

    qav::ui::custom::XStringEditWidget* GetFindEdit() const { return findEdit_; }
    qav::ui::custom::XStringEditWidget* GetReplaceEdit() const { return replaceEdit_; }
    QPushButton* GetFindButton() const { return findButton_; }
    QPushButton* GetReplaceButton() const { return replaceButton_; }
    QPushButton* GetCloseButton() const { return closeButton_; }

signals:
    void SendFind(const QString& key);
    void SendReplace(const QString& key, const QString& replacement);

private slots:
    void OnFindBtnClicked(bool checked = false);
    void OnReplaceBtnClicked(bool checked = false);
    void OnCloseBtnClicked(bool checked = false);

private:
    QGridLayout* layout_;
    qav::ui::custom::XStringEditWidget* findEdit_;
    qav::ui::custom::XStringEditWidget* replaceEdit_;
    QPushButton* findButton_;
    QPushButton* replaceButton_;
    QPushButton* closeButton_;
};

} // namespace qav::ui::dialog
