// A workbook import read on a worker thread.
#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <atomic>
#include <functional>
#include <memory>

class QThread;
class QWidget;

namespace qav::core {

class XWorkbookImport;
class XXlsxDocument;

// One import of a list from a workbook, as the cutting jobs' editors read it: the workbook is
// asked for, then read on a worker while the view is disabled, so that a long workbook leaves the
// window answering; what was read is handed to the view on the GUI thread. A workbook that cannot
// be read, or would take the list beyond what it holds, or has a row that is refused, gives the
// reason and no row. Deleting the task (with its view) stops a read still going and waits for it.
class XWorkbookImportTask : public QObject
{
    Q_OBJECT
public:
    // The numbers of one row, in the order the reader puts them.
    using XRow = QVector<double>;
    // Reads one data row on the worker; false when the row refuses the import (the reason is in
    // `rows`, see XWorkbookImport::ReadInteger and Refuse).
    using XRowReader = std::function<bool(XWorkbookImport& rows, int row, XRow& values)>;
    struct XOutcome
    {
        QString error;   // why nothing was imported; empty when the rows were read
        QString summary; // XWorkbookImport::GetSummary of a read that succeeded
        QList<XRow> rows;
    };

    // `view` is disabled while a read goes on; the task is its child.
    explicit XWorkbookImportTask(QWidget* view);
    ~XWorkbookImportTask() override;

    bool GetIsRunning() const { return thread_ != nullptr; }
    // Asks for a workbook (title 10133, the desktop, Excel files) through the modal hook; empty
    // when none was chosen or the file is no workbook.
    static QString AskWorkbook(QWidget* view);
    // Reads `path` (a list of `held` rows that takes at most `most`; row 1 holds `header`) on a
    // worker; `done` runs on the GUI thread once it ended, with the view enabled again. False (and
    // nothing started) while another read goes on.
    bool Start(const QString& path, const QStringList& header, int held, int most, XRowReader reader,
               std::function<void(const XOutcome&)> done);
    // Rows pasted into the list, read on the calling thread as a workbook's are (the same reader,
    // the same limit): `pasted` holds each pasted row at the row of its line, in the columns of
    // the workbook, without a header row; a refusal names the line.
    static XOutcome ReadPasted(const XXlsxDocument& pasted, const QStringList& header, int held, int most,
                               const XRowReader& reader);

private:
    struct XState;

    static void Read(XState& state);
    // Reads every row of `rows` with `reader` into `outcome`, until `cancel` (when given) is set.
    static void ReadRows(XWorkbookImport& rows, const XRowReader& reader, const std::atomic<bool>* cancel,
                         XOutcome& outcome);
    void Finished();

    QWidget* view_;
    QThread* thread_ = nullptr;
    std::shared_ptr<XState> state_;
};

} // namespace qav::core
