// The editor of a bar cutting job that is not bound to a material plan.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include "tool/x_workbook_import_task.h"
#include <QPointer>
#include <memory>

class QCheckBox;
class QLabel;
class QThread;

namespace qav {
class XThreadPool;
class XOptimizeRunnable;
} // namespace qav

namespace qav::core {
class XXlsxDocument;
} // namespace qav::core

namespace qav::entity::produce {
class XOptimizeEntity;
} // namespace qav::entity::produce

namespace qav::ui::custom {
class XEnhanceTableWidget;
class XLineEdit;
class XImageLabel;
} // namespace qav::ui::custom

namespace qav::ui::view {

// Options, demands and offcuts of one job, its run in the background, the cutting patterns, the
// workbook exchange and saving. The run works on a copy of the job, so edits that arrive while it
// runs cannot reach the optimiser; a completed run hands its patterns and stock length over.
class XCustomOptimizeEditView : public XBaseView
{
    Q_OBJECT
public:
    // Takes ownership of the job.
    XCustomOptimizeEditView(qav::entity::produce::XOptimizeEntity* job, QWidget* parent);
    ~XCustomOptimizeEditView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    void Print() override;

    qav::entity::produce::XOptimizeEntity* GetOptimizeEntity() const { return job_.get(); }
    bool GetIsRunning() const;
    // Whether a workbook of an import is being read (see ExcelImport).
    bool GetIsImporting() const { return importer_->GetIsRunning(); }
    QLabel* GetNoticeLabel() const { return notice_; }
    // The material's picture in the state box; null when the material has none.
    qav::ui::custom::XImageLabel* GetMaterialPicture() const { return materialPicture_; }

    void RefreshOptimizeResult();
    void ExcelTemplateDownload();
    void ExcelExport(bool demands);
    void ExcelImport(bool demands);

public slots:
    void Save() override;
    void ViewExtendBtn(const QString& caption) override;
    void ClickLastEnderAddDemandRow(bool& added, QString& id);
    void ClickLastEnderAddOddRow(bool& added, QString& id);
    void LineEditEditedE(const QVariant& value);
    // True (with the bounds shown as an error) when a demand's or offcut's amount or length is
    // beyond what a job holds (XOptimizeEntity::MAX_AMOUNT, MAX_LENGTH).
    bool RefuseBeyondBounds(const QString& property, const QVariant& value);
    void CheckBoxEdited(int state);
    void DemandPaging();
    void DemandAddBtnClicked();
    void DemandDelBtnClicked(const QList<QVariant>& ids);
    void DemandPropertyChange(const QString& id, const QString& property, const QVariant& value);
    void OddPaging();
    void OddAddBtnClicked();
    void OddDelBtnClicked(const QList<QVariant>& ids);
    void OddPropertyChange(const QString& id, const QString& property, const QVariant& value);
    void DemandOddExtendBtnClicked(const QString& caption);
    void OptimizeComplete();
    void OnNeedOptimize();
    void SendPrintTemplateSelected(const QString& title, const QVariant& value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ImportFinished(bool demands, const QString& progressId, const qav::core::XWorkbookImportTask::XOutcome& outcome);
    // Appends the rows read from a workbook or a paste to the demands or the offcuts and refills
    // that table.
    void AppendRows(bool demands, const QList<qav::core::XWorkbookImportTask::XRow>& rows);
    QWidget* BuildOptions();
    QWidget* BuildState();
    void RefreshState();
    void WarnBusy();
    void ExportResult();
    // Asks for a workbook to write; empty when the dialog was cancelled.
    QString AskSaveName();
    // Saves the workbook and reports the done message (parts) or the reason it failed.
    void SaveWorkbook(qav::core::XXlsxDocument& document, const QString& fileName, qav::core::XLanguageContentType done);
    void SendText(const QString& text, bool warning = false);

    std::unique_ptr<qav::entity::produce::XOptimizeEntity> job_;
    std::unique_ptr<qav::entity::produce::XOptimizeEntity> runCopy_;
    std::unique_ptr<qav::XThreadPool> pool_;
    qav::XOptimizeRunnable* runnable_ = nullptr; // owned by the pool
    QString progressId_;
    bool demandsAsked_ = true; // which table sent the last extend function
    QString printTemplateId_;
    QLabel* rate_ = nullptr;
    QLabel* sourceAmount_ = nullptr;
    QLabel* demandAmount_ = nullptr;
    QLabel* notice_ = nullptr;
    qav::ui::custom::XImageLabel* materialPicture_ = nullptr;
    qav::ui::custom::XLineEdit* sourceLength_ = nullptr;
    QCheckBox* isOdd_ = nullptr;
    QCheckBox* isOverturn_ = nullptr;
    QCheckBox* isElongate_ = nullptr;
    QCheckBox* isMergeSawing_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* demandTable_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* oddTable_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* resultTable_ = nullptr;
    // Reads the workbooks of imports.
    qav::core::XWorkbookImportTask* importer_;
};

} // namespace qav::ui::view
