// An action that carries a whole command of the system.
#pragma once
#include "api_cpp/other/x_command_need_type.h"
#include "api_cpp/other/x_command_origin.h"
#include "api_cpp/other/x_command_type.h"
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_help_type.h"
#include <QAction>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QVariant>

namespace qav::ui::custom {

// A QAction with the command's origin, type, help topic, parameters and the need types that tell
// the receiver what it must add from the program's state before running the command.
class QAV_CORE_API XAction : public QAction
{
    Q_OBJECT
public:
    XAction(const QIcon& icon, const QIcon& checkedTrueIcon, const QString& text, qav::core::XCommandOrigin origin,
            qav::core::XCommandType type, QObject* parent);
    XAction(const QIcon& icon, const QString& text, qav::core::XCommandOrigin origin, qav::core::XCommandType type,
            QObject* parent);
    XAction(QString text, QObject* parent);
    XAction(QString text, qav::core::XCommandOrigin origin, qav::core::XCommandType type, QObject* parent);
    // Without text and parent: the need list holds `need` and the parameter map (key, value).
    XAction(qav::core::XCommandOrigin origin, qav::core::XCommandType type, qav::core::XCommandNeedType need,
            const QString& key, const QVariant& value);

    qav::core::XCommandOrigin GetCommandOrigin() const { return commandOrigin; }
    qav::core::XCommandType GetCommandType() const { return commandType; }

    void AddNeed(qav::core::XCommandNeedType need) { needList.append(need); }
    bool GetIsNeed(qav::core::XCommandNeedType need) const { return needList.contains(need); }
    QList<qav::core::XCommandNeedType> GetNeedList() const { return needList; }

    void AddParam(const QString& key, const QVariant& value) { paramMap.insert(key, value); }
    void AppendParamMap(const QMap<QString, QVariant>& map);
    void SetParamMap(const QMap<QString, QVariant>& map) { paramMap = map; }
    QMap<QString, QVariant> GetParam() const { return paramMap; }
    const QMap<QString, QVariant>& GetConstParam() const { return paramMap; }
    // False when the key is absent, and then `value` is left as it was.
    bool GetParamValue(const QString& key, QVariant& value) const;
    // The value as text; empty when the key is absent.
    QString GetStrValue(const QString& key) const;

    void SetHelpType(qav::core::XHelpType type) { helpType = type; }
    qav::core::XHelpType GetHelpType() const { return helpType; }

    // The icon shown while the (checkable) action is checked; the construction icon shows otherwise.
    void SetCheckedTrueIcon(const QIcon& checkedIcon);

private slots:
    void OnToggled(bool checked);

private:
    // Origin and type of the caption-only constructor stay 0 until a command is given.
    qav::core::XCommandOrigin commandOrigin = 0;
    qav::core::XCommandType commandType = 0;
    QList<qav::core::XCommandNeedType> needList;
    qav::core::XHelpType helpType = 1;
    QMap<QString, QVariant> paramMap;
    QIcon checkedTrueIcon;
    QIcon uncheckedIcon; // the construction icon
};

} // namespace qav::ui::custom
