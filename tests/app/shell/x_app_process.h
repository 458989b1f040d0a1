// The built QavApp as a child process under the test's X server, driven as a person would: keys
// and pointer through the X server's test extension, windows read from the server, the screen
// grabbed as a picture, and the program's daily log read from its data root.
#pragma once
#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

struct xcb_connection_t;

namespace qav::core {
class XDataSource;
}

namespace qav::test {

// One top-level window of the X server as a window manager would see it (no window manager runs:
// top-level windows are children of the root, their geometry is their place on the screen).
struct XTopWindow
{
    uint32_t id = 0;
    QString title;
    QString wmClass;
    bool viewable = false;
    QRect geometry;
};

class XAppProcess
{
public:
    // `root` holds the program's data root ("data"), its home and its runtime folder.
    explicit XAppProcess(const QString& root);
    ~XAppProcess();
    XAppProcess(const XAppProcess&) = delete;
    XAppProcess& operator=(const XAppProcess&) = delete;

    // The title of the main window of the local edition on the enterprise the first start creates.
    static const QString MAIN_TITLE;
    // How long a wait for a state of the program lasts while the program sits idle: long enough
    // for a program under the sanitizers; a wait ends as soon as its state is there. While the
    // program still works towards it (slowly, on a loaded machine) a wait goes on, up to STRETCH
    // times as long, and then fails as before.
    static constexpr int PATIENCE = 120000;
    static constexpr int STRETCH = 4;

    QString GetDataRoot() const;
    QString GetDatabasePath() const;
    QProcess& GetProcess() { return process_; }
    // Whether the program's terminal output is kept for the test to read (GetProcess's
    // readAllStandardError) instead of going to the test's own; set before Start.
    void SetIsOutputKept(bool kept) { isOutputKept_ = kept; }

    // Starts QavApp on the data root (local mode, no cloud service unless `extra` names one).
    // `environment` lines "NAME=value" set a variable for the program, a bare "NAME" removes it.
    bool Start(const QStringList& extra = {}, const QStringList& environment = {});
    // Waits until the running program has ended (true), as long as the other waits wait.
    bool WaitForEnd(int msec = PATIENCE);
    // SIGTERM and the wait for a normal end; true when the program ended by itself with code 0
    // (`why` tells how it ended otherwise).
    bool Terminate(QString* why = nullptr);
    // Starts on an empty root, waits for the main window and stops again: the database, the
    // administrator and the enterprise exist afterwards, ready to be seeded.
    bool CreateDataRoot(QString* why = nullptr);

    // Points the library's repositories at the program's database through a connection of this
    // process, and the library's data root at the program's, to seed rows and read them back while
    // the program is stopped (SQLite allows readers beside a running program too). The enterprise
    // and the user are the ones the first start created.
    bool OpenDatabase(QString* why = nullptr);
    void CloseDatabase();
    // Grants the administrator every privilege of the program, stored as the user's own grants
    // (the database must be open).
    bool GrantAllPrivileges(QString* why = nullptr);
    // Grants the administrator the privilege `privilege` alone (one that belongs to no command,
    // such as editing customers, 602); the database must be open.
    bool GrantPrivilege(int privilege, QString* why = nullptr);
    QString GetEnterpriseId() const { return enterpriseId_; }
    QString GetUsersId() const { return usersId_; }

    // The top-level windows of the X server; those of QavApp that are shown and have a size.
    static QList<XTopWindow> ListTopWindows();
    QList<XTopWindow> GetProgramWindows() const;
    // Waits until the main window is shown and the only shown window of the program (titles seen
    // meanwhile are collected in `seen`), then until the text search has been calibrated on the
    // command dock's filter label, painted (`msec` for each); true when both happened.
    bool WaitForMainWindow(QStringList* seen = nullptr, int msec = PATIENCE);
    // Waits until the main window is the only shown window of the program and has painted its
    // ribbon (more than a few colours there). It looks every few milliseconds and calibrates
    // nothing, so that it returns about when a person would see the window; for timing starts.
    bool WaitForMainWindowPainted(int msec = PATIENCE) const;
    // The main window's place on the screen (empty when it is not shown).
    QRect GetMainWindowRect() const;
    // Waits for a shown window of the program whose title contains `title` (an empty title matches
    // a window without title, such as a menu or a pop-up) that is not the main window.
    bool WaitForWindow(const QString& title, XTopWindow* found = nullptr, int msec = PATIENCE) const;
    // Waits until no shown window of the program but the main window is left.
    bool WaitForOnlyMainWindow(int msec = PATIENCE) const;
    // Waits until the X server's keyboard focus is on `window`: the program has activated it, and
    // keys typed from now on reach it (and not the window that had the focus before).
    bool WaitForInputFocus(const XTopWindow& window, int msec = PATIENCE);

    // Parts of the main window in its default layout (screen rectangles, `main` its place): the
    // ribbon's tab names, the ribbon's buttons, the navigation tree, the view dock's tabs, the view
    // dock's page and the command dock.
    static QRect RibbonTabArea(const QRect& main) { return QRect(main.left(), main.top(), 400, 20); }
    static QRect RibbonArea(const QRect& main) { return QRect(main.left(), main.top() + 20, main.width(), 100); }
    static QRect TreeArea(const QRect& main) { return QRect(main.left(), main.top() + 150, 170, main.height() - 200); }
    static QRect TabArea(const QRect& main) { return QRect(main.left() + 170, main.top() + 150, 800, 60); }
    static QRect PageArea(const QRect& main) { return QRect(main.left() + 175, main.top() + 180, 790, 580); }
    static QRect CommandArea(const QRect& main)
    {
        return QRect(main.left() + 960, main.top() + 660, main.width() - 960, 140);
    }

