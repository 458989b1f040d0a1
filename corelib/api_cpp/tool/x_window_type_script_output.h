// The "output" statement of a script: reports a message with the values of "{...}" expressions.
#pragma once
#include "api_cpp/tool/x_window_type_script_leaf.h"

namespace qav::core {

// Kind "error" ends the run with the message; "iinfo", "warning" and any other kind report it
// through SendCommandMsg as important information, warning or information, and the run goes on.
class QAV_CORE_API XWindowTypeScriptOutput : public XWindowTypeScriptLeaf
{
    Q_OBJECT

public:
    XWindowTypeScriptOutput(XWindowTypeScriptTool* tool, int lineNumber, int statementIndex);
    ~XWindowTypeScriptOutput() override;

    const QString& GetKind() const { return kind_; }
    void SetKind(const QString& value) { kind_ = value; }
    const QString& GetMessage() const { return message_; }
    void SetMessage(const QString& value) { message_ = value; }

    bool BeginExecute(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                      qav::entity::doorwindow::XPolylineEntity* region, QHash<QString, QString>& variables,
                      XInfo& info) override;

private:
    QString kind_;
    QString message_;
};

} // namespace qav::core
