// The "if" statement of a script, and each "elseIf" that continues it.
#pragma once
#include "api_cpp/tool/x_window_type_script_branch.h"
#include <QVector>

namespace qav::core {

class XWindowTypeScriptElse;

// The children are the statements run when the condition is 1. An if owns its elseIf nodes and its
// else node, which name it as their parent but are not among its children.
class QAV_CORE_API XWindowTypeScriptIf : public XWindowTypeScriptBranch
{
    Q_OBJECT

public:
    XWindowTypeScriptIf(XWindowTypeScriptTool* tool, int lineNumber, int statementIndex);
    ~XWindowTypeScriptIf() override;

    const QString& GetCondition() const { return condition_; }
    void SetCondition(const QString& condition) { condition_ = condition; }
    const QVector<XWindowTypeScriptIf*>& GetElseIfVector() const { return elseIfs_; }
    // Takes the elseIf node and becomes its parent.
    void AppendElseIf(XWindowTypeScriptIf* node);
    XWindowTypeScriptElse* GetElseNode() const { return else_; }
    // Takes the else node and becomes its parent.
    void SetElseNode(XWindowTypeScriptElse* node);
    bool GetIsElseIf() const { return isElseIf_; }
    void SetIsElseIf(bool value) { isElseIf_ = value; }

    bool BeginExecute(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                      qav::entity::doorwindow::XPolylineEntity* region, QHash<QString, QString>& variables,
                      XInfo& info) override;

private:
    // The condition's integer; false (messages in info) when it does not evaluate to one.
    bool Test(qav::entity::doorwindow::XWindowTypeEntity* windowType, const QString& condition,
              const QHash<QString, QString>& variables, int& outcome, XInfo& info) const;

    QString condition_;
    QVector<XWindowTypeScriptIf*> elseIfs_; // owned
    XWindowTypeScriptElse* else_ = nullptr; // owned
    bool isElseIf_ = false;
};

} // namespace qav::core
