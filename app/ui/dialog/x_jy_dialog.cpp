// The experience dialog.
#include "ui/dialog/x_jy_dialog.h"
#include "ui/dialog/x_coin_dialog_layout.h"
#include "api_cpp/other/x_language.h"
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using qav::core::XLanguage;

XJyDialog::XJyDialog(int jy, const QStringList& gradeNames, const QList<int>& gradeValues, QWidget* parent)
    : XBaseDialog(parent)
{
    setWindowTitle(XLanguage::Tr(669));
    auto* layout = new QVBoxLayout(this);
    XCoinDialogLayout::AddVerticalSpacer(layout);
    gradeForm = new QFormLayout();
    gradeForm->setContentsMargins(10, 10, 10, 10);
    layout->addLayout(XCoinDialogLayout::Centred(gradeForm));
    AppendGradeRows(jy, gradeNames, gradeValues);
    layout->addWidget(XCoinDialogLayout::CentredLabel(XLanguage::Tr(10119), this));
    layout->addWidget(XCoinDialogLayout::CentredLabel(XLanguage::Tr(10120), this));
    auto* cancel = XCoinDialogLayout::AddCancelRow(layout, this);
    connect(cancel, &QPushButton::clicked, this, &XJyDialog::OnCancel);
    XCoinDialogLayout::AddVerticalSpacer(layout);
}

XJyDialog::~XJyDialog() = default;

QString XJyDialog::GetRangeText(const QList<int>& values, int index)
{
    const int count = values.size();
    if (index < 0 || index >= count)
        return QString();
    if (index == 0)
        return QStringLiteral("0~") + QString::number(values[0]);
    if (index == count - 1)
        return QStringLiteral(">") + QString::number(values[count - 2]);
    return QString::number(values[index - 1] + 1) + QStringLiteral("~") + QString::number(values[index]);
}

void XJyDialog::AppendGradeRows(int jy, const QStringList& gradeNames, const QList<int>& gradeValues)
{
    // One value per name; a shorter value list leaves the names without a value out.
    const int count = qMin(gradeNames.size(), gradeValues.size());
    const QList<int> values = gradeValues.mid(0, count);
    bool marked = false;
    for (int i = 0; i < count; ++i) {
        auto* caption = new QLabel(gradeNames[i], this);
        QString range = GetRangeText(values, i);
        // The first grade above the experience is the user's.
        if (!marked && values[i] > jy) {
            marked = true;
            QFont font = caption->font();
            font.setWeight(75);
            caption->setFont(font);
            range += QStringLiteral("(") + QString::number(jy) + QStringLiteral(")");
        }
        gradeForm->addRow(caption, new QLabel(range, this));
    }
}

void XJyDialog::OnCancel(bool checked)
{
    Q_UNUSED(checked)
    done(0);
}

} // namespace qav::ui::dialog
