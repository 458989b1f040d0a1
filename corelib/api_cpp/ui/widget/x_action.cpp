// An action that carries a whole command of the system.
#include "api_cpp/ui/widget/x_action.h"

namespace qav::ui::custom {

// Delegating first stores `icon` as the unchecked icon, so both icons are in place before the
// toggle handler is connected.
XAction::XAction(const QIcon& icon, const QIcon& checkedTrueIcon, const QString& text,
                 qav::core::XCommandOrigin origin, qav::core::XCommandType type, QObject* parent)
    : XAction(icon, text, origin, type, parent)
{
    SetCheckedTrueIcon(checkedTrueIcon);
}

XAction::XAction(const QIcon& icon, const QString& text, qav::core::XCommandOrigin origin,
                 qav::core::XCommandType type, QObject* parent)
    : QAction(icon, text, parent), commandOrigin(origin), commandType(type), uncheckedIcon(icon)
{
}

XAction::XAction(QString text, QObject* parent) : QAction(text, parent) {}

XAction::XAction(QString text, qav::core::XCommandOrigin origin, qav::core::XCommandType type, QObject* parent)
    : QAction(text, parent), commandOrigin(origin), commandType(type)
{
}

XAction::XAction(qav::core::XCommandOrigin origin, qav::core::XCommandType type, qav::core::XCommandNeedType need,
                 const QString& key, const QVariant& value)
    : QAction(nullptr), commandOrigin(origin), commandType(type), needList{need}
{
    paramMap.insert(key, value);
}

void XAction::AppendParamMap(const QMap<QString, QVariant>& map)
{
    // Merges rather than replaces: a key already held takes the new value and other keys stay, so
    // {a:1, b:2} given {b:3, c:4} becomes {a:1, b:3, c:4}.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        paramMap.insert(it.key(), it.value());
}

bool XAction::GetParamValue(const QString& key, QVariant& value) const
{
    // Looked up by iterator so that a key stored with an invalid QVariant still counts as present.
    const auto it = paramMap.constFind(key);
    if (it == paramMap.cend())
        return false;
    value = it.value();
    return true;
}

// An absent key yields an invalid QVariant, whose text is empty; an empty stored text looks the
// same, so use GetParamValue to tell them apart.
QString XAction::GetStrValue(const QString& key) const { return paramMap.value(key).toString(); }

void XAction::SetCheckedTrueIcon(const QIcon& checkedIcon)
{
    checkedTrueIcon = checkedIcon;
    // The icon on show is not touched here; it changes at the next toggle.
    connect(this, &QAction::toggled, this, &XAction::OnToggled);
}

void XAction::OnToggled(bool checked)
{
    if (!isCheckable())
        return;
    setIcon(checked ? checkedTrueIcon : uncheckedIcon);
}

} // namespace qav::ui::custom
