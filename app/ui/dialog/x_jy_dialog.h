// The experience dialog.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QList>
#include <QStringList>

class QFormLayout;

namespace qav::ui::dialog {

// Shows the user's experience value against the grades of the cloud service: one row per grade
// with its range, the grade the user is in marked in bold with the value appended.
class XJyDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XJyDialog(int jy, const QStringList& gradeNames, const QList<int>& gradeValues, QWidget* parent);
    ~XJyDialog() override;

    QFormLayout* GetGradeForm() const { return gradeForm; }
    // The range text of grade `index` of `values`, as a row shows it (without the mark).
    static QString GetRangeText(const QList<int>& values, int index);

public slots:
    void OnCancel(bool checked);

private:
    void AppendGradeRows(int jy, const QStringList& gradeNames, const QList<int>& gradeValues);

    QFormLayout* gradeForm = nullptr;
};

} // namespace qav::ui::dialog
