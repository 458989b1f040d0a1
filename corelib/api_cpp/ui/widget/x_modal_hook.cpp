// The one gate through which widgets run modal user interface.
#include "api_cpp/ui/widget/x_modal_hook.h"
#include <QAction>
#include <QDialog>
#include <QDrag>
#include <QFileDialog>
#include <QFontDialog>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace qav::ui::custom {

// Holds the one answerer slot that the whole class shares. Scope fills and restores it, IsAnswered
// tests it, and each run method either hands its call to Qt when the slot is empty or packs its
// arguments into a Request and converts the returned QVariant to its own result type.
XModalHook::Answerer& XModalHook::Current()
{
    static Answerer answerer; // GUI thread only, like every modal call
    return answerer;
}

// The present answerer is copied into previous_ before the body overwrites the slot, so scopes
// nest and must end in the reverse order of their creation. An empty answerer is allowed: it makes
// calls go to Qt until this scope ends.
XModalHook::Scope::Scope(Answerer answerer) : previous_(Current())
{
    Current() = std::move(answerer);
}

XModalHook::Scope::~Scope()
{
    Current() = std::move(previous_);
}

bool XModalHook::IsAnswered()
{
    return static_cast<bool>(Current());
}

QColor XModalHook::GetColor(const QColor& initial, QWidget* parent, const QString& title,
                            QColorDialog::ColorDialogOptions options)
{
    if (!IsAnswered())
        return QColorDialog::getColor(initial, parent, title, options);
    Request request;
    request.kind = Kind::Color;
    request.parent = parent;
    request.title = title;
    request.initial = initial;
    request.options = int(options);
    // An invalid variant converts to an invalid QColor, which is also what QColorDialog gives on
    // cancel, so callers test isValid() in both cases.
    return Current()(request).value<QColor>();
}

QFont XModalHook::GetFont(bool* ok, const QFont& initial, QWidget* parent, const QString& title)
{
    if (!IsAnswered())
        return QFontDialog::getFont(ok, initial, parent, title);
    Request request;
    request.kind = Kind::Font;
    request.parent = parent;
    request.title = title;
    request.initial = initial;
    const QVariant answer = Current()(request);
    // The exact type is tested because a QString also converts to QFont: an answer of "Arial"
    // counts as cancelled and gives back initial.
    const bool accepted = answer.canConvert<QFont>() && answer.userType() == QMetaType::QFont;
    if (ok)
        *ok = accepted;
    return accepted ? answer.value<QFont>() : initial;
}

namespace {
// Shared by the file and folder calls. The start directory travels as initial, while object stays
// null and options stays 0.
XModalHook::Request FileRequest(XModalHook::Kind kind, QWidget* parent, const QString& caption,
                                const QString& dir, const QString& filter)
{
    XModalHook::Request request;
    request.kind = kind;
    request.parent = parent;
    request.title = caption;
    request.initial = dir;
    request.filter = filter;
    return request;
}
} // namespace

QString XModalHook::GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter)
{
    if (!IsAnswered())
        return QFileDialog::getOpenFileName(parent, caption, dir, filter);
    return Current()(FileRequest(Kind::OpenFile, parent, caption, dir, filter)).toString();
}

QStringList XModalHook::GetOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                         const QString& filter)
{
    if (!IsAnswered())
        return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
    // A single QString answer becomes a list of one entry, so script a cancel as an empty list or
    // an invalid variant, not as an empty text.
    return Current()(FileRequest(Kind::OpenFiles, parent, caption, dir, filter)).toStringList();
}

QString XModalHook::GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter)
{
    if (!IsAnswered())
        return QFileDialog::getSaveFileName(parent, caption, dir, filter);
    return Current()(FileRequest(Kind::SaveFile, parent, caption, dir, filter)).toString();
}

QString XModalHook::GetExistingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    if (!IsAnswered())
        return QFileDialog::getExistingDirectory(parent, caption, dir);
    return Current()(FileRequest(Kind::Directory, parent, caption, dir, QString())).toString();
}

int XModalHook::Exec(QDialog* dialog)
{
    if (!dialog)
        return 0;
    if (!IsAnswered())
        return dialog->exec();
    Request request;
    request.kind = Kind::Dialog;
    request.parent = dialog->parentWidget();
    request.object = dialog;
    request.title = dialog->windowTitle();
    // Asked from inside the dialog's own loop; the copy keeps the answerer alive even if the
    // answer runs a nested hook.
    Answerer answerer = Current();
    QPointer<QDialog> guard(dialog);
    // The timer is queued before exec() and fires once the dialog's loop runs. With the dialog as
    // its context object, it is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, dialog, [guard, request, answerer]() {
        const QVariant answer = answerer(request);
        // The answerer may already have closed or deleted the dialog. A result set by a pressed
        // button then stands, while a dialog still open and answered with 1 ends with done(1).
        if (guard && guard->isVisible())
            guard->done(answer.toInt());
    });
    return dialog->exec();
}

QAction* XModalHook::ExecMenu(QMenu* menu, const QPoint& globalPos)
{
    if (!menu)
        return nullptr;
    if (!IsAnswered())
        return menu->exec(globalPos);
    Request request;
    request.kind = Kind::Menu;
    request.parent = menu->parentWidget();
    request.object = menu;
    request.title = menu->title();
    request.initial = globalPos;
    // The answerer is called directly and the menu is never shown, so code that waits for
    // aboutToShow does not run on this path.
    const QVariant answer = Current()(request);
    QAction* chosen = answer.value<QAction*>();
    if (!chosen && answer.userType() == QMetaType::QString) {
        for (QAction* action : menu->actions()) {
            // The whole text must match, including a mnemonic mark: an entry "&Open" is not found
            // by "Open". Among equal texts the first entry wins.
            if (action->text() == answer.toString()) {
                chosen = action;
                break;
            }
        }
    }
    // Only direct entries of this menu count; an action of a submenu or of another menu gives
    // nullptr.
    if (chosen && menu->actions().contains(chosen)) {
        chosen->trigger(); // as a real click on the entry would (the menu relays it as triggered)
        return chosen;
    }
    return nullptr;
}

Qt::DropAction XModalHook::ExecDrag(QDrag* drag, Qt::DropActions actions, Qt::DropAction defaultAction)
{
    if (!drag)
        return Qt::IgnoreAction;
    if (!IsAnswered())
        return drag->exec(actions, defaultAction);
    Request request;
    request.kind = Kind::Drag;
    request.object = drag;
    request.initial = int(defaultAction);
    request.options = int(actions);
    // No drag loop runs here. An answer that is no number converts to 0, which is
    // Qt::IgnoreAction.
    return Qt::DropAction(Current()(request).toInt());
}

} // namespace qav::ui::custom
