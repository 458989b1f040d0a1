// Calculator for the joint length one bottle of sealant fills.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QString>

class QLabel;
class QLineEdit;

namespace qav::ui::dialog {

// Works out how many metres of joint one bottle fills, from the bottle volume in millilitres and
// the joint size in millimetres; the result follows every keystroke.
class XSealantCountDialog : public XBaseDialog
{
    Q_OBJECT
public:
    explicit XSealantCountDialog(QWidget* parent);
    ~XSealantCountDialog() override;

    // The result text for the current field contents.
    QString GetResultText() const;

public slots:
    void ExitBtnClicked(bool checked);
    void ParamChanged(const QString& text);

private:
    QLineEdit* volumeEdit = nullptr;
    QLineEdit* sizeEdit = nullptr;
    QString resultPrefix;
    QString resultSuffix;
    QLabel* resultLabel = nullptr;
    QLabel* pictureLabel = nullptr;
};

} // namespace qav::ui::dialog
