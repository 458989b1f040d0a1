// The "set" statement of a script: assigns a script variable or a property of the window type.
#pragma once
#include "api_cpp/tool/x_window_type_script_leaf.h"

namespace qav::core {

// "target=expression": a target beginning with "var_" is a script variable (kept for the rest of
// the run); any other target is a property path written through the window type's formula write
// path, which refuses identity columns.
class QAV_CORE_API XWindowTypeScriptSet : public XWindowTypeScriptLeaf
{
    Q_OBJECT

public:
    XWindowTypeScriptSet(XWindowTypeScriptTool* tool, int lineNumber, int statementIndex);
    ~XWindowTypeScriptSet() override;

    const QString& GetAssignment() const { return assignment_; }
    void SetAssignment(const QString& value) { assignment_ = value; }

    bool BeginExecute(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                      qav::entity::doorwindow::XPolylineEntity* region, QHash<QString, QString>& variables,
                      XInfo& info) override;

private:
    bool Fail(XInfo& info) const;

    QString assignment_;
};

} // namespace qav::core
