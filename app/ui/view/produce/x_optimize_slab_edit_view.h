// Workspace view of one sheet cutting job: sizes, options, demand and offcut rows, runs, export.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include "tool/x_workbook_import_task.h"
#include <QImage>
#include <QList>
#include <QPointer>
#include <memory>

class QGridLayout;
class QGroupBox;
class QLabel;
class QProgressBar;
class QThread;
class QVBoxLayout;

namespace qav::core::optimize {
class XSlabOptimize;
}
namespace qav::entity::produce {
class XOptimizeSlabEntity;
}
namespace qav::ui::custom {
class XCheckBox;
class XEnhanceTableWidget;
class XLineEdit;
}

namespace qav::ui::view {

// Edits a sheet cutting job and runs the sheet optimiser on it. A run loads a fresh optimiser from
// the job on the GUI thread and runs it on a worker thread while the view is disabled and shows its
// progress; the finished run replaces the shown results, a failed or cancelled one keeps them.
// Owns the job and the optimiser of the shown results (which the result print borrows).
class XOptimizeSlabEditView : public XBaseView
{
    Q_OBJECT
public:
    XOptimizeSlabEditView(qav::entity::produce::XOptimizeSlabEntity* job, int autoRun, QWidget* parent = nullptr);
    ~XOptimizeSlabEditView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    void Print() override;

    qav::entity::produce::XOptimizeSlabEntity* GetOptimizeSlabEntity() const { return job_; }
    qav::core::optimize::XSlabOptimize* GetSlabOptimize() const { return optimize_; }
    bool GetIsRunning() const { return worker_ != nullptr; }
    // Whether a workbook of an import is being read (see ExcelImport).
    bool GetIsImporting() const { return importer_->GetIsRunning(); }
    qav::ui::custom::XEnhanceTableWidget* GetDemandTable() const { return demandTable_; }
    qav::ui::custom::XEnhanceTableWidget* GetOddTable() const { return oddTable_; }
    QLabel* GetRateLabel() const { return rateLabel_; }
    QLabel* GetSheetAmountLabel() const { return sheetLabel_; }
    QLabel* GetDemandAmountLabel() const { return demandLabel_; }
    QProgressBar* GetProgressBar() const { return progress_; }
    QWidget* GetResultPanel() const { return resultPanel_; }
    // The editors of the options box by property name ("name", "kerf_width", ...).
    qav::ui::custom::XLineEdit* GetLineEdit(const QString& propertyName) const;

public slots:
    void Save() override;
    void ViewExtendBtn(const QString& caption) override;
    void ClickDemendLastEnterAddRow(bool& ok, QString& entityId);
    void ClickOddLastEnterAddRow(bool& ok, QString& entityId);
    // The value of the options box's line edit that has the focus.
    void LineEditEditedE(const QVariant& value);
    void CheckBoxEdited(int state);
    void DemandPaging();
    void DemandAddBtnClicked();
    void DemandDelBtnClicked(const QList<QVariant>& ids);
    void DemandPropertyChange(const QString& id, const QString& propertyName, const QVariant& value);
    void DemandExcelImportBtnClicked(const QString& title);
    void OddPaging();
    void OddAddBtnClicked();
    void OddDelBtnClicked(const QList<QVariant>& ids);
    void OddPropertyChange(const QString& id, const QString& propertyName, const QVariant& value);
    void OddExcelImportBtnClicked(const QString& title);
    void OddDownBCBtnClicked();
    void OptimizeComplete(double rate, int count);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct RunState;

    void BuildUi();
    void FillDemandTable();
    void FillOddTable();
    void FieldEdited(const QString& propertyName, const QVariant& value);
    // Every edit of what a run depends on: the shown results no longer belong to the job.
    void DropResults();
    void EditedForRun();
    void Run();
    void RunFinished();
    void ExcelImport(bool demand);
    void ImportFinished(bool demand, const QString& progressId, const qav::core::XWorkbookImportTask::XOutcome& outcome);
    // Appends the rows read from a workbook or a paste to the demands or the offcuts.
    void AppendRows(bool demand, const QList<qav::core::XWorkbookImportTask::XRow>& rows);
    void Export();
    void ShowResults(double rate, int count, QList<QImage> pictures);
    void RefreshOptimizeResult(QList<QImage> pictures = {});
    void Message(const QList<QVariant>& parts, bool error = false);

    qav::entity::produce::XOptimizeSlabEntity* job_;
    qav::core::optimize::XSlabOptimize* optimize_;
    bool autoRun_;
    QVBoxLayout* resultLayout_ = nullptr;
    QWidget* resultPanel_ = nullptr;
    QLabel* rateLabel_ = nullptr;
    QLabel* sheetLabel_ = nullptr;
    QLabel* demandLabel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QList<qav::ui::custom::XLineEdit*> lineEdits_;
    qav::ui::custom::XCheckBox* oddCheck_ = nullptr;
    qav::ui::custom::XCheckBox* rotateCheck_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* demandTable_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* oddTable_ = nullptr;
    // The run in progress: its thread, its optimiser and what it reported.
    QThread* worker_ = nullptr;
    qav::core::optimize::XSlabOptimize* runner_ = nullptr;
    std::shared_ptr<RunState> runState_;
    // Reads the workbooks of imports.
    qav::core::XWorkbookImportTask* importer_;
};

} // namespace qav::ui::view
