// The "cf" statement of a script: adds a script formula to the window type.
#pragma once
#include "api_cpp/tool/x_window_type_script_leaf.h"

namespace qav::core {

// The formula, with the variables substituted, joins the window type's formulas with the script
// flag and the next number of the window type's script counter; it is not evaluated here.
class QAV_CORE_API XWindowTypeScriptCf : public XWindowTypeScriptLeaf
{
    Q_OBJECT

public:
    XWindowTypeScriptCf(XWindowTypeScriptTool* tool, int lineNumber, int statementIndex);
    ~XWindowTypeScriptCf() override;

    const QString& GetFormula() const { return formula_; }
    void SetFormula(const QString& value) { formula_ = value; }
    const QString& GetRemark() const { return remark_; }
    void SetRemark(const QString& value) { remark_ = value; }

    bool BeginExecute(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                      qav::entity::doorwindow::XPolylineEntity* region, QHash<QString, QString>& variables,
                      XInfo& info) override;

private:
    QString formula_;
    QString remark_;
};

} // namespace qav::core
