// The real main window on a fresh SQLite data root, as a new workshop's first start meets it: the
// purchase-sale-inventory module on, the Chinese texts, the window shown at 1600 × 1000.
#pragma once
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_main_sequence.h"
#include "x_main_window_test.h"

namespace qav::test {

class XFreshRootMainWindowTest : public XMainWindowTest
{
protected:
    XAppTestRoot root_;

    // Starts the program on the fresh root as a first start; false when a start-up step failed.
    bool StartOnFreshRoot()
    {
        qav::core::XLanguage::LANGUAGE_TYPE = 0;
        qav::XMainSequence::Prepare({QStringLiteral("QavApp"), QStringLiteral("--data-root"), root_.GetPath()});
        qav::X_APPLICATION.SetIsFirst(true);
        if (!XAppTestRoot::Start())
            return false;
        qav::X_APPLICATION.moduleFlags |= 0x10;
        return qav::X_APPLICATION.enterprise && qav::X_APPLICATION.users && qav::X_APPLICATION.GetClientType() == 1;
    }

    // Makes and shows the main window; false when it did not initialise or show.
    bool OpenWindow()
    {
        window_ = std::make_unique<qav::ui::XMainWindow>(nullptr);
        if (!window_->Init())
            return false;
        window_->resize(1600, 1000);
        window_->move(0, 0);
        window_->show();
        return QTest::qWaitForWindowExposed(window_.get());
    }

    // Goods named `name` of the kind 五金, counted in 个, added to the enterprise's lists; their id.
    static QString AddGoods(const QString& name, const QString& barcode = QString())
    {
        auto* enterprise = qav::X_APPLICATION.enterprise;
        auto* type = new qav::entity::material::XMaterialTypeEntity(enterprise->GetId(), QStringLiteral("五金"),
                                                                    QStringLiteral("五金"), QString(),
                                                                    qav::entity::material::XMT_LINE, Qt::gray);
        type->SetBaseUnit(QStringLiteral("个"));
        enterprise->AppendMaterialType(type);
        auto* material = new qav::entity::material::XMaterialEntity(enterprise->GetId(), type->GetId());
        material->SetName(name);
        if (!barcode.isEmpty())
            material->SetBarcode(barcode);
        enterprise->AppendMaterial(material);
        return material->GetId();
    }
};

} // namespace qav::test