    // Input through the X server. Points are screen points; `MainPoint` turns a point of the
    // main window into one.
    QPoint MainPoint(int x, int y) const;
    void MoveTo(const QPoint& point);
    // A click and a double click: the button's presses and releases reach the X server at once.
    void Click(const QPoint& point, int button = 1);
    void DoubleClick(const QPoint& point);
    // A key by its X key symbol (X11/keysymdef.h), with Control and Shift held when asked. The
    // press and the release reach the X server together, so that a test held up between them
    // never holds the key long enough for the server to repeat it.
    void Key(uint32_t keysym, bool control = false, bool shift = false);
    // Types printable ASCII text key by key (Shift where the key map needs it).
    void Type(const QString& text);
    // Types `line` and Return.
    void TypeLine(const QString& line);

    // The whole screen; saved as QAV_SCREENSHOT_DIR/<name>.png when a name is given.
    QImage Grab(const QString& name = QString()) const;

    // Where `text`, drawn in `colour` with the program's default font (the test's own, on the
    // same X server and fonts), shows on `screen` inside `within` (the whole screen when empty):
    // the places of every match, top to bottom. The background under the text may be any
    // plain colour.
    // `pixelSize` other than 0 draws at that size instead (texts in fonts of their own).
    // `isCentred` also finds the text placed half a pixel off (a text with Chinese characters a
    // quarter pixel off too), as a centred text (a tab's name, a button's caption, a table cell's
    // text) may be; thin Latin text is told less surely so.
    static QList<QRect> FindText(const QImage& screen, const QString& text, const QColor& colour,
                                 const QRect& within = QRect(), int pixelSize = 0, bool isCentred = false);
    // The calibrated pixel size of the program's default font (0 before CalibrateText found it).
    static int GetTextPixelSize() { return textPixelSize_; }
    // Finds the pixel size of the program's default font: the one at which `text`, known to show
    // once in black inside `within`, is found there. False when no size between 9 and 24 is.
    static bool CalibrateText(const QImage& screen, const QString& text, const QRect& within);
    // The resolution of the X server's screen, by which the program sizes its fonts.
    static qreal GetScreenDpi();
    // The bounding box of the pixels of exactly `colour` inside `within`, and how many there are.
    static QRect FindColour(const QImage& screen, const QColor& colour, const QRect& within, int* count = nullptr);

    // The lines of today's log file of the program.
    QStringList ReadLog() const;
    // Waits until the log holds a line containing `needle` after the first `from` lines; the
    // index of that line, or -1.
    int WaitForLog(const QString& needle, int from = 0, int msec = PATIENCE) const;

    // Waits `msec` while the test's own events are handled.
    static void Wait(int msec);

    // Places and sizes the main window as a window manager's maximise would (none runs) and waits
    // until the program's window is there; its place then.
    QRect StretchMainWindow(const QRect& to) const;
    // Waits until `text` shows in `colour` inside `within` (FindText's pixel size and centring);
    // its places, empty when it did not show within `msec`.
    QList<QRect> WaitForText(const QString& text, const QRect& within, int msec = PATIENCE,
                             const QColor& colour = Qt::black, int pixelSize = 0, bool isCentred = false) const;
    // Waits until `within` shows otherwise than on `before` (grabbed before the step that makes the
    // text: an earlier message of the same text in the command dock) and `text` shows there in
    // `colour`; true when it did.
    bool WaitForNewText(const QImage& before, const QString& text, const QRect& within, const QColor& colour,
                        int msec = PATIENCE) const;
    // Grabs the screen until `isReached` holds for the picture or `msec` passed; the last picture
    // (saved as Grab saves it when a name is given), for the test to check what it shows.
    QImage WaitForScreen(const std::function<bool(const QImage&)>& isReached, const QString& name = QString(),
                         int msec = PATIENCE) const;
    // Types `line` into the command dock's command line (the field left of its filter label, found
    // in the main window's lower right) and Return; false when the label is not found.
    bool TypeCommand(const QString& line);
    // With a print preview shown: its print button (the right end of its tool bar), then in the
    // print dialog the printer list's PDF file entry (whatever printers the list holds) and the
    // output file field given `path`, and Return. True when the preview closed and the file holds
    // a PDF; `why` tells otherwise (nothing is printed when the file entry is not found).
    bool PrintPreviewToPdf(const QString& path, QString* why = nullptr);

private:
    // The time a wait has: `msec`, then on while the program (its process and the processes it
    // started) used CPU time in the last WORK_WINDOW, up to STRETCH × `msec` or the program's end.
    class XPatience
    {
    public:
        XPatience(const QProcess& process, int msec);
        bool IsOver();

    private:
        static constexpr qint64 WORK_WINDOW = 5000;
        const QProcess& process_;
        const int msec_;
        QElapsedTimer timer_;
        QList<QPair<qint64, qint64>> samples_; // (elapsed, CPU ticks), one a second
        bool isStretched_ = false;
    };

    xcb_connection_t* Connection();
    uint8_t KeyCode(uint32_t keysym, bool* shift);
    void Fake(uint8_t type, uint8_t detail, int x = 0, int y = 0);
    // Waits until the main window is the only shown window of the program (titles seen meanwhile
    // are collected in `seen`).
    bool WaitForMainWindowShown(QStringList* seen, int msec) const;
    static void Save(const QImage& screen, const QString& name);

    static int textPixelSize_;

    QString root_;
    QProcess process_;
    bool isOutputKept_ = false;
    xcb_connection_t* connection_ = nullptr;
    std::unique_ptr<qav::core::XDataSource> source_;
    QString enterpriseId_;
    QString usersId_;
};

} // namespace qav::test
