// The start-up sequence of QavApp, from the options to the end of the event loop.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

class QApplication;

namespace qav {

// What `main` does, as library functions that tests run in-process: Prepare before the
// QApplication exists, Run with it.
class XMainSequence
{
public:
    // Organisation "tobvem" and application "QavApp", then the options: "--data-root DIR" (else
    // QAV_DATA_ROOT) and "--cloud-url URL" (else QAV_CLOUD_URL; empty: local mode). Both forms
    // "--name value" and "--name=value" are read.
    static void Prepare(const QStringList& arguments);
    // Tunes the C library for the program's work, before any thread starts:
    // - the heap runs without fast bins, so that building a navigation tree of tens of thousands of
    //   items does not first have to merge every chunk the discarded tree left behind;
    // - without TZ, TZ names the system's zone file, so that reading the local time (every new
    //   entity does) no longer checks that file each time under the C library's time-zone lock,
    //   which made the bar cutting workers wait for one another.
    // Prepare calls it; benchmarks call it to measure what the program does.
    static void TuneProcess();
    // Run by the root user (effective or real), with QTWEBENGINE_DISABLE_SANDBOX unset: sets it to
    // "1", as the web engine ends the process at its start otherwise. True when it set it; Prepare
    // calls it and logs that it did.
    static bool AllowWebEngineAsRoot();
    // The web engine's Chromium writes its internal error lines (GPU command buffers and the like)
    // straight to the terminal, past the program's log. Unless the user chose what Chromium logs
    // (a logging switch in QTWEBENGINE_CHROMIUM_FLAGS or among the program's arguments), its flags
    // get "--log-level=3": only fatal lines, which end the process, still show. Prepare calls it.
    static void QuietWebEngineLog(const QStringList& arguments);
    // The flags QuietWebEngineLog sets for the user's `userFlags` and `arguments`.
    static QByteArray GetWebEngineFlags(const QByteArray& userFlags, const QStringList& arguments);
    // The welcome dialog, Init, VeriUsers, InitData, the main window, the event loop, the state
    // files; a restart request starts the program again once everything is written. Returns the
    // loop's exit code. A data root that cannot be held (see XDataRootLock) and a start that ends
    // before the main window are said on the terminal and in a message box and give their own
    // exit codes, and so do state files that could not be written at the end.
    static int Run(QApplication& app);
    // The arguments a restarted copy gets: the same data root and cloud address.
    static QStringList GetRestartArguments();
    // The one line for the terminal when Qt cannot open a display: what is missing and what to do;
    // Qt's own reason goes to the log, whose file it names.
    static QString GetNoDisplayLine();
    // Exit code of a start without a display (Qt itself would abort).
    static constexpr int NO_DISPLAY_EXIT_CODE = 2;
    // Exit codes of a start refused before anything is opened: the data root cannot be written
    // (read-only, full disk, no permission), or another running QavApp holds it.
    static constexpr int DATA_ROOT_NOT_WRITABLE_EXIT_CODE = 3;
    static constexpr int DATA_ROOT_IN_USE_EXIT_CODE = 4;
    // Exit code of a start that ended before the main window (Init, VeriUsers, InitData or the
    // main window's Init returned false), and the terminal's line for it: the failed step's reason,
    // the data root and where the log is.
    static constexpr int STARTUP_FAILED_EXIT_CODE = 6;
    static QString GetStartupFailedLine(const QString& reason);
    // Exit code of a run whose state files (config.dat, history.dat) could not be written at its
    // end: the old files are kept, and the terminal gets the line below.
    static constexpr int STATE_FILES_NOT_SAVED_EXIT_CODE = 5;
    // The terminal's line for those files: the log's lines naming each file and the reason, and
    // where the log is.
    static QString GetStateFilesNotSavedLine(const QStringList& failures);
};

} // namespace qav
