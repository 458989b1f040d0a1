// A statement node with a body of statements: the root of a script and the base of every block.
#pragma once
#include "api_cpp/tool/x_window_type_script_base.h"
#include <QList>

namespace qav::core {

// Owns its children and runs them in order, stopping at the first that fails.
class QAV_CORE_API XWindowTypeScriptBranch : public XWindowTypeScriptBase
{
    Q_OBJECT

public:
    XWindowTypeScriptBranch(XWindowTypeScriptTool* tool, int lineNumber, int statementIndex);
    ~XWindowTypeScriptBranch() override;

    const QList<XWindowTypeScriptBase*>& GetChildren() const { return children_; }
    // Takes the child and becomes its parent.
    void AppendChild(XWindowTypeScriptBase* child);

    bool BeginExecute(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                      qav::entity::doorwindow::XPolylineEntity* region, QHash<QString, QString>& variables,
                      XInfo& info) override;

protected:
    // Runs one child, counted against the run's execution limit.
    static bool RunChild(XWindowTypeScriptBase* child, qav::entity::doorwindow::XWindowTypeEntity* windowType,
                         qav::entity::doorwindow::XPolylineEntity* region, QHash<QString, QString>& variables,
                         XInfo& info);

private:
    QList<XWindowTypeScriptBase*> children_; // owned
};

} // namespace qav::core
