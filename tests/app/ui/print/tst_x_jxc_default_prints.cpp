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
#include "x_print_test_support.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XLanguage;
using qav::test::Poppler;

class TstXJxcDefaultPrints : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;
    std::unique_ptr<qav::ui::XMainWindow> window_;
    qav::entity::material::XMaterialEntity* glass_ = nullptr; // owned by the enterprise
    qav::entity::material::XMaterialEntity* handle_ = nullptr;

    // Prints `record` with the built-in layout of template type `type` through the preview into
    // screenshots/jxc_<name>.pdf, keeps its pages as PNG and returns its text as pdftotext reads
    // it (-layout keeps the order of the page). With `dialog` the preview's print runs the system
    // print dialog, accepted with its PDF printer, as a user prints.
    QString Print(QObject* record, int type, const QString& name, bool dialog = false, bool preview = false)
    {
        const QString pdf = qav::test::ScreenshotPath(QStringLiteral("jxc_%1.pdf").arg(name));
        const QVariantMap params{{QStringLiteral("baseEntity"), QVariant::fromValue(record)},
                                 {QStringLiteral("XPrintTemplateType"), type},
                                 {QStringLiteral("isPreview"), preview}};
        const auto run = [&] {
            qav::test::WaitPastCommandBuffer();
            qav::test::RunCommandNow(window_->GetCommandAnalyzing(), 6, 836, params);
        };
        const int previews = qav::test::PrintPreviewsTo(pdf, run, dialog);
        if (previews != 1 || !QFileInfo::exists(pdf))
            return QStringLiteral("<%1 previews, no PDF>").arg(previews);
        Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), pdf,
                                             pdf.left(pdf.size() - 4)});
        return Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    }

    // The first page's size in millimetres, as pdfinfo reads it from screenshots/jxc_<name>.pdf.
    static QSizeF PageMm(const QString& name)
    {
        const QString info = Poppler(QStringLiteral("pdfinfo"), {qav::test::ScreenshotPath(
                                                                    QStringLiteral("jxc_%1.pdf").arg(name))});
        const QRegularExpressionMatch size
            = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
        if (!size.hasMatch())
            return QSizeF();
        const double mm = 25.4 / 72.0;
        return QSizeF(qRound(size.captured(1).toDouble() * mm), qRound(size.captured(2).toDouble() * mm));
    }

    // What zbarimg reads from the first page of screenshots/jxc_<name>.pdf rendered at 300 dpi.
    static QString QrText(const QString& name)
    {
        const QString pdf = qav::test::ScreenshotPath(QStringLiteral("jxc_%1.pdf").arg(name));
        const QString png = pdf.left(pdf.size() - 4) + QStringLiteral("_300");
        Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("300"),
                                             QStringLiteral("-singlefile"), pdf, png});
        return Poppler(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), png + ".png"})
            .trimmed();
    }

    // The pictures pdfimages lists in screenshots/jxc_<name>.pdf.
    static int Images(const QString& name)
    {
        const QString pdf = qav::test::ScreenshotPath(QStringLiteral("jxc_%1.pdf").arg(name));
        return Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                   .mid(2)
                   .size();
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
        app.users->SetEnterpriseId(QStringLiteral("e1"));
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
        order.SetWoUsersEntity(X_APPLICATION.users->Clone()); // the order owns its copy
        const struct
        {
            qav::entity::material::XMaterialEntity* material;
            qint64 money;
            double amount;
        } lines[] = {{glass_, 18550, 2}, {handle_, 2500, 4}};
        for (const auto& line : lines) {
            auto* item = new qav::entity::jxc::XJxcOrderItemEntity(QStringLiteral("e1"), order.GetId(),
                                                                  line.material->GetId());
            item->SetMaterialEntity(line.material->Clone()); // the line owns its copy
            item->SetMoneyInt64(line.money);
            item->SetAmound(line.amount);
            order.AppendItem(item);
        }
        const QString text = Print(&order, 11, QStringLiteral("receipt"));
        QVERIFY2(text.contains(QStringLiteral("宏达门窗厂")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("执手")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("371")), qPrintable(text)); // 2 × 185.50
        // The text layer holds the characters printed, not the radicals that share their glyphs.
        QVERIFY2(text.contains(QStringLiteral("经办人")) && text.contains(QStringLiteral("交易时间")), qPrintable(text));
        QCOMPARE(PageMm(QStringLiteral("receipt")), QSizeF(80, 150));
        // The order's QR code is drawn where the layout puts it and reads back as the order's id.
        QCOMPARE(QrText(QStringLiteral("receipt")), order.GetId());
        // Printed through the system print dialog, whose PDF printer knows no custom paper, the
        // receipt stays on its own 80 x 150 mm paper: it printed into the corner of an A4 page.
        const QString dialogText = Print(&order, 11, QStringLiteral("receipt_dialog"), true);
        QVERIFY2(dialogText.contains(QStringLiteral("执手")), qPrintable(dialogText));
        QCOMPARE(PageMm(QStringLiteral("receipt_dialog")), QSizeF(80, 150));
    }

    // A goods label of one order line on 80 mm paper.
    void label()
    {
        qav::entity::jxc::XJxcOrderItemEntity item(QStringLiteral("e1"), QString(), glass_->GetId());
        item.SetMaterialEntity(glass_->Clone());
        item.SetMoneyInt64(18550);
        item.SetAmound(2);
        // The label is the receipt without its table: the handler and the received amount are the
        // order's, blank for a line of no order, not "未配置".
        QString text = Print(&item, 13, QStringLiteral("label"));
        QVERIFY2(text.contains(QStringLiteral("宏达门窗厂")) && text.contains(QStringLiteral("185.5")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("未配置")), qPrintable(text));
        // The goods of the label: name, code, amount with its unit and the subtotal.
        for (const QString& shown : {QStringLiteral("中空玻璃5+12A+5"), QStringLiteral("BL-512"), QStringLiteral("2个"),
                                     QStringLiteral("371")})
            QVERIFY2(text.contains(shown), qPrintable(shown + QStringLiteral(" in ") + text));
        QCOMPARE(PageMm(QStringLiteral("label")), QSizeF(80, 150));
        QCOMPARE(Images(QStringLiteral("label")), 0); // no QR code of no order, no placeholder either
        // A line as the line service loads it: with its own copy of its order.
        auto* order = new qav::entity::jxc::XJxcOrderEntity(QStringLiteral("e1"), QString(), X_APPLICATION.users->GetId(),
                                                            QString(), QString());
        order->SetWoUsersEntity(X_APPLICATION.users->Clone());
        order->SetAdvanceMoneyInt64(37100);
        qav::entity::jxc::XJxcOrderItemEntity sold(QStringLiteral("e1"), order->GetId(), glass_->GetId());
        sold.SetMaterialEntity(glass_->Clone());
        sold.SetMoneyInt64(18550);
        sold.SetAmound(2);
        sold.SetJxcOrderEntity(order);
        auto* line = &sold;
        text = Print(line, 13, QStringLiteral("label_of_order"));
        QVERIFY2(text.contains(QStringLiteral("王会计")) && text.contains(QStringLiteral("371")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("未配置")), qPrintable(text));
        QCOMPARE(Images(QStringLiteral("label_of_order")), 1); // the line's QR code
        QCOMPARE(QrText(QStringLiteral("label_of_order")), sold.GetId());
    }

    // The designer's preview (the layout over a sample, texts as designed) draws the QR code of
    // the receipt and of the label as their prints do: it was missing from both.
    void previewsDrawTheQrCode()
    {
        qav::entity::jxc::XJxcOrderEntity order(QStringLiteral("e1"), QString(), X_APPLICATION.users->GetId(),
                                                QString(), QString());
        QString text = Print(&order, 11, QStringLiteral("receipt_preview"), false, true);
        QVERIFY2(text.contains(QStringLiteral("经办人")), qPrintable(text));
        QCOMPARE(QrText(QStringLiteral("receipt_preview")), order.GetId());
        // A line loaded without its order object is still a line of an order, and its QR code
        // names the line.
        const QString orderId = qav::core::XBaseEntity::GetNewId();
        qav::entity::jxc::XJxcOrderItemEntity line(QStringLiteral("e1"), orderId, glass_->GetId());
        text = Print(&line, 13, QStringLiteral("label_preview"), false, true);
        QVERIFY2(text.contains(QStringLiteral("物品名称")), qPrintable(text));
        QCOMPARE(QrText(QStringLiteral("label_preview")), line.GetId());
        text = Print(&line, 13, QStringLiteral("label_of_order_id"));
        QCOMPARE(QrText(QStringLiteral("label_of_order_id")), line.GetId());
    }

    // The purchase order of an approved application, A4 landscape: its lines, amounts and money.
    void purchase()
    {
        qav::entity::jxc::XApplyCostEntity application(QStringLiteral("e1"), X_APPLICATION.users->GetId(),
                                                      QStringLiteral("门窗配件补货"), QStringLiteral("补货"), QString());
        application.SetNumber(QStringLiteral("FY-20261228-01"));
        application.SetSubmitTime(QDateTime(QDate(2026, 12, 20), QTime(9, 30)));
        application.SetUseTime(QDateTime(QDate(2026, 12, 31), QTime(17, 0)));
        application.SetApplyUsersEntity(X_APPLICATION.users->Clone());
        const struct
        {
            qav::entity::material::XMaterialEntity* material;
            int amount;
            qint64 money;
        } lines[] = {{glass_, 3, 18550}, {handle_, 10, 2500}};
        for (const auto& line : lines) {
            auto* item = new qav::entity::jxc::XApplyCostItemEntity(QStringLiteral("e1"), application.GetId());
            item->SetMaterialId(line.material->GetId());
            item->SetMaterialEntity(line.material->Clone()); // the line owns its copy
            item->SetAmound(line.amount);
            item->SetMoneyInt64(line.money);
            item->SetRemark(QStringLiteral("急用"));
            application.AppendItem(item);
        }
        // Printed as the purchase view prints it, a copy whose lines know it: each line with its
        // number in 序号, its amount, price, subtotal and remark; the total.
        const std::unique_ptr<qav::entity::jxc::XApplyCostEntity> printed(application.Clone());
        const QString text = Print(printed.get(), 2, QStringLiteral("purchase"));
        QVERIFY2(text.contains(QStringLiteral("门窗配件补货")) && text.contains(QStringLiteral("806.5")), qPrintable(text));
        // 摘要 names the goods by name and code.
        for (const char* row : {"^\\s*1\\s+中空玻璃5\\+12A\\+5\\[BL-512\\]\\s+3/个\\s+185.5\\s+556.5\\s+急用",
                                "^\\s*2\\s+执手\\[ZS-01\\]\\s+10/个\\s+25\\s+250\\s+急用"})
            QVERIFY2(text.contains(QRegularExpression(QString::fromUtf8(row), QRegularExpression::MultilineOption)),
                     qPrintable(QString::fromUtf8(row) + QStringLiteral(" in ") + text));
        QVERIFY2(text.contains(QStringLiteral("王会计")) && !text.contains(QStringLiteral("离职")), qPrintable(text));
    }

    // The procurement inquiry, A4: its lines with materials and amounts.
    void inquiry()
    {
        qav::entity::jxc::XProcurementInquiryEntity inquiry(QStringLiteral("e1"), X_APPLICATION.users->GetId(),
                                                          QStringLiteral("五金询价"));
        inquiry.SetSubmitTime(QDateTime(QDate(2026, 12, 21), QTime(10, 0)));
        for (auto* material : {glass_, handle_}) {
            auto* item = new qav::entity::jxc::XProcurementInquiryItemEntity(inquiry.GetId(), material->GetId());
            item->SetMaterialEntity(material->Clone());
            item->SetAmound(material == glass_ ? 12 : 40);
            inquiry.AppendItem(item);
        }
        const QString text = Print(&inquiry, 0, QStringLiteral("inquiry"));
        QVERIFY2(text.contains(QStringLiteral("五金询价")), qPrintable(text));
    }

    // The display-shelf restocking list on 80 mm paper: the materials to bring to the shelf.
    void restocking()
    {
        qav::entity::jxc::XWarehouseLocationEntity shelf; // owns the copies it lists
        shelf.SetMaterialList({glass_->Clone(), handle_->Clone()});
        const QString text = Print(&shelf, 12, QStringLiteral("restocking"));
        QVERIFY2(text.contains(QStringLiteral("执手")), qPrintable(text));
    }
};

QTEST_MAIN(TstXJxcDefaultPrints)
#include "tst_x_jxc_default_prints.moc"
