// The dispatcher opens the section editor (410) and the model-data editor (423) of a material in
// a real main window: once per material, recorded under the view's own title, and nothing
// without a material id.
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_enums.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/ui/x_lately_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_lately_service.h"
#include "core/x_command_analyzing.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "ui/view/material/x_material_model_data_view.h"
#include "ui/view/material/x_material_section_view.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QtTest>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;

class TstXCommandAnalyzingMaterial : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;
    std::unique_ptr<qav::ui::XMainWindow> window_;
    qav::entity::material::XMaterialEntity* material_ = nullptr;

    QString Run(qav::core::XCommandType type, const QVariantMap& params)
    {
        qav::test::WaitPastCommandBuffer();
        XInfo info;
        window_->GetCommandAnalyzing()->Begin(1, type, params, info);
        return info.GetInfo();
    }
    static QStringList Recent(qav::core::XCommandType type)
    {
        QStringList titles;
        for (const auto* entry : qav::service::ui::XLatelyService::GetService().GetItemList())
            if (entry->GetCommandType() == type)
                titles << entry->GetName() + QStringLiteral("|") + entry->GetParamId();
        return titles;
    }

private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(db_.Open(qav::core::XDST_SQLITE, QStringLiteral("dispatcher_material"),
                          {"XUiConfigEntity", "XLatelyEntity", "XSystemLogEntity", "XUsersLogEntity",
                           "XTaskFlowEntity", "XEnterpriseEntity", "XUsersEntity", "XMaterialTypeEntity",
                           "XMaterialEntity", "XMaterialParamEntity", "XMaterialParamValueEntity",
                           "XSectionPolylineEntity", "XSectionPolylinePointEntity"},
                          &why),
                 qPrintable(why));
        XLanguage::LANGUAGE_TYPE = 0;
        qav::XApplication& app = qav::X_APPLICATION;
        app.users = new qav::entity::basics::XUsersEntity(QStringLiteral("u1"), QStringLiteral("user"));
        const auto& map = qav::entity::basics::XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            if (it.value().contains(410) || it.value().contains(423))
                app.users->GetUPList().append(
                    new qav::entity::basics::XUsersPrivilegesEntity(QStringLiteral("e1"), app.users->GetId(), it.key()));
        app.enterprise = new qav::entity::customer::XEnterpriseEntity(QStringLiteral("u1"), QStringLiteral("E"));
        app.enterprise->SetId(QStringLiteral("e1"));
        auto* type = new qav::entity::material::XMaterialTypeEntity(
            QStringLiteral("e1"), QStringLiteral("P60"), QStringLiteral("P60"), QString(),
            qav::entity::material::XMT_LINE, QColor(30, 120, 200));
        XInfo info;
        QVERIFY2(type->Save(info), qPrintable(info.GetInfo()));
        material_ = new qav::entity::material::XMaterialEntity(QStringLiteral("e1"), type->GetId());
        material_->SetName(QStringLiteral("P60框"));
        QVERIFY2(material_->Save(info), qPrintable(info.GetInfo()));
        app.enterprise->AppendMaterialType(type);
        app.enterprise->AppendMaterial(material_);
        window_ = std::make_unique<qav::ui::XMainWindow>(nullptr);
        QVERIFY(window_->Init());
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanupTestCase()
    {
        window_.reset();
        qav::XApplication& app = qav::X_APPLICATION;
        delete app.users;
        app.users = nullptr;
        delete app.enterprise;
        app.enterprise = nullptr;
    }

    void EditorsOpenOncePerMaterial_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::newRow("section") << 410 << XLanguage::Tr(1411) + QStringLiteral("[P60框]");
        QTest::newRow("model data") << 423 << QStringLiteral("Obj模型编辑视图[P60框]");
    }
    void EditorsOpenOncePerMaterial()
    {
        QFETCH(int, type);
        QFETCH(QString, title);
        auto* views = window_->GetViewDockwidget();
        const int tabs = views->GetViewList().size();
        QCOMPARE(Run(type, {}), QString()); // no material: nothing, silently
        QCOMPARE(views->GetViewList().size(), tabs);

        const QVariantMap params{{QStringLiteral("curEntityId"), material_->GetId()}};
        QCOMPARE(Run(type, params), QString());
        QCOMPARE(views->GetViewList().size(), tabs + 1);
        QCOMPARE(views->GetCurrentView()->GetTitle(), title);
        QCOMPARE(views->GetCurrentView()->GetEntityId(), material_->GetId());
        QCOMPARE(Recent(type), QStringList{title + QStringLiteral("|") + material_->GetId()});

        views->GetTabWidget()->setCurrentIndex(0);
        QCOMPARE(Run(type, params), XLanguage::Tr(489));
        QCOMPARE(views->GetViewList().size(), tabs + 1);
        QCOMPARE(views->GetCurrentView()->GetTitle(), title);
        QCOMPARE(Recent(type).size(), 1);
        QDir().mkpath(QStringLiteral("screenshots"));
        window_->grab().save(QStringLiteral("screenshots/dispatcher_%1.png").arg(type));
        views->TabClose(views->GetCurrentIndex());
    }
};

QTEST_MAIN(TstXCommandAnalyzingMaterial)
#include "tst_x_command_analyzing_material.moc"
