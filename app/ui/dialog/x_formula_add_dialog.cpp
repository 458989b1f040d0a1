// Asks one formula and a remark to apply to several names at once.
#include "ui/dialog/x_formula_add_dialog.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_string_edit_widget.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

using qav::core::XLanguage;

namespace qav::ui::dialog {

// Collects one formula and one remark for a whole list of names. The constructor shows the names,
// a hint on how a formula is written and the two fields; the dialog itself stores nothing. The
// caller checks the result, 1 for Yes and 0 for No, and then reads GetFormula and GetRemark.
XFormulaAddDialog::XFormulaAddDialog(const QVector<QString>& names, QWidget* parent) : XBaseDialog(parent)
{
    setWindowTitle(XLanguage::Tr({76, 490, 53, 435}));
    auto* layout = new QVBoxLayout(this);
    // Names a, b and c appear as "a,b,c"; an empty list gives an empty label.
    namesLabel_ = new QLabel(QStringList(names.cbegin(), names.cend()).join(QLatin1Char(',')), this);
    layout->addWidget(namesLabel_);
    layout->addWidget(new QLabel(XLanguage::Tr({53, 396}) + QStringLiteral(":[") + XLanguage::Tr({9, 45}) + QStringLiteral("]=[") + XLanguage::Tr({53, 405})
                                     + QStringLiteral("]"),
                                 this));
    formulaEdit_ = new qav::ui::custom::XStringEditWidget(XLanguage::Tr(53), QStringLiteral("formula"), QString(), 0, 190, this);
    // The line edit gets the same limit of 190 as the widget, so longer typed or pasted text is
    // cut at entry.
    formulaEdit_->GetLineEdit()->setMaxLength(190);
    remarkEdit_ = new qav::ui::custom::XStringEditWidget(XLanguage::Tr(46), QStringLiteral("remark"), QString(), 0, 200, this);
    remarkEdit_->GetLineEdit()->setMaxLength(200);
    layout->addWidget(formulaEdit_);
    layout->addWidget(remarkEdit_);
    auto* buttons = new QHBoxLayout();
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* yes = new QPushButton(XLanguage::Tr(15), this);
    auto* no = new QPushButton(XLanguage::Tr(16), this);
    connect(yes, &QPushButton::clicked, this, &XFormulaAddDialog::Yes);
    connect(no, &QPushButton::clicked, this, &XFormulaAddDialog::No);
    buttons->addWidget(yes);
    buttons->addWidget(no);
    layout->addLayout(buttons);
}

XFormulaAddDialog::~XFormulaAddDialog() = default;

// Returns the text as typed, neither trimmed nor parsed.
QString XFormulaAddDialog::GetFormula() const
{
    return formulaEdit_->GetLineEdit()->text();
}

QString XFormulaAddDialog::GetRemark() const
{
    return remarkEdit_->GetLineEdit()->text();
}

// Closes without checking the fields, so empty strings can reach the caller.
void XFormulaAddDialog::Yes(bool checked)
{
    Q_UNUSED(checked);
    done(1);
}

// The typed texts stay readable after this, so only the result 0 tells the caller to ignore them.
void XFormulaAddDialog::No(bool checked)
{
    Q_UNUSED(checked);
    done(0);
}

} // namespace qav::ui::dialog
