// Chooser of a process drawing, through project and batch or among the drawings of one door/window.
#include "api_cpp/ui/dialog/x_select_process_draw_dialog.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_h/tool/x_bean_tool.h"
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using namespace qav::ui::custom;
using qav::core::XLanguage;
using qav::entity::customer::XProjectEntity;
using qav::entity::produce::XBatchEntity;
using qav::entity::produce::XProcessDrawEntity;

// Loads process drawings and lets the user pick one, by one of two ways set by the constructor.
// This one fills a project box, whose change fills the batch box, whose change fills the table;
// the other loads the drawings of one door/window straight into the table. Loaded entities gather
// in projectList, batchList and processDrawList, which serve as a cache and as the source for
// looking up selectedId. Build must run first, since the later steps write to the widgets it
// creates.
XSelectProcessDrawDialog::XSelectProcessDrawDialog(const QString& enterpriseId, QWidget* parent)
    : XBaseDialog(parent)
    , enterpriseId(enterpriseId)
    , selectedId(qav::core::NULL_STRING)
    , projectService(&qav::service::customer::XProjectService::GetService())
    , batchService(&qav::service::produce::XBatchService::GetService())
    , processDrawService(&qav::service::produce::XProcessDrawService::GetService())
{
    Build(true);
    OnProjectChanged(0);
}

// The second string is never read; it only tells this constructor apart from the one above. The
// dialog gets no parent, and no project or batch box is built.
XSelectProcessDrawDialog::XSelectProcessDrawDialog(const QString& doorWindowId, const QString&)
    : XBaseDialog(nullptr)
    , selectedId(qav::core::NULL_STRING)
    , projectService(&qav::service::customer::XProjectService::GetService())
    , batchService(&qav::service::produce::XBatchService::GetService())
    , processDrawService(&qav::service::produce::XProcessDrawService::GetService())
{
    Build(false);
    Show(doorWindowId);
}

// The lists hold the entities fetched by this dialog, so pointers taken from them must not be used
// after it is gone.
XSelectProcessDrawDialog::~XSelectProcessDrawDialog()
{
    qav::core::XBeanTool::ClearEntityList(projectList);
    qav::core::XBeanTool::ClearEntityList(batchList);
    qav::core::XBeanTool::ClearEntityList(processDrawList);
}

void XSelectProcessDrawDialog::Build(bool isFull)
{
    resize(600, 400);
    setWindowTitle(XLanguage::Tr({23, 177}));
    layout = new QVBoxLayout(this);
    // The project row is added to the layout before the table, so it stands above it. Without
    // isFull the box pointers are not set here, and OnProjectChanged and OnBatchChanged, which use
    // them, are not connected.
    if (isFull) {
        QList<XProjectEntity*> projects = projectService->GetAll(QStringLiteral("enterprise_id"), QVariant(enterpriseId));
        projectList << projects;
        projectLayout = new QHBoxLayout();
        layout->addLayout(projectLayout);
        projectLabel = new QLabel(XLanguage::Tr(3), this);
        projectBox = new XComboBox(this);
        for (XProjectEntity* project : qAsConst(projectList))
            projectBox->addItem(project->GetName(), project->GetId());
        connect(projectBox, QOverload<int>::of(&XComboBox::SendUserChanged), this,
                &XSelectProcessDrawDialog::OnProjectChanged);
        batchLabel = new QLabel(XLanguage::Tr(287), this);
        batchBox = new XComboBox(this);
        connect(batchBox, QOverload<int>::of(&XComboBox::SendUserChanged), this,
                &XSelectProcessDrawDialog::OnBatchChanged);
        projectLayout->addWidget(projectLabel);
        projectLayout->addWidget(projectBox);
        projectLayout->addWidget(batchLabel);
        projectLayout->addWidget(batchBox);
        projectLayout->addStretch();
    }
    table = new XEnhanceTableWidget(this, XLanguage::Tr(303), {XTableColumn(XLanguage::Tr(45)), XTableColumn(XLanguage::Tr(73))},
                                    true, false, false, {XLanguage::Tr(23)}, {}, true);
    layout->addWidget(table);
    connect(table, &XEnhanceTableWidget::OperationBtnClicked, this, &XSelectProcessDrawDialog::OperationBtn);
    bottomLayout = new QHBoxLayout();
    layout->addLayout(bottomLayout);
    bottomLayout->addStretch();
    cancelBtn = new QPushButton(XLanguage::Tr(16), this);
    bottomLayout->addWidget(cancelBtn);
    connect(cancelBtn, &QPushButton::clicked, this, &XSelectProcessDrawDialog::NoBtnClicked);
}

