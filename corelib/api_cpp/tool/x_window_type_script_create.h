// The "create" statement of a script: makes a model element on the region the script runs on.
#pragma once
#include "api_cpp/tool/x_window_type_script_leaf.h"
#include <Qt>

namespace qav::service::ui {
class XUiConfigService;
}

namespace qav::core {

// "create <type> <name> [third] [fourth]": the type names, in this order, a material type of the
// enterprise (a placed material of its kind), "series.window type" (a sub window type), a
// semi-finished type, "PEL_C" (a curve) or "MODEL_P" (a parameter named <name> with default value
// [third] and remark [fourth]). Elements are named <name>0, <name>1, ... by a counter kept in the
// run's variable table under <name>, and carry the region's id as their polyline id.
class QAV_CORE_API XWindowTypeScriptCreate : public XWindowTypeScriptLeaf
{
    Q_OBJECT

public:
    XWindowTypeScriptCreate(XWindowTypeScriptTool* tool, int lineNumber, int statementIndex);
    ~XWindowTypeScriptCreate() override;

    const QString& GetTypeName() const { return typeName_; }
    void SetTypeName(const QString& value) { typeName_ = value; }
    const QString& GetObjectName() const { return objectName_; }
    void SetObjectName(const QString& value) { objectName_ = value; }
    const QString& GetThirdArgument() const { return third_; }
    void SetThirdArgument(const QString& value) { third_ = value; }
    const QString& GetFourthArgument() const { return fourth_; }
    void SetFourthArgument(const QString& value) { fourth_ = value; }

    bool BeginExecute(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                      qav::entity::doorwindow::XPolylineEntity* region, QHash<QString, QString>& variables,
                      XInfo& info) override;

    // The next element name of the counter `objectName`: <name>0 first, then one more than the
    // number that ends the last name; the table keeps the new name.
    static QString NextElementName(const QString& objectName, QHash<QString, QString>& variables);

private:
    enum class Outcome { NotApplicable, Done, Failed };

    Qt::CaseSensitivity NameCase() const;
    Outcome CreateMaterial(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                           qav::entity::doorwindow::XPolylineEntity* region, QHash<QString, QString>& variables,
                           XInfo& info);
    Outcome CreateSubWindowType(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                                qav::entity::doorwindow::XPolylineEntity* region, QHash<QString, QString>& variables,
                                XInfo& info);
    Outcome CreateSemiFinished(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                               qav::entity::doorwindow::XPolylineEntity* region, QHash<QString, QString>& variables,
                               XInfo& info);
    void CreateCurve(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                     qav::entity::doorwindow::XPolylineEntity* region, QHash<QString, QString>& variables);
    void CreateParam(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                     qav::entity::doorwindow::XPolylineEntity* region);
    // The id of the live semi-finished good the third argument names; the null marker for none.
    bool GetSemiFinishedId(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                           const QHash<QString, QString>& variables, QString& id, XInfo& info) const;
    bool Fail(const QString& text, int type, XInfo& info) const;

    QString typeName_;
    QString objectName_;
    QString third_;
    QString fourth_;
    qav::service::ui::XUiConfigService* settings_; // not owned
};

} // namespace qav::core
