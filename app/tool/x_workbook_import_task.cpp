// A workbook import read on a worker thread.
#include "tool/x_workbook_import_task.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_file_tool.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "tool/x_workbook_import.h"
#include "tool/x_xlsx_document.h"
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

namespace qav::core {

// Runs one import at a time on a worker thread and hands its outcome back on the GUI thread. Start
// fills a fresh state, shared by the task and the worker, and disables the view; the worker loads
// the workbook, checks the row limit and reads the rows into the outcome. Finished then drops the
// thread, enables the view and calls the callback. While the worker runs, the GUI side touches
// nothing in the state but the cancel flag, so that flag alone is atomic. Pasted rows take the
// same row loop without a thread or a flag.
struct XWorkbookImportTask::XState
{
    QString path;
    QStringList header;
    int held = 0;
    int most = 0;
    XRowReader reader;
    std::function<void(const XOutcome&)> done;
    std::atomic<bool> cancel{false};
    XOutcome outcome;
};

XWorkbookImportTask::XWorkbookImportTask(QWidget* view) : QObject(view), view_(view) {}

XWorkbookImportTask::~XWorkbookImportTask()
{
    if (!thread_)
        return;
    // The flag is looked at between rows, so the wait lasts until the current row, or the loading
    // of the workbook, is over. The thread object must not be deleted while it still runs.
    state_->cancel = true;
    thread_->wait();
    delete thread_;
}

QString XWorkbookImportTask::AskWorkbook(QWidget* view)
{
    const QString path = qav::ui::custom::XModalHook::GetOpenFileName(
        view, XLanguage::Tr(10133), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
        QStringLiteral("Excel(*.xls *.xlsx)"));
    if (path.isEmpty() || !QFileInfo::exists(path) || !XFileTool::IsExcelFile(path).isExcel)
        return QString();
    return path;
}

bool XWorkbookImportTask::Start(const QString& path, const QStringList& header, int held, int most, XRowReader reader,
                                std::function<void(const XOutcome&)> done)
{
    if (thread_)
        return false;
    state_ = std::make_shared<XState>();
    state_->path = path;
    state_->header = header;
    state_->held = held;
    state_->most = most;
    state_->reader = std::move(reader);
    state_->done = std::move(done);
    std::shared_ptr<XState> state = state_;
    // The lambda holds its own reference to the state, so the worker never reaches through the
    // task object.
    thread_ = QThread::create([state] { Read(*state); });
    // The task lives on the GUI thread, so the signal from the worker is queued and Finished runs
    // there.
    connect(thread_, &QThread::finished, this, &XWorkbookImportTask::Finished);
    if (view_)
        view_->setEnabled(false);
    thread_->start();
    return true;
}

// A workbook that cannot be read is an error naming the file, never an empty "done"; one that
// would take the list beyond what it holds is refused before a row is read.
void XWorkbookImportTask::Read(XState& state)
{
    XOutcome& outcome = state.outcome;
    XXlsxDocument book(state.path);
    if (!book.GetIsLoaded()) {
        outcome.error = book.GetError().isEmpty() ? state.path : book.GetError();
        return;
    }
    outcome.error = XWorkbookImport::RowLimitError(book, state.held, state.most);
    if (!outcome.error.isEmpty())
        return;
    XWorkbookImport rows(book, state.header);
    ReadRows(rows, state.reader, &state.cancel, outcome);
}

XWorkbookImportTask::XOutcome XWorkbookImportTask::ReadPasted(const XXlsxDocument& pasted, const QStringList& header,
                                                              int held, int most, const XRowReader& reader)
{
    XOutcome outcome;
    XWorkbookImport rows(pasted, header, XWorkbookImport::XSource::Paste);
    outcome.error = XWorkbookImport::RowLimitError(held, rows.GetRows().size(), most, XWorkbookImport::XSource::Paste);
    if (outcome.error.isEmpty())
        ReadRows(rows, reader, nullptr, outcome);
    return outcome;
}

// A row that refuses the import leaves no row read: nothing is half imported.
void XWorkbookImportTask::ReadRows(XWorkbookImport& rows, const XRowReader& reader, const std::atomic<bool>* cancel,
                                   XOutcome& outcome)
{
    for (int row : rows.GetRows()) {
        if (cancel && *cancel)
            return;
        XRow values;
        // A reader that returns false while `rows` is still valid merely ends the loop: the rows
        // before it stay in the outcome and a summary is given.
        if (!reader(rows, row, values) || !rows.GetIsValid())
            break;
        outcome.rows.append(values);
    }
    if (!rows.GetIsValid()) {
        outcome.error = rows.GetError();
        outcome.rows.clear();
        return;
    }
    outcome.summary = rows.GetSummary();
}

void XWorkbookImportTask::Finished()
{
    if (!thread_)
        return;
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    // The members are emptied before the callback runs, so the callback may call Start again; the
    // local pointer keeps the callback and the outcome alive meanwhile.
    std::shared_ptr<XState> state = std::move(state_);
    if (view_)
        view_->setEnabled(true);
    if (state->done)
        state->done(state->outcome);
}

} // namespace qav::core