void XSelectProcessDrawDialog::ShowDrawings(const QList<XProcessDrawEntity*>& drawings)
{
    QList<XTableRow*> rows;
    for (int i = 0; i < drawings.size(); ++i) {
        XProcessDrawEntity* drawing = drawings.at(i);
        auto* row = new XTableRow(drawing->GetId(), i + 1);
        // The second column shows the sum of both amounts: 3 and 2 give 5.
        row->AppendUnit(drawing->GetName())
            .AppendUnit(QVariant(drawing->GetAmound() + drawing->GetRightSymmetricAmound()));
        rows << row;
    }
    table->Refresh(rows);
}

// Shows the batches of the project at this index, then moves on to the drawings of the current
// batch.
void XSelectProcessDrawDialog::OnProjectChanged(int index)
{
    const QString projectId = projectBox->itemData(index).toString();
    QList<XBatchEntity*> batches;
    for (XBatchEntity* batch : qAsConst(batchList)) {
        if (batch->GetProjectId() == projectId)
            batches << batch;
    }
    // Asks the service only when no batch of this project is loaded yet. Going from project A to B
    // and back to A reads A's batches from batchList, which also keeps them from being added
    // twice. A project without batches is queried each time.
    if (batches.isEmpty()) {
        batches = batchService->GetAll(QStringLiteral("project_id"), QVariant(projectId));
        batchList << batches;
    }
    batchBox->clear();
    for (XBatchEntity* batch : qAsConst(batches))
        batchBox->addItem(batch->GetName(), batch->GetId());
    // Without this the table would still show the drawings of the previously chosen project.
    if (batchBox->count() == 0) {
        ShowDrawings({});
        return;
    }
    // Called directly so that the table follows the refilled box without a choice by the user.
    OnBatchChanged(batchBox->currentIndex());
}

void XSelectProcessDrawDialog::OnBatchChanged(int index)
{
    const QString batchId = batchBox->itemData(index).toString();
    QList<XProcessDrawEntity*> drawings;
    for (XProcessDrawEntity* drawing : qAsConst(processDrawList)) {
        if (drawing->GetBatchId() == batchId)
            drawings << drawing;
    }
    // Same scheme as for batches: fetched once per batch that has drawings, then taken from
    // processDrawList. Drawings of batches shown earlier stay loaded, so a selected id can still
    // be found after the user switches batch.
    if (drawings.isEmpty()) {
        drawings = processDrawService->GetAll(QStringLiteral("batch_id"), QVariant(batchId));
        processDrawList << drawings;
    }
    ShowDrawings(drawings);
}

// Takes the place of the project and batch steps: one query by door/window fills both the lookup
// list and the table.
void XSelectProcessDrawDialog::Show(const QString& doorWindowId)
{
    const QList<XProcessDrawEntity*> drawings = processDrawService->GetAll(QStringLiteral("door_window_id"), QVariant(doorWindowId));
    processDrawList << drawings;
    ShowDrawings(drawings);
}

XProcessDrawEntity* XSelectProcessDrawDialog::GetSelectedEntity()
{
    XProcessDrawEntity* drawing = qav::core::XBeanTool::GetEntityById<XProcessDrawEntity>(processDrawList, QVariant(selectedId));
    // Returns a clone, so the result does not depend on the list that the destructor clears. It is
    // null when no loaded drawing has the selected id, so callers must check it.
    return drawing ? drawing->Clone() : nullptr;
}

// Goes from the selected drawing to its batch and from there to the project id. Both must be among
// the loaded entities; otherwise the result is NULL_STRING. The door/window way loads no batches,
// so it ends in that case.
QString XSelectProcessDrawDialog::GetSelectedProjectId()
{
    XProcessDrawEntity* drawing = qav::core::XBeanTool::GetEntityById<XProcessDrawEntity>(processDrawList, QVariant(selectedId));
    if (!drawing)
        return qav::core::NULL_STRING;
    XBatchEntity* batch = qav::core::XBeanTool::GetEntityById<XBatchEntity>(batchList, QVariant(drawing->GetBatchId()));
    return batch ? batch->GetProjectId() : qav::core::NULL_STRING;
}

void XSelectProcessDrawDialog::NoBtnClicked(bool) { done(0); }

void XSelectProcessDrawDialog::OperationBtn(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    if (strEntityIdList.isEmpty() || btnName != XLanguage::Tr(23))
        return;
    // Stored before the signal or the close, so a receiver can already call GetSelectedEntity or
    // GetSelectedProjectId. In multiple mode the dialog stays open and the next choice overwrites
    // this id.
    selectedId = strEntityIdList.first().toString();
    if (isMulti)
        emit SendSelectedId(selectedId);
    else
        done(1);
}

} // namespace qav::ui::dialog
