// The "for" statement of a script: a loop over the frames, sub-frames, separators or points of a region.
#pragma once
#include "api_cpp/tool/x_window_type_script_branch.h"

namespace qav::core {

// The traversal object is a kind ("frame", "subFrame", "sep", "point") or a variable, "." and a
// kind, the variable naming the region (or the frame) to walk. Each iteration sets the loop
// variable to the element's name and the optional index variable "[name]" to its index, and
// removes both afterwards.
class QAV_CORE_API XWindowTypeScriptFor : public XWindowTypeScriptBranch
{
    Q_OBJECT

public:
    XWindowTypeScriptFor(XWindowTypeScriptTool* tool, int lineNumber, int statementIndex);
    ~XWindowTypeScriptFor() override;

    const QString& GetTraversalObject() const { return traversalObject_; }
    void SetTraversalObject(const QString& value) { traversalObject_ = value; }
    const QString& GetLoopVariable() const { return loopVariable_; }
    void SetLoopVariable(const QString& value) { loopVariable_ = value; }
    const QString& GetIndexVariable() const { return indexVariable_; }
    void SetIndexVariable(const QString& value) { indexVariable_ = value; }

    bool BeginExecute(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                      qav::entity::doorwindow::XPolylineEntity* region, QHash<QString, QString>& variables,
                      XInfo& info) override;

private:
    bool Fail(const QString& text, XInfo& info) const;

    QString traversalObject_;
    QString loopVariable_ = QStringLiteral("o");
    QString indexVariable_;
};

} // namespace qav::core
