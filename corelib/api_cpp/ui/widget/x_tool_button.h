// The command button of the ribbon menu.
#pragma once
#include "api_cpp/other/x_command_need_type.h"
#include "api_cpp/other/x_command_type.h"
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_help_type.h"
#include <QMap>
#include <QToolButton>
#include <QVariant>

namespace qav::ui::custom {

class XAction;

// Ribbon button size: 0 big, 1 small.
typedef qint32 XTB_Size;

// A tool button whose default action carries the command it runs (origin 1); need type 0 makes it a
// toggle. It announces its help topic on every hover move; the ribbon page dispatches the command.
class QAV_CORE_API XToolButton : public QToolButton
{
    Q_OBJECT
public:
    XToolButton(const QIcon& icon, const QString& text, qav::core::XCommandType type, qav::core::XHelpType helpType,
                QWidget* parent);
    XToolButton(const QIcon& icon, const QString& text, qav::core::XCommandType type, qav::core::XHelpType helpType,
                qav::core::XCommandNeedType need, QWidget* parent);
    XToolButton(const QIcon& icon, const QString& text, qav::core::XCommandType type, qav::core::XHelpType helpType,
                qav::core::XCommandNeedType need, bool checked, QWidget* parent);
    XToolButton(const QIcon& icon, const QIcon& checkedTrueIcon, const QString& text, qav::core::XCommandType type,
                qav::core::XHelpType helpType, qav::core::XCommandNeedType need, bool checked, QWidget* parent);

    qav::core::XCommandType GetCommandType() const;
    bool GetIsNeed(qav::core::XCommandNeedType need) const;
    XAction* GetDefaultAction() const { return action; }
    void SetCheckedTrueIcon(const QIcon& icon);
    void SetParamMap(const QMap<QString, QVariant>& map);
    XTB_Size GetBtnSize() const { return btnSize; }
    void SetBtnSize(XTB_Size size) { btnSize = size; }

signals:
    void SendHelpType(qav::core::XHelpType type);

protected:
    bool event(QEvent* event) override;

private:
    void Init(const QIcon& icon, const QString& text, qav::core::XCommandType type, qav::core::XHelpType helpType);
    void AddNeed(qav::core::XCommandNeedType need, bool checked);

    XAction* action = nullptr; // child of the button
    XTB_Size btnSize = 0;
};

} // namespace qav::ui::custom
