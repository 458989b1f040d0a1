// The command dispatcher of the main window.
#pragma once
#include "api_cpp/other/x_command_origin.h"
#include "api_cpp/other/x_command_type.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_tree_refresh_type.h"
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QMarginsF>
#include <QObject>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace qav::core {
class XBaseEntity;
class XBasePrint;
} // namespace qav::core
namespace qav::ui::print {
class XSemiFinishedMaterialDetialsPrint;
}
namespace qav::entity::customer {
class XEngineeringEntity;
class XEnterpriseEntity;
} // namespace qav::entity::customer
namespace qav::entity::produce {
class XBatchEntity;
class XOptimizeEntity;
class XProcessDrawEntity;
} // namespace qav::entity::produce
namespace qav::entity::material {
class XMaterialEntity;
class XMaterialPlanEntity;
}
namespace qav {
class XThreadPool;
}
namespace qav::entity::jxc {
class XTaskFlowEntity;
}
namespace qav::service::ui {
class XLatelyService;
class XSystemLogService;
class XUiConfigService;
class XUsersLogService;
} // namespace qav::service::ui
namespace qav::service::jxc {
class XTaskFlowService;
}
namespace qav::ui {
class XMainWindow;
}
namespace qav::ui::view {
class XBaseView;
}
namespace qav::ui::dialog {
class XGeometricCalculatorDialog;
class XSealantCountDialog;
} // namespace qav::ui::dialog

namespace qav::core {

// Runs every command of the ribbon, the docks, the command line, the recent list, the plug-ins and
// the views: a 200 ms buffer against double actions, the privilege check, then the command's view,
// dialog, print preview or action. Views open once (an open one is activated), opened views are
// recorded in the recent list, and the open task flows of the user show as badges on the ribbon.
class XCommandAnalyzing : public QObject
{
    Q_OBJECT
public:
    // The text that stands for "no entity" in recent entries and views.
    static const QString NULL_ID;

    explicit XCommandAnalyzing(qav::ui::XMainWindow* mainWindow);
    ~XCommandAnalyzing() override;

    // The open task flows of the cache (not deleted, not complete) whose type is in `taskTypes`, in
    // cache order; they stay owned by the dispatcher.
    QList<qav::entity::jxc::XTaskFlowEntity*> GetNotCompleteTaskFlowList(const QList<int>& taskTypes) const;
    const QList<qav::entity::jxc::XTaskFlowEntity*>& GetTaskFlowCache() const { return taskFlowList; }

    // Renews the columns of the current enterprise object from its stored row. The object and its
    // lists stay (open views point into them); when the row cannot be read the object is kept as
    // it is and false comes back with the reason in `info`.
    static bool RefreshEnterprise(qav::entity::customer::XEnterpriseEntity* enterprise, XInfo& info);

    // The margins of a report form from the four settings at `base` (top, left, right, bottom).
    static QMarginsF GetPrintMargins(int base);
    // An information line of the dispatcher: into the enterprise's system log and the day's log
    // file, where whoever reads the program's log finds it.
    static void LogInfo(const QString& text);
    // Paints the printer's page range of the form (the whole form without a range). The range is
    // held to 1..GetSumPage(): pages past the end are not drawn. A PDF written this way gets its
    // text layer repaired (XPdfTool), so its CJK text can be searched.
    static void PaintPages(qav::core::XBasePrint& form, QPrinter* printer);
    // The same for the semi-finished material details: print type 0 draws the range page by page,
    // 1 the one sheet by category, any other nothing.
    static void PaintSemiFinishedPages(qav::ui::print::XSemiFinishedMaterialDetialsPrint& form, QPrinter* printer,
                                       int printType);
    // Whether an outside command is taken now: false within the buffer after the last command.
    bool GetIsBufferFree() const;

public slots:
    // Runs one command; what the user should read comes back in `info`.
    void Begin(qav::core::XCommandOrigin origin, qav::core::XCommandType type, const QMap<QString, QVariant>& params,
               qav::core::XInfo& info);

signals:
    void SendAddJy();
    void SendInitProgress(const QString& taskId, const QString& title, int step);
    void SendTreeRefresh(qav::core::XTreeRefreshType treeRefreshType);

private slots:
    void OnCommandBufferTimeout();
    void OnUsersSessionInfoTimer();

private:
    // What one command run knows: its origin, type and parameters, and whether it is done.
    struct XCommand
    {
        XCommandOrigin origin;
        XCommandType type;
        const QMap<QString, QVariant>& params;
        XInfo& info;
        bool isDone = false;
        QString GetId() const { return params.value(QStringLiteral("curEntityId")).toString(); }
    };
    // Builds a view with the view dock as parent; null when there is nothing to open (the reason,
    // if any, in the command's info).
    // `name` receives the entity's name (or code) for the recent title of an entity's view.
    using XViewFactory = std::function<qav::ui::view::XBaseView*(XCommand& command, QWidget* dock, QString& name)>;
    // One view case: the class, how its entity id is found, how the view is built and its recent
    // title (empty: no recent entry).
    struct XViewRow
    {
        const QMetaObject* metaObject;
        XViewFactory create;
        QList<XLanguageContentType> titleIds; // joined; none: no recent entry
        bool byEntityId = false;              // the open check and the recent entry use "curEntityId"
        QString recentId;                     // the stored id of a list view's entry
        QString titleText;                    // a title that is no language text
        QString openKey;                      // the open check's key of a list view
        // The open check's key made from the parameters (instead of "curEntityId" or `openKey`).
        std::function<QString(const XCommand&)> keyOf;
        bool takesParentViewClassName = false; // the view learns "parentViewClassName" before AddView
    };

