// Shared fixture of the window-type script tests: a window type of an enterprise with one outline
// (a triangle, so three frames) cut by a separator into two regions, and the tool's messages.
#pragma once
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/tool/x_window_type_script_tool.h"
#include <QObject>
#include <QStringList>
#include <memory>

namespace qav::test {

class XScriptFixture
{
public:
    // `regions`: cut the outline into two regions; `enterprise`: the window type belongs to one
    // (with the material types "glass" (sheet) and "bar" (profile)).
    explicit XScriptFixture(bool regions = true, bool enterprise = true)
    {
        if (enterprise) {
            enterprise_ = std::make_unique<qav::entity::customer::XEnterpriseEntity>(QStringLiteral("u"), QStringLiteral("e"));
            enterprise_->AppendMaterialType(MaterialType(QStringLiteral("glass"), 1));
            enterprise_->AppendMaterialType(MaterialType(QStringLiteral("bar"), 0));
            enterprise_->AppendMaterialType(MaterialType(QStringLiteral("handle"), 2));
        }
        windowType_ = std::make_unique<qav::entity::doorwindow::XWindowTypeEntity>(
            enterprise ? enterprise_->GetId() : qav::core::NULL_STRING, QStringLiteral("wt"), QStringLiteral("c1"));
        windowType_->SetSeriesEnterprise(enterprise_.get());
        windowType_->GetFormulaParamHash().insert(QStringLiteral("W"), 1200.0);
        windowType_->GetFormulaParamHash().insert(QStringLiteral("H"), 1000.0);

        outline_ = new qav::entity::doorwindow::XPolylineEntity(QVector<QVector2D>{{0, 0}, {1200, 0}, {0, 1000}});
        outline_->SetName(QStringLiteral("W"));
        outline_->SetIsDrawTag(true);
        outline_->SetFrameOffset(50);
        outline_->SetPostOffset(20);
        if (regions) {
            auto* sep = new qav::entity::doorwindow::XPolylineSepEntity(QVector2D(400, 100), QVector2D(400, 200));
            sep->SetSort(1);
            outline_->AppendSep(sep);
        }
        windowType_->AppendSubByList({outline_});
        qav::core::XInfo info;
        outline_->SetUpdateFormePostRegion(true);
        outline_->InitFramePostRegion(info);
        QObject::connect(&tool_, &qav::core::XWindowTypeScriptTool::SendCommandMsg, &tool_,
                         [this](qav::core::XInfo& message) {
                             messages_ << QString::number(message.GetType()) + QLatin1Char(':') + message.GetInfo();
                         });
    }

    bool Run(const QString& script, qav::core::XInfo& info) { return tool_.Begin(windowType_.get(), outline_, script, info); }

    qav::entity::doorwindow::XWindowTypeEntity* GetWindowType() const { return windowType_.get(); }
    qav::entity::doorwindow::XPolylineEntity* GetOutline() const { return outline_; }
    qav::core::XWindowTypeScriptTool& GetTool() { return tool_; }
    // The messages of output statements, "type:text".
    const QStringList& GetMessages() const { return messages_; }

    // The texts of the script formulas of the window type, in list order.
    QStringList ScriptFormulas() const
    {
        QStringList out;
        for (const auto& f : windowType_->GetFormulaVector()) {
            if (f.script)
                out << f.formula;
        }
        return out;
    }

private:
    static qav::entity::material::XMaterialTypeEntity* MaterialType(const QString& name, int kind)
    {
        auto* type = new qav::entity::material::XMaterialTypeEntity();
        type->SetName(name);
        type->SetType(kind);
        return type;
    }

    // Declared first: the window type reads it and goes before it.
    std::unique_ptr<qav::entity::customer::XEnterpriseEntity> enterprise_;
    std::unique_ptr<qav::entity::doorwindow::XWindowTypeEntity> windowType_;
    qav::entity::doorwindow::XPolylineEntity* outline_ = nullptr; // owned by the window type
    qav::core::XWindowTypeScriptTool tool_;
    QStringList messages_;
};

} // namespace qav::test
