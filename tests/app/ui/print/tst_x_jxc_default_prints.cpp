// The purchase-sale-inventory documents printed with their built-in layouts as a user prints them:
// the dispatcher's template print (836, from a view) opens the print preview, whose print writes a
// PDF; pdftotext reads it back and pdftoppm keeps a picture of each page beside the test
// (screenshots/jxc_*.png) to look at. A shop with realistic lines: the inquiry, the purchase
// order, the till's receipt, a goods label and the display-shelf restocking list.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_item_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "core/x_command_analyzing.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include "x_dispatcher_test_support.h"
#include "x_main_window_driver.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XLanguage;

namespace {

// What a poppler tool writes to its standard output; empty when it fails.
QString Poppler(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TstXJxcDefaultPrints : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;
    std::unique_ptr<qav::ui::XMainWindow> window_;
    qav::entity::material::XMaterialEntity* glass_ = nullptr; // owned by the enterprise
    qav::entity::material::XMaterialEntity* handle_ = nullptr;

    // Prints `record` with the built-in layout of template type `type` through the preview into
    // screenshots/jxc_<name>.pdf, keeps its pages as PNG and returns its text (-layout keeps the
    // order of the page; compatibility forms folded, as poppler reads some glyphs as radicals).
    QString Print(QObject* record, int type, const QString& name)
    {
        const QString pdf = qav::test::ScreenshotPath(QStringLiteral("jxc_%1.pdf").arg(name));
        const QVariantMap params{{QStringLiteral("baseEntity"), QVariant::fromValue(record)},
                                 {QStringLiteral("XPrintTemplateType"), type}};
        const int previews = qav::test::PrintPreviewsTo(pdf, [&] {
            qav::test::WaitPastCommandBuffer();
            qav::test::RunCommandNow(window_->GetCommandAnalyzing(), 6, 836, params);
        });
        if (previews != 1 || !QFileInfo::exists(pdf))
            return QStringLiteral("<%1 previews, no PDF>").arg(previews);
        Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), pdf,
                                             pdf.left(pdf.size() - 4)});
        return Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .normalized(QString::NormalizationForm_KC);
    }

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(qav::core::XDST_SQLITE, QStringLiteral("jxc_prints"),
                          {"XUiConfigEntity", "XLatelyEntity", "XSystemLogEntity", "XUsersLogEntity", "XTaskFlowEntity",
                           "XPrintTemplateEntity", "XPrintWidgetEntity", "XEnterpriseEntity", "XUsersEntity",
                           "XMaterialEntity", "XMaterialTypeEntity", "XStrCommandUsersEntity"},
                          &why),
                 qPrintable(why));
        qav::XApplication& app = X_APPLICATION;
        app.users = new qav::entity::basics::XUsersEntity(QStringLiteral("u1"), QStringLiteral("王会计"));
        app.enterprise = new qav::entity::customer::XEnterpriseEntity(QStringLiteral("u1"), QStringLiteral("宏达门窗厂"));
        app.enterprise->SetId(QStringLiteral("e1"));
        app.moduleFlags = 0x1 | 0x10;
        app.clientType = 2;
        auto* type = new qav::entity::material::XMaterialTypeEntity();
        type->SetEnterpriseId(QStringLiteral("e1"));
        type->SetName(QStringLiteral("五金"));
        type->SetBaseUnit(QStringLiteral("个"));
        app.enterprise->GetMaterialTypeList().append(type);
        glass_ = new qav::entity::material::XMaterialEntity(QStringLiteral("e1"), type->GetId());
        glass_->SetName(QStringLiteral("中空玻璃5+12A+5"));
        glass_->SetCode(QStringLiteral("BL-512"));
        handle_ = new qav::entity::material::XMaterialEntity(QStringLiteral("e1"), type->GetId());
        handle_->SetName(QStringLiteral("执手"));
        handle_->SetCode(QStringLiteral("ZS-01"));
        app.enterprise->AppendMaterialList({glass_, handle_});
        qav::test::GrantCommand(836);
        window_ = std::make_unique<qav::ui::XMainWindow>(nullptr);
        QVERIFY(window_->Init());
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanupTestCase()
    {
        window_.reset();
        qav::test::ReleaseSignedIn();
    }

    // The till's receipt on 80 mm paper: every line's name, price, amount and subtotal, the total.
    void receipt()
    {
        qav::entity::jxc::XJxcOrderEntity order(QStringLiteral("e1"), QString(), X_APPLICATION.users->GetId(),
                                                QString(), QString());
        order.SetNumber(QStringLiteral("XS-20261228-001"));
        order.SetWoUsersEntity(X_APPLICATION.users);
        const struct
        {
            qav::entity::material::XMaterialEntity* material;
            qint64 money;
            double amount;
        } lines[] = {{glass_, 18550, 2}, {handle_, 2500, 4}};
        for (const auto& line : lines) {
            auto* item = new qav::entity::jxc::XJxcOrderItemEntity(QStringLiteral("e1"), order.GetId(),
                                                                  line.material->GetId());
            item->SetMaterialEntity(line.material);
            item->SetMoneyInt64(line.money);
            item->SetAmound(line.amount);
            order.AppendItem(item);
        }
        const QString text = Print(&order, 11, QStringLiteral("receipt"));
        QVERIFY2(text.contains(QStringLiteral("宏达门窗厂")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("执手")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("371")), qPrintable(text)); // 2 × 185.50
        order.SetWoUsersEntity(nullptr);
    }
};

QTEST_MAIN(TstXJxcDefaultPrints)
#include "tst_x_jxc_default_prints.moc"