    bool GetIsPrivileges(XCommandType type) const;
    bool PassBuffer(XCommandOrigin origin);
    void Dispatch(XCommand& command);
    // Domain handlers: true when the type is theirs.
    bool BeginProject(XCommand& command);
    bool BeginSystem(XCommand& command);
    // Whether a dock command shows its dock: "isChecked" from the ribbon, a context menu or a
    // shortcut (origins 1, 2, 4), "p0" equal to 1 from the typed command line (origin 3), hidden
    // from anywhere else.
    static bool DockShowValue(const XCommand& command);
    bool BeginTaskFlow(XCommand& command);
    bool BeginPrintCommand(XCommand& command);
    bool BeginSeries(XCommand& command);
    // The warehouse locations of one handed-over stock batch.
    bool BeginWarehouseLocation(XCommand& command);
    // Production and optimisation views, their printouts and the two material editors.
    bool BeginProduce(XCommand& command);
    bool BeginViewRow(XCommand& command);
    // Engineering jobs and door/window instances (101-117).
    bool BeginEngineering(XCommand& command);
    // Batches, process drawings, optimisation records and their printouts (201-217, as far as
    // BeginProduce leaves them).
    bool BeginBatch(XCommand& command);
    void NewEngineering(XCommand& command);
    void RemoveEngineering(XCommand& command, qav::entity::customer::XEngineeringEntity& job);
    void CopyEngineering(XCommand& command, qav::entity::customer::XEngineeringEntity& job);
    void MoveEngineering(XCommand& command);
    void NewDoorWindow(XCommand& command);
    void RemoveDoorWindow(XCommand& command);
    void NewBatch(XCommand& command);
    void NewProcessDraw(XCommand& command);
    void RemoveOptimize(XCommand& command);
    void PrintProduce(XCommand& command);
    // The typed job of a typed project (10071, 10073, 10072); false when the command stops. `job`
    // stays null when the project has no such job.
    static bool GetEngineeringOfProject(XCommand& command,
                                        std::unique_ptr<qav::entity::customer::XEngineeringEntity>& job);
    // Origin 3: the job by the typed names (`stopped` for a missing word), else by "curEntityId".
    static qav::entity::customer::XEngineeringEntity* GetEngineeringByWords(XCommand& command, bool& stopped);
    static qav::entity::produce::XBatchEntity* GetBatchByWords(XCommand& command, bool& stopped);
    // The drawing by the typed names or "curEntityId"; null with the reason in the info.
    static qav::entity::produce::XProcessDrawEntity* GetProcessDrawByWords(XCommand& command);
    // The rows of the views of the domain commands.
    void AddViewRows();
    void BeginPlugin(XCommand& command);
    // Editor operations (304 to 366 as far as no other family takes them, 424, 10010): the type's
    // interaction state goes to the current view's OpenGL editor (material model data view, door/window
    // 3-D view); no fitting view gives 10134.
    bool BeginEditorOperation(XCommand& command);
    bool ViewStateSwitch(XCommandOrigin origin, XCommandType type, const QMap<QString, QVariant>& params,
                         XInfo& info);
    // The interaction state of an editor operation; the toggles read "isChecked"; unknown types 0.
    static int ViewStateCode(XCommandType type, const QMap<QString, QVariant>& params);
    // Bar optimisation jobs, made and cut through the plan's bar cutting (XPlanBarCutting, whose
    // threshold rule cuts a job again over variable lengths): 104 (a job's plan), 204 (a batch's
    // cutting lists), 217 (a batch's plan, waited for).
    bool BeginOptimize(XCommand& command);
    void OptimizeEngineering(XCommand& command);
    void OptimizeBatch(XCommand& command);
    void OptimizeBatchPlan(XCommand& command);
    // The completion handlers, on the GUI thread; each saves its rows in one transaction (the
    // job's plan whole through XMaterialPlanBuilder::StorePlanWhole, the lines made before the
    // cutting with those of the cut records).
    void OnEngineeringOptimized(int count, const QString& jobId);
    void OnBatchOptimized(int count, const QString& batchId);
    // Appends the plan line of every cut record (type 0 job, 1 batch; XPlanBarCutting::MakePlanLine,
    // owned by `lines`' owner) and links the record to it; nothing is stored.
    static void AppendCutLines(const QList<qav::entity::produce::XOptimizeEntity*>& records, int planType,
                               const QString& ownerId, QList<qav::entity::material::XMaterialPlanEntity*>& lines);
    // Tells the user on the command dock, as an error, and in the log that a plan was not stored
    // and why (the info of the refused store).
    void ReportPlanFailure(const XInfo& info);
    // Shows the plan just made of a job or batch (105), also when its plan view is open already.
    void ShowNewMaterialPlan(const QString& ownerId, XInfo& info);
    // Tells the user on the command dock and in the log that a save failed and was undone.
    void ReportSaveFailure(const QString& recordName, const XInfo& info);
    void DeleteOptimizeJobs();

