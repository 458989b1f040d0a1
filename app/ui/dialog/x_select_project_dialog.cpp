// A modal choice of one of the enterprise's projects.
#include "ui/dialog/x_select_project_dialog.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "x_application.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using qav::core::NULL_STRING;
using qav::core::XLanguage;

// Offers the current enterprise's projects in a combo box and keeps the id and name of the chosen
// one. The constructor loads the projects, selects the given one if it is in the list and calls
// SeriesChanged itself, so a choice exists before the user touches anything. Later picks reach the
// same slot through SendActivated, and confirming closes with 1 only while an id is held. The
// dialog owns the project objects until it is destroyed, because SeriesChanged looks the names up
// in them.
XSelectProjectDialog::XSelectProjectDialog(const QString& currentProjectId, QWidget* parent)
    : XBaseDialog(parent)
    , selectedProjectId(NULL_STRING)
    , currentProjectId(currentProjectId.isEmpty() ? NULL_STRING : currentProjectId)
{
    resize(300, 100);
    setWindowTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{23, 3}));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout();
    auto* form = new QFormLayout();
    comboBox = new qav::ui::custom::XComboBox(this);
    form->addRow(new QLabel(XLanguage::Tr(3), this), comboBox);
    row->addLayout(form);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout();
    buttons->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* yes = new QPushButton(XLanguage::Tr(15), this);
    auto* no = new QPushButton(XLanguage::Tr(16), this);
    buttons->addWidget(yes);
    buttons->addWidget(no);
    layout->addLayout(buttons);
    // Both slots exist with and without a bool, so qOverload has to name the one that fits the
    // clicked signal.
    connect(yes, &QPushButton::clicked, this, qOverload<bool>(&XSelectProjectDialog::YesBtnClicked));
    connect(no, &QPushButton::clicked, this, qOverload<bool>(&XSelectProjectDialog::NoBtnClicked));

    const QString enterpriseId = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : QString();
    projects = qav::service::customer::XProjectService::GetService().GetAll(QStringLiteral("enterprise_id"),
                                                                           enterpriseId);
    for (const auto* project : qAsConst(projects))
        comboBox->addItem(project->GetName(), project->GetId());
    // findData gives -1 for an id that is not in the list; the combo box then stays on the entry
    // it already shows.
    const int current = comboBox->findData(this->currentProjectId);
    if (current >= 0)
        comboBox->SetCurrentIndex(current);
    // The signal is connected only below, so the starting entry has to be taken over by hand. With
    // no projects the call is skipped and the id remains the null marker.
    if (comboBox->count() > 0)
        SeriesChanged(comboBox->currentIndex());
    connect(comboBox, &qav::ui::custom::XComboBox::SendActivated, this, &XSelectProjectDialog::SeriesChanged);
}

XSelectProjectDialog::~XSelectProjectDialog()
{
    qDeleteAll(projects);
}

// An index without data, such as -1, leaves the previous choice untouched. Otherwise id and name
// change together, so the two getters describe the same project.
void XSelectProjectDialog::SeriesChanged(int index)
{
    const QVariant data = comboBox->itemData(index);
    if (!data.isValid())
        return;
    selectedProjectId = data.toString();
    for (const auto* project : qAsConst(projects))
        if (project->GetId() == selectedProjectId)
            selectedProjectName = project->GetName();
}

void XSelectProjectDialog::YesBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    YesBtnClicked();
}

void XSelectProjectDialog::YesBtnClicked()
{
    // An empty list gives no project: confirming then does nothing, it never returns an id that
    // is not in the list.
    if (selectedProjectId != NULL_STRING)
        done(1);
}

void XSelectProjectDialog::NoBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    NoBtnClicked();
}

// The chosen id and name stay set after cancelling, so only the result 0 tells the caller to
// ignore them.
void XSelectProjectDialog::NoBtnClicked()
{
    done(0);
}

} // namespace qav::ui::dialog
