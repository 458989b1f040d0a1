// The command button of the ribbon menu.
#include "api_cpp/ui/widget/x_tool_button.h"
#include "api_cpp/ui/widget/x_action.h"
#include <QEvent>

namespace qav::ui::custom {

// Builds the button around one action, created in Init, that holds the command type, help type,
// need and parameters; most getters and setters just forward to it. Each constructor runs Init
// before anything else, because AddNeed and the icon setter use the action pointer that Init
// fills. Hover moves pass through event and leave as SendHelpType.
XToolButton::XToolButton(const QIcon& icon, const QString& text, qav::core::XCommandType type,
                         qav::core::XHelpType helpType, QWidget* parent)
    : QToolButton(parent)
{
    Init(icon, text, type, helpType);
}

// Passes true for `checked`, so a button made here with need 0 starts out checked; for other needs
// the flag has no effect.
XToolButton::XToolButton(const QIcon& icon, const QString& text, qav::core::XCommandType type,
                         qav::core::XHelpType helpType, qav::core::XCommandNeedType need, QWidget* parent)
    : XToolButton(icon, text, type, helpType, need, true, parent)
{
}

XToolButton::XToolButton(const QIcon& icon, const QString& text, qav::core::XCommandType type,
                         qav::core::XHelpType helpType, qav::core::XCommandNeedType need, bool checked,
                         QWidget* parent)
    : QToolButton(parent)
{
    Init(icon, text, type, helpType);
    AddNeed(need, checked);
}

XToolButton::XToolButton(const QIcon& icon, const QIcon& checkedTrueIcon, const QString& text,
                         qav::core::XCommandType type, qav::core::XHelpType helpType,
                         qav::core::XCommandNeedType need, bool checked, QWidget* parent)
    : QToolButton(parent)
{
    Init(icon, text, type, helpType);
    AddNeed(need, checked);
    action->SetCheckedTrueIcon(checkedTrueIcon);
    // The action was checked before it learnt the checked icon: show the icon of its state now.
    if (action->isChecked())
        action->setIcon(checkedTrueIcon);
}

void XToolButton::Init(const QIcon& icon, const QString& text, qav::core::XCommandType type,
                       qav::core::XHelpType helpType)
{
    // The signal's argument type by name, for queued connections and recorders of the signal.
    static const int helpTypeId = qRegisterMetaType<qav::core::XHelpType>("qav::core::XHelpType");
    // The static exists to run the registration once, when the first button is built; its value is
    // not read.
    Q_UNUSED(helpTypeId)
    action = new XAction(icon, text, 1, type, this);
    action->SetHelpType(helpType);
    // From here on the button mirrors the action, so the checkable state and icon set on the
    // action later show up on the button by themselves.
    setDefaultAction(action);
    setAutoRaise(true);
}

void XToolButton::AddNeed(qav::core::XCommandNeedType need, bool checked)
{
    action->AddNeed(need);
    if (need == 0) {
        // Checkable comes first: a QAction that is not checkable does not report itself as
        // checked.
        action->setCheckable(true);
        action->setChecked(checked);
    }
}

qav::core::XCommandType XToolButton::GetCommandType() const { return action->GetCommandType(); }

bool XToolButton::GetIsNeed(qav::core::XCommandNeedType need) const { return action->GetIsNeed(need); }

void XToolButton::SetCheckedTrueIcon(const QIcon& icon) { action->SetCheckedTrueIcon(icon); }

void XToolButton::SetParamMap(const QMap<QString, QVariant>& map) { action->SetParamMap(map); }

bool XToolButton::event(QEvent* event)
{
    if (event->type() == QEvent::HoverMove)
        emit SendHelpType(action->GetHelpType());
    // The base class still gets the hover move, which it needs for its own hover drawing.
    return QToolButton::event(event);
}

} // namespace qav::ui::custom
