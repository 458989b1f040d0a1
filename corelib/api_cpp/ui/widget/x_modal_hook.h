// The one gate through which widgets run modal user interface.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QColor>
#include <QColorDialog>
#include <QFont>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class QAction;
class QDialog;
class QDrag;
class QMenu;
class QWidget;

namespace qav::ui::custom {

// Runs colour, font and file dialogs, the exec() of dialogs and message boxes, QMenu::exec and
// QDrag::exec. In production each call goes straight to Qt. A test installs an answerer (through
// Scope) that is asked instead, so modal UI never blocks a test and every answer is scripted:
//
//   Kind          request.object   request.initial          what the answerer returns
//   Color         -                the current colour       a QColor (invalid = cancelled)
//   Font          -                the current font         a QFont, or an invalid variant (cancelled)
//   OpenFile(s),  -                the start directory      a QString / QStringList (empty = cancelled)
//   SaveFile,
//   Directory
//   Dialog        the dialog       -                        see below
//   Menu          the QMenu        the global position      the chosen QAction* (or its text), or nothing
//   Drag          the QDrag        the default drop action  an int Qt::DropAction
//
// Dialogs and message boxes really run their own event loop under a test: the answerer is called
// from inside that loop, so it can type into the dialog, press its buttons or send Escape. If the
// dialog is still open when the answerer returns, it is closed with done(answer.toInt()).
class QAV_CORE_API XModalHook
{
public:
    enum class Kind { Color, Font, OpenFile, OpenFiles, SaveFile, Directory, Dialog, Menu, Drag };

    struct Request
    {
        Kind kind = Kind::Dialog;
        QWidget* parent = nullptr; // the owner given to the call
        QObject* object = nullptr; // the dialog, menu or drag being run
        QString title;             // window title or caption
        QVariant initial;          // see the table above
        QString filter;            // file dialogs: the name filter
        int options = 0;           // colour dialog options, file dialog options
    };
    using Answerer = std::function<QVariant(const Request&)>;

    // Installs an answerer for its lifetime and restores the previous one afterwards.
    class QAV_CORE_API Scope
    {
    public:
        explicit Scope(Answerer answerer);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Answerer previous_;
    };

    // True while an answerer is installed.
    static bool IsAnswered();

    static QColor GetColor(const QColor& initial, QWidget* parent, const QString& title,
                           QColorDialog::ColorDialogOptions options = {});
    // `ok` (may be null) tells whether the user accepted; a cancelled dialog gives back `initial`.
    static QFont GetFont(bool* ok, const QFont& initial, QWidget* parent, const QString& title);
    static QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                   const QString& filter);
    static QStringList GetOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                        const QString& filter);
    static QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                   const QString& filter);
    static QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& dir);
    // Runs the dialog (or message box) modally through its virtual exec() and returns its result.
    static int Exec(QDialog* dialog);
    static QAction* ExecMenu(QMenu* menu, const QPoint& globalPos);
    static Qt::DropAction ExecDrag(QDrag* drag, Qt::DropActions actions, Qt::DropAction defaultAction);

private:
    static Answerer& Current();
};

} // namespace qav::ui::custom