    // Opens a view once: activates an open one (the dock's 489), else builds and adds it and, when
    // the dock took it and the origin is not the recent list, records `recentTitle` with
    // `recentId`. Nothing of the view is read after AddView, which deletes a view that fails.
    bool OpenView(XCommand& command, const QMetaObject& metaObject, const QString& checkId,
                  const std::function<qav::ui::view::XBaseView*(QWidget* dock)>& create, const QString& recentTitle,
                  const QString& recentId);
    // Opens a list view once and gives the view that is current afterwards (the open one, or the
    // new one when the dock took it; null when it refused it).
    qav::ui::view::XBaseView* OpenListView(XCommand& command, const QMetaObject& metaObject,
                                           const std::function<qav::ui::view::XBaseView*(QWidget* dock)>& create,
                                           const QString& title);
    void AppendLately(XCommand& command, const QString& title, const QString& entityId);
    // Title text + "[" + name + "]".
    static QString EntityTitle(XLanguageContentType titleId, const QString& name);
    // The typed-line words: false (with 10071, 10072 or 10075 in info) when a needed word is
    // missing or empty.
    static bool GetWords(XCommand& command, int count, QStringList& words);
    // The same with the messages of the production commands: project, batch, record name.
    static bool GetRecordWords(XCommand& command, QStringList& words);
    // Asks the yes/no box (title id, question id + ":" + name): true for button 0.
    static bool Confirm(XLanguageContentType titleId, XLanguageContentType questionId, const QString& name,
                        bool withName = true);
    void LeaveEnterprise(XCommand& command);
    // The option dialog, modal; afterwards the enterprise's columns are read again when it asks.
    void ShowOptions(XCommand& command);
    // Brings a calculator forward (made once, kept with its typed values) and records it as recent.
    void ShowAbout();
    void ShowSubmitQuestions(XCommand& command);
    void ShowUserCenter(XCommand& command);
    void ShowCalculator(QWidget* dialog, XCommand& command, XLanguageContentType titleId);
    void NewOptimizeJob(XCommand& command);
    // Loads the form and shows its preview with the margins at `marginBase` (negative: the form
    // keeps its own) and the page set-up; true when the preview ran.
    bool RunPrint(XCommand& command, qav::core::XBasePrint& form, int marginBase, int orientation,
                  const QSizeF& pageSize = QSizeF(), bool connectProgress = true,
                  const std::function<void(QPrinter*)>& paint = {});

    qav::ui::XMainWindow* mainWindow;
    QTimer bufferTimer;
    QElapsedTimer bufferClock; // since the last command that passed the buffer
    QTimer taskFlowTimer;
    bool isBufferFree = true;
    int depth = 0; // > 0 while Begin runs: nested calls pass the buffer
    QList<qav::core::XBaseEntity*> pendingLists[3];
    QList<qav::entity::jxc::XTaskFlowEntity*> taskFlowList;
    QMap<XCommandType, XViewRow> viewRows;
    // The two calculators have no parent (they stay on top of any window): the dispatcher owns them.
    std::unique_ptr<qav::ui::dialog::XSealantCountDialog> sealantDialog;
    std::unique_ptr<qav::ui::dialog::XGeometricCalculatorDialog> geometricDialog;

    // The jobs' pools and records (owned). A command is busy from its pool's start until its run's
    // handler has ended.
    qav::XThreadPool* engineeringPool = nullptr;
    qav::XThreadPool* batchPool = nullptr;
    QList<qav::entity::produce::XOptimizeEntity*> engineeringRecords;
    // The lines of the job's plan that are not cut, made before the cutting and stored with the
    // cut records by the handler (owned until then).
    QList<qav::entity::material::XMaterialPlanEntity*> engineeringLines;
    QList<qav::entity::produce::XOptimizeEntity*> batchRecords;
    bool isEngineeringBusy = false;
    bool isBatchBusy = false;

    qav::service::ui::XSystemLogService* systemLogService;
    qav::service::ui::XUsersLogService* usersLogService;
    qav::service::ui::XLatelyService* latelyService;
    qav::service::ui::XUiConfigService* uiConfigService;
    qav::service::jxc::XTaskFlowService* taskFlowService;
};

} // namespace qav::core
