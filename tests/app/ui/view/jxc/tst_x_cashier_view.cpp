// The cashier till in real widgets on a seeded SQLite database and on the MariaDB test server:
// typing, the line editor, members, settling into a stored order, labels, returns and exchanges,
// the display-shelf check and the prints (PDF files read back with poppler's tools).
#include "x_cashier_world.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_image_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/ui/x_ui_config_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/service/x_relation_loader.h"
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_combo_box_widget.h"
#include "api_cpp/ui/widget/x_image_list_item_model.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_string_edit_widget.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dialog/jxc/x_select_in_storage_item_dialog.h"
#include "ui/view/jxc/x_cashier_printer_factory.h"
#include "ui/view/jxc/x_cashier_view.h"
#include "resources/x_app_resources.h"
#include "x_application.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include "x_test_table.h"

#include <cmath>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <thread>
#include <memory>

using namespace qav::core;
using qav::entity::jxc::XJxcOrderEntity;
using qav::entity::jxc::XJxcOrderItemEntity;
using qav::ui::custom::XModalHook;
using qav::ui::view::XCashierPrinterFactory;
using qav::ui::view::XCashierView;

namespace {
QString RunTool(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(20000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
QString PdfText(const QString& file)
{
    return RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
}
// The printed text without its print time.
QString PdfTextWithoutTime(const QString& file)
{
    // Printed times read "yyyy-MM-dd HH:mm"; two prints a minute apart must still compare equal.
    return PdfText(file).remove(
        QRegularExpression(QStringLiteral("\\d{4}-\\d{2}-\\d{2}[T ]\\d{2}:\\d{2}[\\d:.]*")));
}
// What zbarimg reads from the first page of a PDF rendered at 300 dpi.
QString QrText(const QString& pdf)
{
    const QString png = pdf.left(pdf.size() - 4) + QStringLiteral("_qr");
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-singlefile"), pdf, png});
    return RunTool(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), png + QStringLiteral(".png")})
        .trimmed();
}
} // namespace

class TstXCashierView : public QObject
{
    Q_OBJECT
public:
    explicit TstXCashierView(XDataSourceType type) : type_(type) {}

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
    qav::test::XCashierWorld world_;
    QTemporaryDir prints_;
    // The stand-in system: its printers, its default printer and the printers the till opened. Each
    // prints into a PDF file named after it; "Broken" prints into a folder that does not exist.
    QStringList printerNames_{QStringLiteral("Receipt80"), QStringLiteral("Label80"), QStringLiteral("Broken")};
    QString defaultPrinter_;
    QStringList opened_;
    std::unique_ptr<XCashierPrinterFactory::Scope> printers_;
    std::unique_ptr<XModalHook::Scope> hook_;
    std::unique_ptr<XCashierView> till_;
    // Questions and warnings seen, and the button text each next question is answered with.
    QStringList boxes_;
    QString answer_ = QStringLiteral("结算(回车)");

    QString PrintFile(const QString& printer) const
    {
        return prints_.filePath((printer == QStringLiteral("Broken") ? QStringLiteral("missing/folder/") : QString())
                                + printer + QStringLiteral(".pdf"));
    }
    QString Receipt() const { return PrintFile(QStringLiteral("Receipt80")); }
    QString Label() const { return PrintFile(QStringLiteral("Label80")); }
    void RemovePrints() const
    {
        QFile::remove(Receipt());
        QFile::remove(Label());
    }
    void Key(int key, const QString& text = QString()) { till_->OnKeyPress(key, text); }
    // Types text into the goods filter key by key and waits for the refresh after the pause.
    void Type(const QString& text)
    {
        for (QChar c : text) {
            int key = c == QLatin1Char('-') ? Qt::Key_Minus
                : c.isDigit()               ? Qt::Key_0 + (c.unicode() - '0')
                                            : Qt::Key_A + (c.toUpper().unicode() - 'A');
            Key(key, QString(c));
        }
        QTest::qWait(600);
    }
    qav::entity::customer::XCustomerEntity* Member() const
    {
        for (auto* customer : qav::X_APPLICATION.enterprise->GetCustomerList())
            if (customer->GetId() == world_.member)
                return customer;
        return nullptr;
    }
    QString Text(qav::ui::custom::XStringEditWidget* edit) const { return edit->GetLineEdit()->text(); }
    int Count(const QString& table, const QString& where) const
    {
        return db_.Scalar("SELECT COUNT(*) FROM " + table + " WHERE " + where).toInt();
    }
    // Types an amount key by key into the field that has the marker.
    void TypeAmount(const QString& amount)
    {
        for (QChar c : amount)
            Key(c == QLatin1Char('.') ? Qt::Key_Period : Qt::Key_0 + (c.unicode() - '0'), QString(c));
    }
    // A trigger named `name` that refuses every insert (or another event) on `table` with the text
    // "refused", in the dialect of the database under test; off drops it again.
    bool FailInserts(const QString& name, const QString& table, bool on, const QString& event = QStringLiteral("INSERT"))
    {
        if (!on)
            return db_.Exec("DROP TRIGGER " + name);
        const QString body = db_.GetIsMySql() ? QStringLiteral("FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'")
                                              : QStringLiteral("BEGIN SELECT RAISE(ABORT, 'refused'); END");
        return db_.Exec("CREATE TRIGGER " + name + " BEFORE " + event + " ON " + table + " " + body);
    }
    bool FailOrderInserts(bool on) { return FailInserts(QStringLiteral("refuse_order"), QStringLiteral("tb_jxc_order"), on); }
    void SetSetting(int type, const QString& value)
    {
        qav::service::ui::XUiConfigService::GetService().GetEntity(type)->SetValue(value);
    }
    // A fresh till shown on screen (the state of the last one is gone).
    void NewTill()
    {
        till_.reset();
        till_ = std::make_unique<XCashierView>(nullptr);
        till_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        till_->resize(1200, 800);
        till_->show();
        QVERIFY(QTest::qWaitForWindowExposed(till_.get()));
    }
    // The apples in stock as the till's goods list counts them (below 0 once sold beyond the
    // stock); NaN when the list has no apples.
    double AppleStock() const
    {
        for (const auto* material : qav::X_APPLICATION.enterprise->GetMaterialList())
            if (material->GetId() == world_.apple)
                return material->m_inTotalAmount - material->m_outTotalAmount;
        return qQNaN();
    }
    // The open sale of `amount` apples at the batch price.
    void RingUpApples(const QString& amount)
    {
        Type(QStringLiteral("A12"));
        QVERIFY(till_->GetItemEditor()->isVisible());
        for (QChar c : amount)
            Key(Qt::Key_0 + (c.unicode() - '0'), QString(c));
        Key(Qt::Key_Control);
        QVERIFY(!till_->GetItemEditor()->isVisible());
    }

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        qav::InitAppResources();
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("cashier_view"), qav::test::XCashierWorld::Classes(), &why),
                 qPrintable(why));
        auto* users = new qav::entity::basics::XUsersEntity(QStringLiteral("u1"), QStringLiteral("cashier"));
        auto* enterprise = new qav::entity::customer::XEnterpriseEntity(users->GetId(), QStringLiteral("小店"));
        XInfo info;
        QVERIFY(qav::service::customer::XEnterpriseService::GetService().Save(enterprise, false, info));
        qav::X_APPLICATION.users = users;
        qav::X_APPLICATION.enterprise = enterprise;
        qav::service::ui::XUiConfigService::GetService().InitData(enterprise->GetId(), users->GetId());
        QVERIFY2(world_.Seed(enterprise, users->GetId(), &why), qPrintable(why));
        SetSetting(263, QStringLiteral("Receipt80"));
        SetSetting(266, QStringLiteral("Label80"));
        printers_ = std::make_unique<XCashierPrinterFactory::Scope>(XCashierPrinterFactory::Source{
            [this] { return printerNames_; }, [this] { return defaultPrinter_; },
            [this](const QString& name) {
                opened_ << name;
                auto* printer = new QPrinter(QPrinter::ScreenResolution);
                printer->setOutputFormat(QPrinter::PdfFormat);
                printer->setOutputFileName(PrintFile(name));
                return printer;
            }});
        hook_ = std::make_unique<XModalHook::Scope>([this](const XModalHook::Request& request) -> QVariant {
            auto* box = qobject_cast<QMessageBox*>(request.object);
            if (!box)
                return QVariant();
            boxes_ << box->text();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == answer_ || box->buttons().size() == 1) {
                    button->click();
                    break;
                }
            return QVariant();
        });
        NewTill();
    }

    void cleanupTestCase()
    {
        till_.reset();
        hook_.reset();
        printers_.reset();
        delete qav::X_APPLICATION.enterprise;
        qav::X_APPLICATION.enterprise = nullptr;
        delete qav::X_APPLICATION.users;
        qav::X_APPLICATION.users = nullptr;
    }

    void init()
    {
        boxes_.clear();
        answer_ = QStringLiteral("结算(回车)");
        opened_.clear();
        RemovePrints();
    }

    // The retail default customer is made once: a second till finds it.
    void defaultCustomerIsMadeOnce()
    {
        QVERIFY(till_->GetDefaultCustomer());
        QCOMPARE(till_->GetDefaultCustomer()->GetName(), QStringLiteral("零售默认客户"));
        NewTill();
        QCOMPARE(Count(QStringLiteral("tb_customer"), QStringLiteral("name = '零售默认客户'")), 1);
        QCOMPARE(till_->GetMemberLabel()->text(), QStringLiteral("会员："));
    }

    // Three keys typed quickly refresh the goods list once, half a second after the last; the single
    // match opens the editor; equal lines merge; Esc on a new line keeps the order, Esc on a line
    // opened from the order removes it; an empty sale is dropped without a question.
    void typingLinesMergeAndEscape()
    {
        QCOMPARE(till_->GetGoodsView()->model()->rowCount(), 2);
        QSignalSpy refreshes(till_->GetGoodsView()->model(), &QAbstractItemModel::rowsInserted);
        Key(Qt::Key_A, QStringLiteral("A"));
        Key(Qt::Key_1, QStringLiteral("1"));
        Key(Qt::Key_2, QStringLiteral("2"));
        QCOMPARE(Text(till_->GetFilterEdit()), QStringLiteral("A12"));
        QTest::qWait(300);
        QCOMPARE(refreshes.count(), 0);
        QVERIFY(!till_->GetItemEditor()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(till_->GetItemEditor()->isVisible(), 1000);
        QCOMPARE(refreshes.count(), 1);
        QCOMPARE(till_->GetGoodsView()->model()->rowCount(), 1);
        QCOMPARE(till_->GetPendingLine()->GetMaterialId(), world_.apple);
        QCOMPARE(till_->GetPendingLine()->GetInStorageItemId(), world_.batch);
        QCOMPARE(Text(till_->GetQuantityEdit()), QStringLiteral("1"));
        QCOMPARE(Text(till_->GetPriceEdit()), QStringLiteral("2.5"));
        Key(Qt::Key_3, QStringLiteral("3"));
        QCOMPARE(Text(till_->GetQuantityEdit()), QStringLiteral("3"));
        QCOMPARE(Text(till_->GetSubtotalEdit()), QStringLiteral("7.5"));
        Key(Qt::Key_Control);
        XJxcOrderEntity* order = till_->GetCurrentOrder();
        QVERIFY(order);
        QCOMPARE(order->GetName(), QStringLiteral("零售订单"));
        QCOMPARE(order->GetItemSize(), 1);
        QCOMPARE(till_->GetKindsLabel()->text(), QStringLiteral("商品种类：1种"));
        QCOMPARE(till_->GetSettlementLabel()->text(), QStringLiteral("结算金额：7.5元"));
        QCOMPARE(till_->GetReceivedLabel()->text(), QStringLiteral("实收金额：7.5元"));
        QCOMPARE(till_->GetMemberLabel()->text(), QStringLiteral("会员：-"));
        QCOMPARE(Text(till_->GetFilterEdit()), QString());

        RingUpApples(QString());
        QCOMPARE(order->GetItemSize(), 1);
        QCOMPARE(order->GetItemList().first()->GetAmound(), 4.0);

        Type(QStringLiteral("A12"));
        Key(Qt::Key_Escape);
        QVERIFY(!till_->GetItemEditor()->isVisible());
        QCOMPARE(order->GetItemSize(), 1);
        QCOMPARE(order->GetItemList().first()->GetAmound(), 4.0);

        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab); // the order lines
        QCOMPARE(till_->GetFocusArea(), 2);
        QCOMPARE(till_->GetSelectionId(), order->GetItemList().first()->GetId());
        Key(Qt::Key_Control);
        QVERIFY(till_->GetItemEditor()->isVisible());
        Key(Qt::Key_Escape);
        QCOMPARE(order->GetItemSize(), 0);
        Key(Qt::Key_Tab);
        QCOMPARE(till_->GetFocusArea(), 0);
        Key(Qt::Key_Control);
        QVERIFY(!till_->GetCurrentOrder());
        QVERIFY(boxes_.isEmpty());

        // In the goods list the cursor wraps from the first item to the last and back.
        Key(Qt::Key_Tab);
        QCOMPARE(till_->GetSelectionId(), world_.apple);
        Key(Qt::Key_Left);
        QCOMPARE(till_->GetSelectionId(), world_.banana);
        QCOMPARE(till_->GetGoodsView()->GetAllSelectedIdList(), QList<QVariant>{world_.banana});
        Key(Qt::Key_Right);
        QCOMPARE(till_->GetSelectionId(), world_.apple);
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        QCOMPARE(till_->GetFocusArea(), 0);
    }

    // Units, Tab order, the first key replacing, fixed subtotals; a line without price or quantity
    // is refused and the editor stays open.
    void lineEditor()
    {
        Type(QStringLiteral("A12"));
        QCOMPARE(till_->GetPriceLabel()->text(), QStringLiteral("售价：2.5/个,30/箱"));
        QWidget* editor = till_->GetItemEditor();
        // A third of the till each way, or more where its fields need more.
        QCOMPARE(editor->height(), till_->height() / 3);
        QVERIFY(editor->width() >= till_->width() / 3);
        // F2 shows the goods' storage history and hides it again.
        Key(Qt::Key_F2);
        QVERIFY(till_->GetStorageLabel()->isVisible());
        QVERIFY2(till_->GetStorageLabel()->text().contains(QStringLiteral("100")), qPrintable(till_->GetStorageLabel()->text()));
        Key(Qt::Key_F2);
        QVERIFY(!till_->GetStorageLabel()->isVisible());
        Key(Qt::Key_2, QStringLiteral("2"));
        Key(Qt::Key_Down);
        QCOMPARE(till_->GetInputMarker(), till_->GetMarker(QStringLiteral("unit")));
        QCOMPARE(till_->GetPendingLine()->GetUnitId(), world_.box);
        QCOMPARE(Text(till_->GetPriceEdit()), QStringLiteral("30"));
        QCOMPARE(Text(till_->GetSubtotalEdit()), QStringLiteral("60"));
        Key(Qt::Key_Down); // wraps to the base unit
        QCOMPARE(till_->GetPendingLine()->GetUnitId(), NULL_STRING);
        QCOMPARE(Text(till_->GetPriceEdit()), QStringLiteral("2.5"));
        Key(Qt::Key_Up); // wraps to the last
        QCOMPARE(till_->GetPendingLine()->GetUnitId(), world_.box);
        Key(Qt::Key_Up);

        Key(Qt::Key_Tab);
        QCOMPARE(till_->GetInputMarker(), till_->GetMarker(QStringLiteral("price")));
        Key(Qt::Key_Tab);
        QCOMPARE(till_->GetInputMarker(), till_->GetMarker(QStringLiteral("subtotal")));
        Key(Qt::Key_Tab);
        QCOMPARE(till_->GetInputMarker(), till_->GetMarker(QStringLiteral("remark")));
        Key(Qt::Key_Tab);
        QCOMPARE(till_->GetInputMarker(), till_->GetMarker(QStringLiteral("quantity")));
        Key(Qt::Key_3, QStringLiteral("3"));
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        Key(Qt::Key_1, QStringLiteral("1"));
        Key(Qt::Key_0, QStringLiteral("0"));
        QCOMPARE(till_->GetPendingLine()->GetSubtotalMoneyInt64(), qint64(1000));
        QCOMPARE(till_->GetPendingLine()->GetMoneyInt64(), qint64(333));
        QCOMPARE(Text(till_->GetPriceEdit()), QStringLiteral("3.33"));
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        Key(Qt::Key_4, QStringLiteral("4"));
        QCOMPARE(till_->GetPendingLine()->GetMoneyInt64(), qint64(250));
        QCOMPARE(Text(till_->GetSubtotalEdit()), QStringLiteral("10"));
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        Key(Qt::Key_Delete);
        QCOMPARE(till_->GetPendingLine()->GetSubtotalMoneyInt64(), qint64(0));
        QCOMPARE(Text(till_->GetPriceEdit()), QStringLiteral("0"));
        // A typed unit price is read from its digits: 19.99 stays 1999.
        Key(Qt::Key_Up);
        Key(Qt::Key_Tab);
        for (const QString& c : {QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("."), QStringLiteral("9"),
                                 QStringLiteral("9")})
            Key(c == QLatin1String(".") ? Qt::Key_Period : Qt::Key_0 + c.toInt(), c);
        QCOMPARE(till_->GetPendingLine()->GetMoneyInt64(), qint64(1999));
        QCOMPARE(till_->GetPendingLine()->GetSubtotalMoneyInt64(), qint64(-1));
        Key(Qt::Key_Escape);

        Type(QStringLiteral("B7"));
        QCOMPARE(till_->GetPriceLabel()->text(), QStringLiteral("售价：未配置/个"));
        QCOMPARE(Text(till_->GetPriceEdit()), QStringLiteral("-0.01"));
        Key(Qt::Key_Control);
        Key(Qt::Key_F3);
        QCOMPARE(boxes_, (QStringList{"商品未配置售价，不能添加", "商品未配置售价，不能添加"}));
        QVERIFY(till_->GetItemEditor()->isVisible());
        QVERIFY(!till_->GetCurrentOrder());
        Key(Qt::Key_Escape);

        Type(QStringLiteral("A12"));
        Key(Qt::Key_0, QStringLiteral("0"));
        Key(Qt::Key_Control);
        QCOMPARE(boxes_.last(), QStringLiteral("数量为0，不能添加"));
        QVERIFY(till_->GetItemEditor()->isVisible());
        QVERIFY(!till_->GetCurrentOrder());
        Key(Qt::Key_Escape);
    }

    // Another view may reload the materials while the editor is open or goods are flagged: the
    // till finds them again by id (the old entities are gone).
    void materialsReloadedWhileEditing()
    {
        auto* enterprise = qav::X_APPLICATION.enterprise;
        const auto reload = [enterprise] {
            QList<qav::entity::material::XMaterialEntity*> copies;
            for (auto* material : enterprise->GetMaterialList()) {
                copies << material->Clone();
                copies.last()->SetPinyinNameList({material->GetName()});
            }
            enterprise->SetMaterialList(copies);
            enterprise->InitMaterialByInStock();
        };
        enterprise->GetMaterialList().at(1)->SetIsDisplayPrompt(false);
        auto* apple = enterprise->GetMaterialList().first();
        apple->SetIsDisplayPrompt(true);
        till_->UpdateDisplayReplenishInfo(); // nothing on display and nothing sold: listed
        QVERIFY(till_->GetFlaggedMaterialIds().contains(world_.apple));
        Type(QStringLiteral("A12"));
        reload();
        Key(Qt::Key_Down);
        QCOMPARE(Text(till_->GetPriceEdit()), QStringLiteral("30"));
        Key(Qt::Key_F2);
        QVERIFY(till_->GetStorageLabel()->text().contains(QStringLiteral("100")));
        Key(Qt::Key_F2);
        Key(Qt::Key_Escape);
        reload();
        Key(Qt::Key_F7);
        QVERIFY2(PdfText(Receipt()).contains(QStringLiteral("A12苹果")), qPrintable(PdfText(Receipt())));
        enterprise->GetMaterialList().first()->SetIsDisplayPrompt(false);
        till_->UpdateDisplayReplenishInfo();
    }

    // Each goods item shows its material's picture at the item size, or the no-picture image; the
    // picture is taken when the item is first painted, from the materials of that moment, so a
    // reload between the refresh and the paint (here also reordering them) shows the new ones.
    void goodsListPictures()
    {
        auto* enterprise = qav::X_APPLICATION.enterprise;
        const auto picture = [](const QColor& colour) {
            QPixmap pixmap(64, 48);
            pixmap.fill(colour);
            return pixmap;
        };
        const auto setPicture = [](qav::entity::material::XMaterialEntity* material, const QPixmap& pixmap) {
            QList<qav::entity::material::XMaterialImageEntity*> images;
            if (!pixmap.isNull()) {
                images << new qav::entity::material::XMaterialImageEntity();
                images.first()->SetPixmap(pixmap);
            }
            material->SetMaterialImageList(images);
        };
        // Replaces the materials by copies, in reverse order when asked.
        const auto reload = [enterprise](bool reverse) {
            QList<qav::entity::material::XMaterialEntity*> copies;
            for (auto* material : enterprise->GetMaterialList()) {
                auto* copy = material->Clone();
                copy->SetPinyinNameList({material->GetName()});
                reverse ? copies.prepend(copy) : copies.append(copy);
            }
            enterprise->SetMaterialList(copies);
            enterprise->InitMaterialByInStock();
        };
        const auto material = [enterprise](const QString& id) {
            for (auto* each : enterprise->GetMaterialList())
                if (each->GetId() == id)
                    return each;
            return static_cast<qav::entity::material::XMaterialEntity*>(nullptr);
        };
        auto* model = till_->GetGoodsView()->GetModel();
        const QSize size = till_->GetGoodsView()->GetImageSize();
        const auto shown = [model](const QString& id) {
            return model->data(model->GetIndex(id), Qt::DecorationRole).value<QPixmap>().toImage();
        };
        const auto scaled = [size](const QPixmap& pixmap) {
            return pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage();
        };

        setPicture(material(world_.apple), picture(Qt::red));
        till_->RefreshMaterialList();
        QCOMPARE(model->rowCount(), 2);
        // Painted on screen: the item shows the picture.
        qav::ui::custom::XImageListView* view = till_->GetGoodsView();
        QTest::qWait(100); // the list lays its items out after the refresh
        const QImage painted = view->viewport()->grab().toImage();
        painted.save(qav::test::ScreenshotPath(QStringLiteral("cashier_goods_pictures.png")));
        const QRect item = view->visualRect(model->GetIndex(world_.apple));
        QCOMPARE(painted.pixelColor(item.center().x(), item.top() + item.height() / 3), QColor(Qt::red));
        QCOMPARE(shown(world_.apple), scaled(picture(Qt::red)));
        QCOMPARE(shown(world_.banana), scaled(QPixmap(QStringLiteral(":/img/notImage.png"))));

        till_->RefreshMaterialList();
        reload(true);
        setPicture(material(world_.apple), picture(Qt::blue));
        QCOMPARE(shown(world_.apple), scaled(picture(Qt::blue)));
        QCOMPARE(model->GetData(model->GetIndex(world_.banana)).pixmap.toImage(),
                 scaled(QPixmap(QStringLiteral(":/img/notImage.png"))));

        setPicture(material(world_.apple), QPixmap());
        reload(true);
        till_->RefreshMaterialList();
        QCOMPARE(model->GetAllIdList(), (QList<QVariant>{world_.apple, world_.banana}));
    }

    // F3 without a sale stores a temporary order with that one line and prints its label; when the
    // order cannot be stored no label prints and the line stays in the editor.
    void labelOfTemporaryOrder()
    {
        Type(QStringLiteral("A12"));
        Key(Qt::Key_F3);
        QVERIFY(!till_->GetItemEditor()->isVisible());
        QVERIFY(!till_->GetCurrentOrder());
        QCOMPARE(Count(QStringLiteral("tb_jxc_order"), QStringLiteral("name = '临时订单'")), 1);
        const QString order = db_.Scalar(QStringLiteral("SELECT id FROM tb_jxc_order WHERE name = '临时订单'")).toString();
        QCOMPARE(Count(QStringLiteral("tb_jxc_order_item"), "jxc_order_id = '" + order + "'"), 1);
        QVERIFY(QFile::exists(Label()));
        QVERIFY2(PdfText(Label()).contains(QStringLiteral("2.5")), qPrintable(PdfText(Label())));

        // The label's line id typed at the till brings the line back as a new sale line.
        const QString line =
            db_.Scalar("SELECT id FROM tb_jxc_order_item WHERE jxc_order_id = '" + order + "'").toString();
        Type(line);
        QVERIFY(till_->GetItemEditor()->isVisible());
        QVERIFY(till_->GetPendingLine()->GetId() != line);
        QCOMPARE(till_->GetPendingLine()->GetMaterialId(), world_.apple);
        // Sold in a sale of its own: settling marks the stored line as sold by that order.
        Key(Qt::Key_Control);
        const QString sale = till_->GetCurrentOrder()->GetId();
        Key(Qt::Key_Control);
        QCOMPARE(boxes_, QStringList{"是否结算订单?"});
        QCOMPARE(db_.Scalar("SELECT remark FROM tb_jxc_order_item WHERE id = '" + line + "'").toString(),
                 QStringLiteral("已出售：") + sale);
        QCOMPARE(Count(QStringLiteral("tb_jxc_order"), "id = '" + sale + "' AND process_status = 3"), 1);
        boxes_.clear();

        RemovePrints();
        QVERIFY(FailOrderInserts(true));
        Type(QStringLiteral("A12"));
        Key(Qt::Key_F3);
        QVERIFY(FailOrderInserts(false));
        QVERIFY(!QFile::exists(Label()));
        QCOMPARE(boxes_.size(), 1);
        QVERIFY(till_->GetItemEditor()->isVisible());
        QVERIFY(till_->GetPendingLine());
        QCOMPARE(Count(QStringLiteral("tb_jxc_order"), QStringLiteral("name = '临时订单'")), 1);
        Key(Qt::Key_Escape);
    }

    // An 11-digit phone nobody has makes a customer named by it; a 10-digit one makes none.
    void memberByPhone()
    {
        Key(Qt::Key_F2);
        QCOMPARE(till_->GetInputMarker(), till_->GetMarker(QStringLiteral("phone")));
        for (QChar c : QStringLiteral("1390000000"))
            Key(Qt::Key_0 + (c.unicode() - '0'), QString(c));
        Key(Qt::Key_F3);
        QCOMPARE(Count(QStringLiteral("tb_customer"), QStringLiteral("name = '1390000000'")), 0);
        QVERIFY(!till_->GetMember());
        Key(Qt::Key_1, QStringLiteral("1"));
        Key(Qt::Key_F3);
        QCOMPARE(Count(QStringLiteral("tb_customer"), QStringLiteral("contacts_info = '13900000001'")), 1);
        QVERIFY(till_->GetMember());
        QCOMPARE(till_->GetMember()->GetName(), QStringLiteral("13900000001"));
        Key(Qt::Key_Delete);
        QVERIFY(!till_->GetMember());
        // A new member the database refuses is shown and not taken.
        QVERIFY(FailInserts(QStringLiteral("refuse_customer"), QStringLiteral("tb_customer"), true));
        for (QChar c : QStringLiteral("13900000002"))
            Key(Qt::Key_0 + (c.unicode() - '0'), QString(c));
        Key(Qt::Key_F3);
        QVERIFY(FailInserts(QStringLiteral("refuse_customer"), QStringLiteral("tb_customer"), false));
        QCOMPARE(boxes_.size(), 1);
        QVERIFY2(boxes_.first().contains(QStringLiteral("refused")), qPrintable(boxes_.first()));
        QVERIFY(!till_->GetMember());
        QCOMPARE(Count(QStringLiteral("tb_customer"), QStringLiteral("contacts_info = '13900000002'")), 0);
        QCOMPARE(qav::X_APPLICATION.enterprise->GetCustomerList().last()->GetName(), QStringLiteral("13900000001"));
        Key(Qt::Key_Delete);
        Key(Qt::Key_F1);
    }

    // A member's sale: discount, F8, settlement into an approved order holding what the panel and
    // the receipt show; the member's spending grows; the stored order reloads unchanged.
    void settleStoresWhatTheReceiptShows()
    {
        Key(Qt::Key_F2);
        for (QChar c : QStringLiteral("13800000000"))
            Key(Qt::Key_0 + (c.unicode() - '0'), QString(c));
        QCOMPARE(till_->GetMember()->GetId(), world_.member);
        Key(Qt::Key_F1);
        QCOMPARE(Member(), till_->GetMember());
        const qint64 before = Member()->GetOrderMoneyInt64();
        RingUpApples(QStringLiteral("5"));
        QCOMPARE(till_->GetMemberLabel()->text(), QStringLiteral("会员：*98折"));
        QCOMPARE(till_->GetReceivableLabel()->text(), QStringLiteral("应收金额：12.25元"));
        QCOMPARE(till_->GetReceivedLabel()->text(), QStringLiteral("实收金额：12.2元"));
        Key(Qt::Key_F8);
        QCOMPARE(till_->GetReceivedLabel()->text(), QStringLiteral("实收金额：12元"));
        const QString remark = QStringLiteral("[会员：*98折12.25]\n[抹零0.25元]");
        QCOMPARE(till_->GetRemarkLabel()->text(), QStringLiteral("备注：") + remark);
        const QString id = till_->GetCurrentOrder()->GetId();

        answer_ = QStringLiteral("取消(Esc)");
        Key(Qt::Key_Control);
        QCOMPARE(boxes_, QStringList{"是否结算订单?"});
        QCOMPARE(till_->GetCurrentOrder()->GetId(), id);
        QVERIFY(!QFile::exists(Receipt()));
        answer_ = QStringLiteral("结算(回车)");
        Key(Qt::Key_Control);
        QVERIFY(!till_->GetCurrentOrder());
        QVERIFY(!till_->GetMember());
        QCOMPARE(Text(till_->GetPhoneEdit()), QString());
        QCOMPARE(till_->GetKindsLabel()->text(), QStringLiteral("商品种类："));

        const QString where = "id = '" + id + "'";
        QCOMPARE(Count(QStringLiteral("tb_jxc_order"), where + " AND process_status = 3"), 1);
        QCOMPARE(db_.Scalar("SELECT advance_money_int64 FROM tb_jxc_order WHERE " + where).toLongLong(), qint64(1200));
        QCOMPARE(db_.Scalar("SELECT customer_id FROM tb_jxc_order WHERE " + where).toString(), world_.member);
        QCOMPARE(db_.Scalar("SELECT remark FROM tb_jxc_order WHERE " + where).toString(), remark);
        QCOMPARE(db_.Scalar("SELECT money_int64 FROM tb_jxc_order_item WHERE jxc_order_id = '" + id + "'").toLongLong(),
                 qint64(250));
        QCOMPARE(db_.Scalar("SELECT amound FROM tb_jxc_order_item WHERE jxc_order_id = '" + id + "'").toDouble(), 5.0);
        QCOMPARE(Member()->GetOrderMoneyInt64(), before + 1250);

        const QString receipt = PdfText(Receipt());
        QVERIFY2(receipt.contains(QStringLiteral("A12苹果")), qPrintable(receipt));
        QVERIFY2(receipt.contains(QStringLiteral("12")), qPrintable(receipt));

        std::unique_ptr<XJxcOrderEntity> stored(qav::service::jxc::XJxcOrderService::GetService().Get(id));
        QVERIFY(stored);
        qav::service::jxc::XJxcOrderService::GetService().QueryParam(
            {stored.get()}, XBeanTool::InitLoadMap({QStringLiteral("joi")}));
        QCOMPARE(stored->GetAdvanceMoneyInt64(), qint64(1200));
        QCOMPARE(stored->GetRemark(), remark);
        QCOMPARE(stored->GetProcessStatus(), 3);
        QCOMPARE(stored->GetItemSize(), 1);
        QCOMPARE(stored->GetMoneyInt64(false), qint64(1250));
    }

    // A settlement whose order cannot be stored shows the error, prints nothing and keeps the sale open.
    void failedSettlementKeepsTheSale()
    {
        RingUpApples(QStringLiteral("2"));
        const QString id = till_->GetCurrentOrder()->GetId();
        const int listed = qav::X_APPLICATION.enterprise->GetJxcOrderList().size();
        QVERIFY(FailOrderInserts(true));
        Key(Qt::Key_Control);
        QVERIFY(FailOrderInserts(false));
        QCOMPARE(boxes_.size(), 2);
        QVERIFY2(boxes_.last().contains(QStringLiteral("refused")), qPrintable(boxes_.last()));
        QVERIFY(till_->GetCurrentOrder());
        QCOMPARE(till_->GetCurrentOrder()->GetId(), id);
        QCOMPARE(till_->GetCurrentOrder()->GetProcessStatus(), 0);
        QCOMPARE(qav::X_APPLICATION.enterprise->GetJxcOrderList().size(), listed);
        QVERIFY(!QFile::exists(Receipt()));
        QCOMPARE(Count(QStringLiteral("tb_jxc_order"), "id = '" + id + "'"), 0);
        // Settled once the database takes it.
        boxes_.clear();
        Key(Qt::Key_Control);
        QCOMPARE(boxes_, QStringList{"是否结算订单?"});
        QCOMPARE(Count(QStringLiteral("tb_jxc_order"), "id = '" + id + "' AND process_status = 3"), 1);
        QVERIFY(QFile::exists(Receipt()));
    }

    // The cash handed over, typed after F4: none means the amount received, more gives the change,
    // a character that makes no amount is refused as typed, and less refuses the settlement. The
    // order stores the amount received whatever was handed over.
    void tenderedAndChange_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("change");
        QTest::newRow("empty") << QString() << QStringLiteral("5") << QStringLiteral("0");
        QTest::newRow("equal") << QStringLiteral("5") << QStringLiteral("5") << QStringLiteral("0");
        QTest::newRow("above") << QStringLiteral("20") << QStringLiteral("20") << QStringLiteral("15");
        QTest::newRow("above, a second point refused") << QStringLiteral("5.5.") << QStringLiteral("5.5")
                                                       << QStringLiteral("0.5");
        QTest::newRow("below") << QStringLiteral("4.99") << QStringLiteral("4.99") << QString();
    }
    void tenderedAndChange()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, change);
        RingUpApples(QStringLiteral("2"));
        QCOMPARE(till_->GetReceivedLabel()->text(), QStringLiteral("实收金额：5元"));
        const QString id = till_->GetCurrentOrder()->GetId();
        Key(Qt::Key_F4);
        QCOMPARE(till_->GetInputMarker(), till_->GetMarker(QStringLiteral("tendered")));
        TypeAmount(keys);
        QCOMPARE(Text(till_->GetTenderedEdit()), keys.isEmpty() ? QString() : shown);
        Key(Qt::Key_Control);
        const QString where = "id = '" + id + "'";
        const bool refused = change.isEmpty();
        if (refused) {
            // Refused before the question: nothing stored, the sale open, the cashier back in the field.
            QCOMPARE(boxes_, QStringList{QStringLiteral("收款4.99元少于实收金额5元，订单没有结算")});
            QCOMPARE(till_->GetSettledLabel()->text(), QString());
            QVERIFY(till_->GetCurrentOrder());
            QCOMPARE(till_->GetCurrentOrder()->GetId(), id);
            QCOMPARE(till_->GetCurrentOrder()->GetProcessStatus(), 0);
            QCOMPARE(Count(QStringLiteral("tb_jxc_order"), where), 0);
            QCOMPARE(till_->GetInputMarker(), till_->GetMarker(QStringLiteral("tendered")));
            QVERIFY(!QFile::exists(Receipt()));
            // The line is still open to change (3 apples make 7.5, back to 2), and more cash then
            // settles the sale. Every sale of this table sells 2 apples: orders made within one
            // second load in no fixed order, and the stock history checked later must not depend on it.
            Key(Qt::Key_Tab);
            Key(Qt::Key_Tab);
            Key(Qt::Key_Control);
            QVERIFY(till_->GetItemEditor()->isVisible());
            QCOMPARE(till_->GetPendingLine(), till_->GetCurrentOrder()->GetItemList().first());
            Key(Qt::Key_3, QStringLiteral("3"));
            QCOMPARE(Text(till_->GetSubtotalEdit()), QStringLiteral("7.5"));
            Key(Qt::Key_Backspace);
            Key(Qt::Key_2, QStringLiteral("2"));
            Key(Qt::Key_Control);
            QVERIFY(!till_->GetItemEditor()->isVisible());
            QCOMPARE(till_->GetCurrentOrder()->GetItemSize(), 1);
            QCOMPARE(till_->GetCurrentOrder()->GetItemList().first()->GetAmound(), 2.0);
            Key(Qt::Key_Tab);
            QCOMPARE(till_->GetFocusArea(), 0);
            boxes_.clear();
            Key(Qt::Key_F4);
            TypeAmount(QStringLiteral("6")); // replaces what was typed before
            QCOMPARE(Text(till_->GetTenderedEdit()), QStringLiteral("6"));
            Key(Qt::Key_Control);
            shown = QStringLiteral("6");
            change = QStringLiteral("1");
        }
        QCOMPARE(boxes_, QStringList{"是否结算订单?"});
        QVERIFY(!till_->GetCurrentOrder());
        const QString number = db_.Scalar("SELECT number FROM tb_jxc_order WHERE " + where).toString();
        QCOMPARE(till_->GetSettledLabel()->text(),
                 QStringLiteral("已结算\n订单：") + number + QStringLiteral("\n合计：5元\n实收：5元\n收款：") + shown
                     + QStringLiteral("元\n找零：") + change + QStringLiteral("元"));
        QCOMPARE(db_.Scalar("SELECT advance_money_int64 FROM tb_jxc_order WHERE " + where + " AND process_status = 3")
                     .toLongLong(),
                 qint64(500));
        // The next sale starts without cash, typing into the goods filter.
        QCOMPARE(Text(till_->GetTenderedEdit()), QString());
        QCOMPARE(till_->GetInputMarker(), till_->GetMarker(QStringLiteral("filter")));
    }

    // A settled order brought back by its id: F9 marks an exchange, F10 then clears it, F10 marks a
    // return, and Ctrl in the lines saves the marks; marks the database refuses are shown.
    void returnsAndExchangesOfASettledOrder()
    {
        const QString id = db_.Scalar(QStringLiteral("SELECT id FROM tb_jxc_order WHERE process_status = 3 "
                                                     "ORDER BY advance_money_int64 DESC")).toString();
        Type(id);
        QVERIFY(till_->GetCurrentOrder());
        QCOMPARE(till_->GetCurrentOrder()->GetId(), id);
        QCOMPARE(till_->GetReceivedLabel()->text(), QStringLiteral("实收金额：12元"));
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        XJxcOrderItemEntity* line = till_->GetCurrentOrder()->GetItemList().first();
        Key(Qt::Key_F9);
        QCOMPARE(line->GetReturnsExchanges(), 1);
        Key(Qt::Key_F10);
        QCOMPARE(line->GetReturnsExchanges(), 0);
        Key(Qt::Key_F10);
        QCOMPARE(line->GetReturnsExchanges(), 2);
        QCOMPARE(till_->GetSettlementLabel()->text(), QStringLiteral("结算金额：0元"));
        answer_ = QStringLiteral("保存(回车)");
        Key(Qt::Key_Control);
        QCOMPARE(boxes_, QStringList{"是否保存订单退换货状态?"});
        QVERIFY(!till_->GetCurrentOrder());
        QCOMPARE(Count(QStringLiteral("tb_jxc_order_item"), "jxc_order_id = '" + id + "' AND returns_exchanges = 2"), 1);
        Key(Qt::Key_Tab);
        QCOMPARE(till_->GetFocusArea(), 0);

        // Marks the database refuses to store are shown; the stored line keeps its mark.
        boxes_.clear();
        Type(id);
        QVERIFY(till_->GetCurrentOrder());
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        Key(Qt::Key_F9);
        QCOMPARE(till_->GetCurrentOrder()->GetItemList().first()->GetReturnsExchanges(), 0);
        QVERIFY(FailInserts(QStringLiteral("refuse_mark"), QStringLiteral("tb_jxc_order_item"), true, QStringLiteral("UPDATE")));
        Key(Qt::Key_Control);
        QVERIFY(FailInserts(QStringLiteral("refuse_mark"), QStringLiteral("tb_jxc_order_item"), false));
        QCOMPARE(boxes_.size(), 2);
        QCOMPARE(boxes_.first(), QStringLiteral("是否保存订单退换货状态?"));
        QVERIFY2(boxes_.last().contains(QStringLiteral("refused")), qPrintable(boxes_.last()));
        QCOMPARE(Count(QStringLiteral("tb_jxc_order_item"), "jxc_order_id = '" + id + "' AND returns_exchanges = 2"), 1);
        Key(Qt::Key_Tab);
    }

    // Each show reloads the enterprise's orders: an order taken from the list is found again by its
    // id, and let go once it is no longer stored; F11 lets go of it too.
    void showReloadsTheTakenOrder()
    {
        const QString id = db_.Scalar(QStringLiteral("SELECT id FROM tb_jxc_order WHERE process_status = 3 "
                                                     "ORDER BY advance_money_int64 DESC")).toString();
        Type(id);
        XJxcOrderEntity* taken = till_->GetCurrentOrder();
        QVERIFY(taken);
        till_->hide();
        till_->show();
        QVERIFY(till_->GetCurrentOrder());
        QCOMPARE(till_->GetCurrentOrder()->GetId(), id);
        QVERIFY(qav::X_APPLICATION.enterprise->GetJxcOrderList().contains(till_->GetCurrentOrder()));
        QCOMPARE(till_->GetReceivedLabel()->text(), QStringLiteral("实收金额：12元"));
        Key(Qt::Key_F11);
        QVERIFY(!till_->GetCurrentOrder());
        QCOMPARE(till_->GetKindsLabel()->text(), QStringLiteral("商品种类："));

        Key(Qt::Key_Delete);
        Type(id);
        QVERIFY(till_->GetCurrentOrder());
        QVERIFY(db_.Exec("UPDATE tb_jxc_order SET enterprise_id = 'elsewhere' WHERE id = '" + id + "'"));
        till_->hide();
        till_->show();
        QVERIFY(!till_->GetCurrentOrder());
        QVERIFY(db_.Exec("UPDATE tb_jxc_order SET enterprise_id = '" + qav::X_APPLICATION.enterprise->GetId()
                         + "' WHERE id = '" + id + "'"));
        Key(Qt::Key_Delete); // clears the filter
    }

    // Display 5 and sold 5 or 4.95 is listed, 4 is not, and a material without the prompt never is;
    // F7 prints the list, again the same with unchanged figures, and nothing once restocked.
    void displayShelfCheck_data()
    {
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<double>("sold");
        QTest::addColumn<bool>("listed");
        QTest::newRow("sold 5") << true << 5.0 << true;
        QTest::newRow("sold 4.95") << true << 4.95 << true;
        QTest::newRow("sold 6") << true << 6.0 << true;
        QTest::newRow("sold 4") << true << 4.0 << false;
        QTest::newRow("prompt off") << false << 5.0 << false;
    }
    void displayShelfCheck()
    {
        QFETCH(bool, prompt);
        QFETCH(double, sold);
        QFETCH(bool, listed);
        auto* apple = qav::X_APPLICATION.enterprise->GetMaterialList().first();
        qav::X_APPLICATION.enterprise->GetMaterialList().at(1)->SetIsDisplayPrompt(false);
        apple->SetIsDisplayPrompt(prompt);
        apple->m_locationAmount = 5;
        apple->m_orderAmount = sold;
        till_->UpdateDisplayReplenishInfo();
        QCOMPARE(till_->GetReplenishLabel()->text(), listed ? QStringLiteral("展示区补货信息：[A12苹果]") : QString());
        QCOMPARE(till_->GetFlaggedMaterialIds().contains(world_.apple), listed);
        Key(Qt::Key_F7);
        QCOMPARE(QFile::exists(Receipt()), listed);
        if (listed) {
            const QString first = PdfTextWithoutTime(Receipt());
            QVERIFY2(first.contains(QStringLiteral("A12苹果")), qPrintable(first));
            RemovePrints();
            Key(Qt::Key_F7);
            QCOMPARE(PdfTextWithoutTime(Receipt()), first);
            QCOMPARE(till_->GetReplenishLabel()->text(), QStringLiteral("展示区补货信息：[A12苹果]"));
            // Restocked: the next check lists nothing and F7 prints nothing.
            RemovePrints();
            apple->m_locationAmount = 10;
            till_->UpdateDisplayReplenishInfo();
            Key(Qt::Key_F7);
            QVERIFY(!QFile::exists(Receipt()));
        }
        apple->SetIsDisplayPrompt(false);
    }

    // A 58 × 40 mm label template prints on a page of that size; a printer that does not open
    // warns and the sale is still settled.
    void templatePageSizeAndPrinterFailure()
    {
        auto* label = new qav::entity::print::XPrintTemplateEntity(qav::X_APPLICATION.enterprise->GetId(),
                                                                   QStringLiteral("小标签"));
        label->SetType(13);
        label->SetPaperWidth(58);
        label->SetPaperHeight(40);
        QList<qav::entity::print::XPrintTemplateEntity*> templates =
            qav::X_APPLICATION.enterprise->GetPrintTemplateList();
        templates.append(label);
        qav::X_APPLICATION.enterprise->SetPrintTemplateList(templates);
        SetSetting(265, label->GetId());
        till_->hide();
        till_->show(); // each show loads the templates again
        RingUpApples(QString());
        Type(QStringLiteral("A12"));
        Key(Qt::Key_F3); // joins the open sale and prints its label
        SetSetting(265, QString());
        const QString info = RunTool(QStringLiteral("pdfinfo"), {Label()});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+164(\\.\\d+)? x 113(\\.\\d+)? pts"))),
                 qPrintable(info));
        QCOMPARE(till_->GetCurrentOrder()->GetItemList().first()->GetAmound(), 2.0);

        // A chosen printer that does not open: the box names it and the sale is settled all the same.
        SetSetting(263, QStringLiteral("Broken"));
        const QString id = till_->GetCurrentOrder()->GetId();
        Key(Qt::Key_Control);
        SetSetting(263, QStringLiteral("Receipt80"));
        QCOMPARE(boxes_.size(), 2);
        QCOMPARE(boxes_.last(), QStringLiteral("打印失败，请检查打印机：Broken"));
        QVERIFY(!till_->GetCurrentOrder());
        QCOMPARE(Count(QStringLiteral("tb_jxc_order"), "id = '" + id + "' AND process_status = 3"), 1);

        // No label printer (none chosen, no system default): F3 stores no temporary order, opens no
        // printer, and leaves the line in the editor, the till saying why; a label that prints
        // again clears the notice.
        SetSetting(266, QString());
        const int temporary = Count(QStringLiteral("tb_jxc_order"), QStringLiteral("name = '临时订单'"));
        const int orders = Count(QStringLiteral("tb_jxc_order"), QStringLiteral("1 = 1"));
        RemovePrints();
        opened_.clear();
        Type(QStringLiteral("A12"));
        Key(Qt::Key_F3);
        SetSetting(266, QStringLiteral("Label80"));
        QVERIFY(till_->GetItemEditor()->isVisible());
        QVERIFY(!till_->GetCurrentOrder());
        QCOMPARE(Count(QStringLiteral("tb_jxc_order"), QStringLiteral("name = '临时订单'")), temporary);
        QCOMPARE(Count(QStringLiteral("tb_jxc_order"), QStringLiteral("1 = 1")), orders);
        QCOMPARE(opened_, QStringList());
        QVERIFY(!QFile::exists(Label()));
        QCOMPARE(till_->GetPrinterLabel()->text(),
                 QStringLiteral("未设置标签打印设备，标签没有打印：请在 选项 → 视图 → 收银视图 中选择标签打印设备"));
        QCOMPARE(boxes_.size(), 2);
        Key(Qt::Key_F3);
        QVERIFY(QFile::exists(Label()));
        QCOMPARE(opened_, QStringList{"Label80"});
        QCOMPARE(till_->GetPrinterLabel()->text(), QString());
        QCOMPARE(Count(QStringLiteral("tb_jxc_order"), QStringLiteral("name = '临时订单'")), temporary + 1);
    }

    // The editor open on a line of an open order taken from the order list (a stored open order,
    // found by its id; a temporary order's id brings back its labelled line instead): a show
    // reloads that list, the line goes with its order, and the order is found again by id.
    void showWithLineOfListedOrderOpen()
    {
        auto* enterprise = qav::X_APPLICATION.enterprise;
        XJxcOrderEntity stored(enterprise->GetId(), world_.member, qav::X_APPLICATION.users->GetId(),
                               QStringLiteral("预留订单"), QString());
        auto* line = new XJxcOrderItemEntity(enterprise->GetId(), stored.GetId(), world_.apple);
        line->SetInStorageItemId(world_.batch);
        line->SetMoneyInt64(250);
        stored.AppendItem(line);
        XInfo info;
        QVERIFY2(stored.Save(info), qPrintable(info.GetInfo()));
        till_->hide();
        till_->show();
        Type(stored.GetId());
        QVERIFY(till_->GetCurrentOrder());
        QCOMPARE(till_->GetCurrentOrder()->GetId(), stored.GetId());
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab); // the order lines
        Key(Qt::Key_Control);
        QVERIFY(till_->GetItemEditor()->isVisible());
        QCOMPARE(till_->GetPendingLine()->GetId(), line->GetId());

        till_->hide();
        till_->show();
        QVERIFY(!till_->GetPendingLine());
        QVERIFY(!till_->GetItemEditor()->isVisible());
        QVERIFY(till_->GetCurrentOrder());
        QCOMPARE(till_->GetCurrentOrder()->GetId(), stored.GetId());
        QVERIFY(enterprise->GetJxcOrderList().contains(till_->GetCurrentOrder()));
        QCOMPARE(till_->GetCurrentOrder()->GetItemSize(), 1);
        Key(Qt::Key_F11);
        Key(Qt::Key_Tab); // back to the goods filter
        QCOMPARE(till_->GetFocusArea(), 0);
        QVERIFY(!till_->GetCurrentOrder());
    }

    // The stock figures, the spending and the order list of a show equal those worked out from one
    // load of every stock key, over a batch booked directly and one through a cost application, a
    // display place, an issue, a sale and a return. A show whose order load fails keeps the orders
    // it had, whole.
    void showFiguresEqualOneWholeLoad()
    {
        auto* enterprise = qav::X_APPLICATION.enterprise;
        const QString e = enterprise->GetId();
        const QString users = qav::X_APPLICATION.users->GetId();
        auto* cherry = new qav::entity::material::XMaterialEntity(e, world_.type);
        cherry->SetName(QStringLiteral("C3樱桃"));
        cherry->SetPinyinNameList({cherry->GetName()});
        enterprise->AppendMaterial(cherry);
        qav::entity::jxc::XApplyCostEntity application(e, users);
        qav::entity::jxc::XApplyCostItemEntity costLine(e, application.GetId());
        costLine.SetMaterialId(cherry->GetId());
        qav::entity::jxc::XInStorageEntity in(e, users);
        in.SetProcessStatus(3);
        in.SetSubmitTime(QDateTime::currentDateTime().addDays(-3));
        qav::entity::jxc::XInStorageItemEntity viaCost(in.GetId());
        viaCost.SetType(0);
        viaCost.SetApplyCostItemId(costLine.GetId());
        viaCost.SetAmound(40);
        viaCost.SetSuggestedRetailPriceInt64(500);
        qav::entity::jxc::XInStorageEntity later(e, users);
        later.SetProcessStatus(3);
        later.SetSubmitTime(QDateTime::currentDateTime().addDays(-2));
        qav::entity::jxc::XInStorageItemEntity own(later.GetId());
        own.SetType(2);
        own.SetMaterialId(cherry->GetId());
        own.SetAmound(60);
        own.SetSuggestedRetailPriceInt64(600);
        qav::entity::jxc::XWarehouseLocationEntity shelf(own.GetId(), QString());
        shelf.SetIsDisplay(true);
        shelf.SetAmound(7);
        qav::entity::jxc::XOutStorageEntity out(e, users);
        out.SetProcessStatus(3);
        out.SetSubmitTime(QDateTime::currentDateTime().addDays(-1));
        qav::entity::jxc::XOutStorageItemEntity issue(out.GetId(), own.GetId(), 5);
        XJxcOrderEntity sale(e, world_.member, users, QStringLiteral("零售订单"), QString());
        sale.SetProcessStatus(3);
        sale.SetSubmitTime(QDateTime::currentDateTime().addDays(-1));
        auto* sold = new XJxcOrderItemEntity(e, sale.GetId(), cherry->GetId());
        sold->SetInStorageItemId(viaCost.GetId());
        sold->SetAmound(3);
        sold->SetMoneyInt64(500);
        sale.AppendItem(sold);
        qav::entity::jxc::XReturnsExchangesEntity back(e, users, QString());
        back.SetType(0);
        back.SetSubmitTime(QDateTime::currentDateTime().addDays(-1));
        qav::entity::jxc::XReturnsExchangesItemEntity backLine(back.GetId(), own.GetId());
        backLine.SetAmound(2);
        for (qav::core::XBaseEntity* record : std::initializer_list<qav::core::XBaseEntity*>{
                 cherry, &application, &costLine, &in, &viaCost, &later, &own, &shelf, &out, &issue, &sale, &back,
                 &backLine}) {
            XInfo info;
            QVERIFY2(record->Save(info), qPrintable(record->metaObject()->className() + QStringLiteral(": ")
                                                    + info.GetInfo()));
        }

        const auto figures = [enterprise] {
            QStringList rows;
            for (const auto* material : enterprise->GetMaterialList())
                rows << QStringList{material->GetName(), material->m_stockRecord,
                                    QString::number(material->m_locationAmount), QString::number(material->m_orderAmount),
                                    QString::number(material->m_inTotalAmount),
                                    QString::number(material->m_outTotalAmount),
                                    QString::number(material->m_lastPriceInt64),
                                    material->m_lastInStorageItem ? material->m_lastInStorageItem->GetId() : QString()}
                            .join(QLatin1Char(';'));
            for (const auto* customer : enterprise->GetCustomerList())
                rows << customer->GetName() + QLatin1Char(';') + QString::number(customer->GetOrderMoneyInt64());
            QStringList orders;
            for (const auto* order : enterprise->GetJxcOrderList())
                orders << order->GetId() + QLatin1Char(';') + QString::number(order->GetItemSize());
            orders.sort();
            return rows + orders;
        };
        // Relations over two documents or more are read in parts on threads of their own.
        const int partSize = qav::core::XRelationLoader::GetReadPartSize();
        qav::core::XRelationLoader::SetReadPartSize(1);
        struct Restore
        {
            int size;
            ~Restore() { qav::core::XRelationLoader::SetReadPartSize(size); }
        } restore{partSize};
        {
            qav::test::XStatementCounter statements;
            till_->hide();
            till_->show();
            // The receipts' batches: a statement per part, unless the machine has a single core.
            const int batchReads = statements.GetStatements().filter(QStringLiteral("FROM tb_in_storage_item ")).size();
            if (std::thread::hardware_concurrency() > 1)
                QVERIFY2(batchReads > 1, qPrintable(QString::number(batchReads)));
        }
        QCOMPARE(cherry->m_locationAmount, 7.0);
        QCOMPARE(cherry->m_orderAmount, 3.0);
        QCOMPARE(cherry->m_inTotalAmount, 100.0);
        QCOMPARE(cherry->m_outTotalAmount, 10.0);
        QCOMPARE(cherry->m_lastPriceInt64, qint64(600));
        QCOMPARE(cherry->m_lastInStorageItem->GetId(), own.GetId());
        QCOMPARE(cherry->m_stockRecord.count(QLatin1Char('|')), 6); // two batches, the issue, the sale, the return
        const QStringList shown = figures();

        const QList<XJxcOrderEntity*> orders = enterprise->GetJxcOrderList();
        QVERIFY(orders.size() > 1);
        QVERIFY(db_.Exec(QStringLiteral("ALTER TABLE tb_jxc_order RENAME TO tb_jxc_order_away")));
        till_->hide();
        till_->show();
        QVERIFY(db_.Exec(QStringLiteral("ALTER TABLE tb_jxc_order_away RENAME TO tb_jxc_order")));
        QCOMPARE(enterprise->GetJxcOrderList(), orders);
        QCOMPARE(figures(), shown);

        qav::service::customer::XEnterpriseService::GetService().QueryParam(
            {enterprise}, XBeanTool::InitLoadMap({QStringLiteral("is"), QStringLiteral("isi"), QStringLiteral("rei"),
                                                  QStringLiteral("isiwl"), QStringLiteral("aci"), QStringLiteral("os"),
                                                  QStringLiteral("osi"), QStringLiteral("jxcO"), QStringLiteral("joi"),
                                                  QStringLiteral("jxcRe")}));
        enterprise->InitMaterialByInStock();
        enterprise->InitCustomerConsumptionAmount();
        QCOMPARE(figures(), shown);
    }

    // A line beyond the goods' stock is asked about first, naming the stock and counting what the
    // sale holds already: "取消" keeps the line in the editor, "继续" sells it all the same. Every
    // settled sale takes the next order number and says on screen what it took, printer or not.
    void saleBeyondStockIsAskedNumberedAndSaid()
    {
        NewTill();
        const double stock = AppleStock();
        QVERIFY(stock > 0 && stock < 999);
        const QString stockText = XFormatTool::FormatDouble(stock, 2);
        Type(QStringLiteral("A12"));
        for (int i = 0; i < 3; ++i)
            Key(Qt::Key_9, QStringLiteral("9"));
        answer_ = QStringLiteral("取消(Esc)");
        Key(Qt::Key_Control);
        QCOMPARE(boxes_, QStringList{QStringLiteral("商品[A12苹果]库存") + stockText
                                     + QStringLiteral("个，本单数量999个，超出库存，是否继续?")});
        QVERIFY(till_->GetItemEditor()->isVisible());
        QVERIFY(!till_->GetCurrentOrder());
        answer_ = QStringLiteral("继续(回车)");
        Key(Qt::Key_Control);
        QVERIFY(!till_->GetItemEditor()->isVisible());
        QVERIFY(till_->GetCurrentOrder());
        QCOMPARE(till_->GetCurrentOrder()->GetItemList().first()->GetAmound(), 999.0);
        // The same goods again: the sale's 999 count with the new line.
        boxes_.clear();
        answer_ = QStringLiteral("取消(Esc)");
        Type(QStringLiteral("A12"));
        Key(Qt::Key_Control);
        QCOMPARE(boxes_.size(), 1);
        QVERIFY2(boxes_.first().contains(QStringLiteral("本单数量1000个")), qPrintable(boxes_.first()));
        Key(Qt::Key_Escape);
        QCOMPARE(till_->GetCurrentOrder()->GetItemSize(), 1);

        const QString number = SettleAndNumber();
        const QString prefix = QStringLiteral("DD") + QDate::currentDate().toString(QStringLiteral("yyyyMM"));
        QVERIFY2(number.startsWith(prefix) && number.size() > prefix.size(), qPrintable(number));
        QVERIFY(till_->grab().save(qav::test::ScreenshotPath(db_.GetIsMySql() ? "cashier_settled_mysql.png"
                                                                               : "cashier_settled.png")));
        // The next sale starts with the last one's line gone from the screen, and takes the next number.
        answer_ = QStringLiteral("继续(回车)");
        RingUpApples(QStringLiteral("1"));
        QCOMPARE(till_->GetSettledLabel()->text(), QString());
        const QString next = SettleAndNumber();
        QCOMPARE(next, prefix + QString::number(number.mid(prefix.size()).toInt() + 1));
    }

    // Every line of a sale names a batch that holds it, the latest first: one receipt of two
    // batches A and B of 10, an issue of 10 from A, then sales of 2, 1, 1 and 1 all draw on B.
    // A later receipt C of 4 is the latest batch: a line of 8 that no batch holds is split over C
    // and B; a line of 3 beyond all stock takes what B has left and books the rest on C, which
    // the command dock names. Each sale is checked on every batch's figures in the issue picker,
    // as the picker then offers what is really left.
    void salesDrawOnBatchesWithStock()
    {
        auto* enterprise = qav::X_APPLICATION.enterprise;
        const QString e = enterprise->GetId();
        auto* orange = new qav::entity::material::XMaterialEntity(e, world_.type);
        orange->SetName(QStringLiteral("D5橙子"));
        orange->SetCode(QStringLiteral("D5"));
        orange->SetPinyinNameList({orange->GetName()});
        enterprise->AppendMaterial(orange);
        XInfo info;
        QVERIFY2(orange->Save(info), qPrintable(info.GetInfo()));
        const auto receive = [&](const QDateTime& at, const QList<double>& amounts, QStringList& batches) {
            qav::entity::jxc::XInStorageEntity receipt(e, qav::X_APPLICATION.users->GetId());
            receipt.SetProcessStatus(3);
            receipt.SetSubmitTime(at);
            QVERIFY2(receipt.Save(info), qPrintable(info.GetInfo()));
            for (double amount : amounts) {
                qav::entity::jxc::XInStorageItemEntity batch(receipt.GetId());
                batch.SetType(2);
                batch.SetMaterialId(orange->GetId());
                batch.SetAmound(amount);
                batch.SetSuggestedRetailPriceInt64(300);
                QVERIFY2(batch.Save(info), qPrintable(info.GetInfo()));
                batches << batch.GetId();
            }
        };
        QStringList batches; // A, B, then C
        receive(QDateTime::currentDateTime().addDays(-3), {10, 10}, batches);
        // A is the batch the till's figures take as the latest of the two (the price's batch).
        NewTill();
        QVERIFY(orange->m_lastInStorageItem && batches.contains(orange->m_lastInStorageItem->GetId()));
        if (batches.first() != orange->m_lastInStorageItem->GetId())
            batches.swapItemsAt(0, 1);
        qav::entity::jxc::XOutStorageEntity issue(e, qav::X_APPLICATION.users->GetId());
        issue.SetProcessStatus(3);
        issue.SetSubmitTime(QDateTime::currentDateTime().addDays(-2));
        QVERIFY2(issue.Save(info), qPrintable(info.GetInfo()));
        qav::entity::jxc::XOutStorageItemEntity issued(issue.GetId(), batches.at(0), 10);
        QVERIFY2(issued.Save(info), qPrintable(info.GetInfo()));

        QStringList said;
        const auto saying = connect(&qav::X_APPLICATION, &qav::XApplication::SendCommandMsg, this,
                                    [&said](XInfo& message) { said << message.GetInfo(); });
        // Each batch as the issue picker shows it, exhausted ones too: gone out / remaining.
        const auto figures = [&](bool showAll) {
            qav::ui::dialog::XSelectInStorageItemDialog picker(e, {2}, false, showAll, nullptr);
            QStringList shown;
            XModalHook::Scope scope([&](const XModalHook::Request& request) {
                if (request.object == &picker) {
                    auto* grid = picker.GetTable()->GetTableWidget();
                    for (const QString& batch : batches)
                        if (qav::test::TableRowIds(grid).contains(batch))
                            shown << qav::test::TableText(grid, batch, 5) + QStringLiteral("/")
                                    + qav::test::TableText(grid, batch, 6);
                        else
                            shown << QStringLiteral("-");
                }
                return QVariant(0);
            });
            XModalHook::Exec(&picker);
            return shown;
        };
        // A sale of one line of `amount` oranges, typed at the till and settled.
        const auto sell = [&](const QString& amount) {
            Type(QStringLiteral("D5"));
            QVERIFY2(till_->GetItemEditor()->isVisible(),
                     qPrintable(till_->GetFilterEdit()->GetLineEdit()->text() + QStringLiteral(" listed ")
                                + QString::number(till_->GetGoodsView()->model()->rowCount())));
            answer_ = QStringLiteral("继续(回车)");
            TypeAmount(amount);
            Key(Qt::Key_Control);
            QVERIFY(!till_->GetItemEditor()->isVisible());
            const QString number = SettleAndNumber();
            QVERIFY2(number.startsWith(QStringLiteral("DD")), qPrintable(number));
        };
        NewTill();
        const QStringList afterSmallSales[] = {
            {QStringLiteral("10(个)/0(个)"), QStringLiteral("2(个)/8(个)")},
            {QStringLiteral("10(个)/0(个)"), QStringLiteral("3(个)/7(个)")},
            {QStringLiteral("10(个)/0(个)"), QStringLiteral("4(个)/6(个)")},
            {QStringLiteral("10(个)/0(个)"), QStringLiteral("5(个)/5(个)")}};
        const QString amounts[] = {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")};
        for (int i = 0; i < 4; ++i) {
            sell(amounts[i]);
            QCOMPARE(figures(true), afterSmallSales[i]);
        }
        QCOMPARE(said, QStringList());
        QCOMPARE(figures(false), (QStringList{QStringLiteral("-"), QStringLiteral("5(个)/5(个)")}));

        receive(QDateTime::currentDateTime().addDays(-1), {4}, batches);
        NewTill();
        sell(QStringLiteral("8"));
        QCOMPARE(figures(true), (QStringList{QStringLiteral("10(个)/0(个)"), QStringLiteral("9(个)/1(个)"),
                                             QStringLiteral("4(个)/0(个)")}));
        const QString split = db_.Scalar(QStringLiteral("SELECT jxc_order_id FROM tb_jxc_order_item WHERE in_storage_item_id = '")
                                         + batches.at(2) + QStringLiteral("'")).toString();
        QCOMPARE(Count(QStringLiteral("tb_jxc_order_item"), "jxc_order_id = '" + split + "' AND money_int64 = 300"), 2);
        QCOMPARE(said, QStringList());
        sell(QStringLiteral("3"));
        QCOMPARE(figures(true), (QStringList{QStringLiteral("10(个)/0(个)"), QStringLiteral("10(个)/0(个)"),
                                             QStringLiteral("6(个)/-2(个)")}));
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().startsWith(QStringLiteral("商品[D5橙子]超出库存的2个记在最新入库批次[")), qPrintable(said.first()));
        QVERIFY2(said.first().endsWith(QStringLiteral("入库4个]上")), qPrintable(said.first()));
        QCOMPARE(figures(false), (QStringList{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")}));
        disconnect(saying);
    }

    // The line editor is never smaller than its fields and texts need, also on a till the size of
    // a small screen: a type with many parameters makes a long line that wraps and shows whole,
    // and the fields keep their full sizes side by side inside the editor.
    void itemEditorHoldsItsTexts()
    {
        using qav::entity::material::XMaterialParamEntity;
        qav::entity::material::XMaterialTypeEntity* type = nullptr;
        for (auto* candidate : qav::X_APPLICATION.enterprise->GetMaterialTypeList())
            if (candidate->GetId() == world_.type)
                type = candidate;
        QVERIFY(type);
        const QList<XMaterialParamEntity*> before = type->GetMaterialParamList();
        const QStringList names{"颜色", "米重", "壁厚", "厚度", "看面宽度", "定尺长度", "单价"};
        for (int i = 0; i < names.size(); ++i)
            type->AppendMaterialParam(new XMaterialParamEntity(type->GetId(), names.at(i),
                                                               qav::entity::material::XMPPT_FIXED,
                                                               qav::entity::material::XMPVT_STRING, "示例值",
                                                               names.at(i) + "(型材的说明，毫米)", i));
        NewTill();
        till_->resize(1366, 768);
        Type(QStringLiteral("B7"));
        QWidget* editor = till_->GetItemEditor();
        QVERIFY(editor->isVisible());
        QTest::qWait(50);
        editor->grab().save(qav::test::ScreenshotPath(db_.GetIsMySql() ? "cashier_item_editor_small_mysql.png"
                                                                        : "cashier_item_editor_small.png"));
        QLabel* params = till_->GetParamLabel();
        QVERIFY2(params->text().contains(QStringLiteral("单价(型材的说明，毫米)")), qPrintable(params->text()));
        const QRect box = params->contentsRect();
        const QRect needed = QFontMetrics(params->font())
                                 .boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap, params->text());
        QVERIFY2(needed.height() <= box.height() && needed.width() <= box.width(),
                 qPrintable(QStringLiteral("needs %1x%2 in %3x%4").arg(needed.width()).arg(needed.height())
                                .arg(box.width()).arg(box.height())));
        QVERIFY(QRect(QPoint(), editor->size()).contains(params->geometry()));
        const QList<QWidget*> fields{till_->GetQuantityEdit(), till_->GetPriceEdit(), till_->GetSubtotalEdit()};
        for (int i = 0; i < fields.size(); ++i) {
            QWidget* field = fields.at(i);
            QVERIFY(QRect(QPoint(), editor->size()).contains(field->geometry()));
            QVERIFY2(field->width() >= field->sizeHint().width(),
                     qPrintable(QStringLiteral("%1 < %2").arg(field->width()).arg(field->sizeHint().width())));
            if (i > 0)
                QVERIFY(!field->geometry().intersects(fields.at(i - 1)->geometry()));
        }
        // Centred over the till.
        const QPoint centre = till_->mapToGlobal(till_->rect().center());
        QVERIFY((editor->geometry().center() - centre).manhattanLength() <= 2);
        Key(Qt::Key_Escape);
        type->SetMaterialParamList(before);
        NewTill();
    }

    // The receipt printer is the one the settings name at each print, changed while the till stays
    // open: the chosen printer, else the system's default; a choice or default that is no printer of
    // the system is no printer at all, and then nothing is opened, the sale is settled with its
    // question only, and the till says on its screen that nothing printed and where to choose.
    void receiptPrinterAsSetAtEachPrint_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("systemDefault");
        QTest::addColumn<QString>("used");
        QTest::newRow("another chosen") << "Label80" << "" << "Label80";
        QTest::newRow("none chosen, a default") << "" << "Label80" << "Label80";
        QTest::newRow("none chosen, no default") << "" << "" << "";
        QTest::newRow("chosen printer gone") << "Gone" << "Label80" << "";
        QTest::newRow("default not a printer") << "" << "Gone" << "";
    }

    void receiptPrinterAsSetAtEachPrint()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, systemDefault);
        QFETCH(QString, used);
        // Earlier sales took the apples' stock: each sale is asked about and goes on.
        const auto sell = [this] {
            answer_ = QStringLiteral("继续(回车)");
            RingUpApples(QString());
            answer_ = QStringLiteral("结算(回车)");
            Key(Qt::Key_Control);
        };
        sell();
        QCOMPARE(opened_, QStringList{"Receipt80"});
        QVERIFY(QFile::exists(Receipt()));
        RemovePrints();
        opened_.clear();

        SetSetting(263, chosen);
        defaultPrinter_ = systemDefault;
        const int settled = Count(QStringLiteral("tb_jxc_order"), QStringLiteral("process_status = 3"));
        sell();
        SetSetting(263, QStringLiteral("Receipt80"));
        defaultPrinter_.clear();
        QCOMPARE(Count(QStringLiteral("tb_jxc_order"), QStringLiteral("process_status = 3")), settled + 1);
        QCOMPARE(boxes_.last(), QStringLiteral("是否结算订单?"));
        if (!used.isEmpty()) {
            QCOMPARE(opened_, QStringList{used});
            QVERIFY2(PdfText(PrintFile(used)).contains(QStringLiteral("A12苹果")), qPrintable(used));
            QCOMPARE(till_->GetPrinterLabel()->text(), QString());
            return;
        }
        QCOMPARE(opened_, QStringList());
        QCOMPARE(QDir(prints_.path()).entryList(QDir::Files), QStringList());
        QCOMPARE(till_->GetPrinterLabel()->text(),
                 QStringLiteral("未设置小票打印设备，小票没有打印：请在 选项 → 视图 → 收银视图 中选择小票打印设备"));
        // Laid out inside the till, where the cashier sees it.
        QLabel* notice = till_->GetPrinterLabel();
        QTRY_VERIFY(notice->isVisible() && notice->height() > 0
                    && till_->rect().contains(QRect(notice->mapTo(till_.get(), QPoint()), notice->size())));
        QVERIFY(till_->grab().save(qav::test::ScreenshotPath(db_.GetIsMySql() ? "cashier_no_printer_mysql.png"
                                                                               : "cashier_no_printer.png")));
    }

    // The figures of a line, typed through the till's keys, against the ranges of a document line:
    // a quantity 0~99999999, a unit price and a subtotal 0~999999999999999 yuan and the sale's
    // settlement within the same. A figure at its top is taken and stored to the cent (the stored
    // line, the order's amount received, the receipt and the stock); the key that takes a figure
    // beyond is refused with its range said, the fields and the line as they were; a refused
    // quantity never reaches the question of stock. `keys`: "N" a new line of apples (at 2.50), "T"
    // Tab, "D" Down, "C" Ctrl (the stock question answered 继续), digits and points typed.
    void lineFiguresWithinTheirRanges_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<qint64>("received");
        const QString amount = QStringLiteral("数量：超出范围->0~99999999");
        const QString price = QStringLiteral("单价：超出范围->0~999999999999999");
        const QString subtotal = QStringLiteral("小计：超出范围->0~999999999999999");
        const QString sale = QStringLiteral("结算金额：超出范围->0~999999999999999");
        const QString nines(20, QLatin1Char('9'));
        const QString top = nines.left(15);
        QTest::newRow("quantity at its top") << QStringLiteral("N99999999C") << QStringList{}
                                             << QStringList{"结算金额：249999997.5元"} << QStringList{"99999999*250"}
                                             << qint64(24999999750LL);
        QTest::newRow("quantity beyond") << QStringLiteral("N999999999") << QStringList{amount}
                                         << QStringList{"99999999", "2.5", "249999997.5"} << QStringList{}
                                         << qint64(-1);
        QTest::newRow("quantity of 20 nines")
            << QStringLiteral("N") + nines + "C" << QStringList(QVector<QString>(12, amount).toList())
            << QStringList{"结算金额：249999997.5元"} << QStringList{} << qint64(-1);
        QTest::newRow("second point of a quantity") << QStringLiteral("N1..5") << QStringList{"数量：请输入双精度值"}
                                                    << QStringList{"1.5", "2.5", "3.75"} << QStringList{} << qint64(-1);
        QTest::newRow("quantity longer than its field")
            << QStringLiteral("N0.") + QString(18, QLatin1Char('0')) + "1" << QStringList{"数量：长度超出有效范围->0~20"}
            << QStringList{"0." + QString(18, QLatin1Char('0')), "2.5", "0"} << QStringList{} << qint64(-1);
        QTest::newRow("price at its top") << QStringLiteral("NT") + top + "C" << QStringList{}
                                          << QStringList{"结算金额：999999999999999元"}
                                          << QStringList{"1*99999999999999900"} << qint64(99999999999999900LL);
        QTest::newRow("price beyond") << QStringLiteral("NT") + top + "9" << QStringList{price}
                                      << QStringList{"1", top, top} << QStringList{} << qint64(-1);
        QTest::newRow("price beyond by a cent") << QStringLiteral("NT") + top + ".01" << QStringList{price}
                                                << QStringList{"1", top + ".0", top} << QStringList{} << qint64(-1);
        QTest::newRow("price begun with its point") << QStringLiteral("NT.5") << QStringList{}
                                                    << QStringList{"1", ".5", "0.5"} << QStringList{} << qint64(-1);
        QTest::newRow("subtotal at its top") << QStringLiteral("NTT") + top + "C" << QStringList{}
                                             << QStringList{"结算金额：999999999999999元"}
                                             << QStringList{"1*99999999999999900"} << qint64(99999999999999900LL);
        QTest::newRow("subtotal beyond") << QStringLiteral("NTT") + top + "9" << QStringList{subtotal}
                                         << QStringList{"1", top, top} << QStringList{} << qint64(-1);
        QTest::newRow("subtotal beyond by the quantity") << QStringLiteral("NT") + top + "TTT2" << QStringList{subtotal}
                                                         << QStringList{"1", top, top} << QStringList{} << qint64(-1);
        QTest::newRow("price beyond by a fixed subtotal")
            << QStringLiteral("N0.5TT") + top << QStringList{price}
            << QStringList{"0.5", "199999999999998", top.left(14)} << QStringList{} << qint64(-1);
        QTest::newRow("sale at its top, a key beyond")
            << QStringLiteral("NT999999999999996.5CN2C") << QStringList{sale} << QStringList{"结算金额：999999999999999元"}
            << QStringList{"1*250", "1*99999999999999650"} << qint64(99999999999999900LL);
        QTest::newRow("sale beyond by a unit") << QStringLiteral("NT999999999999996.5CND") << QStringList{sale}
                                               << QStringList{"1", "2.5", "2.5"} << QStringList{} << qint64(-1);
        QTest::newRow("quantity beyond by joining a line")
            << QStringLiteral("N99999999CNC") << QStringList{amount + "，不能添加"} << QStringList{"1", "2.5", "2.5"}
            << QStringList{} << qint64(-1);
    }

    void lineFiguresWithinTheirRanges()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, refused);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, stored);
        QFETCH(qint64, received);
        NewTill();
        const double stock = AppleStock();
        QVERIFY(!qIsNaN(stock));
        answer_ = QStringLiteral("继续(回车)");
        for (QChar c : keys) {
            if (c == QLatin1Char('N')) {
                Type(QStringLiteral("A12"));
                QVERIFY(till_->GetItemEditor()->isVisible());
            } else if (c.isDigit() || c == QLatin1Char('.')) {
                TypeAmount(QString(c));
            } else {
                Key(c == QLatin1Char('T') ? Qt::Key_Tab : c == QLatin1Char('D') ? Qt::Key_Down : Qt::Key_Control);
            }
        }
        // Each stock question names the sale's quantity of the goods, never one beyond the range.
        QStringList said;
        for (const QString& box : qAsConst(boxes_)) {
            const QRegularExpressionMatch asked = QRegularExpression(QStringLiteral("本单数量([0-9.]+)")).match(box);
            if (!asked.hasMatch())
                said << box;
            else
                QVERIFY2(asked.captured(1).toDouble() <= 99999999, qPrintable(box));
        }
        QCOMPARE(said, refused);
        if (till_->GetItemEditor()->isVisible())
            QCOMPARE((QStringList{Text(till_->GetQuantityEdit()), Text(till_->GetPriceEdit()),
                                  Text(till_->GetSubtotalEdit())}),
                     shown);
        else
            QCOMPARE(QStringList{till_->GetSettlementLabel()->text()}, shown);
        if (received < 0) {
            Key(Qt::Key_Escape);
            Key(Qt::Key_F11);
            QVERIFY(!till_->GetCurrentOrder());
            return;
        }
        const QString id = till_->GetCurrentOrder()->GetId();
        const QString number = SettleAndNumber();
        QVERIFY2(number.startsWith(QStringLiteral("DD")), qPrintable(number));
        QCOMPARE(db_.Scalar("SELECT advance_money_int64 FROM tb_jxc_order WHERE id = '" + id + "'").toLongLong(),
                 received);
        // The stored lines by unit price (a line may be split over the stock batches).
        QStringList lines;
        double sold = 0;
        const QString where = " FROM tb_jxc_order_item WHERE jxc_order_id = '" + id
            + "' GROUP BY money_int64 ORDER BY money_int64 LIMIT 1 OFFSET ";
        for (int at = 0; db_.Scalar("SELECT money_int64" + where + QString::number(at)).isValid(); ++at) {
            const double amound = db_.Scalar("SELECT SUM(amound)" + where + QString::number(at)).toDouble();
            lines << QString::number(amound, 'g', 15) + QLatin1Char('*')
                    + QString::number(db_.Scalar("SELECT money_int64" + where + QString::number(at)).toLongLong());
            sold += amound;
        }
        QCOMPARE(lines, stored);
        const QString receipt = PdfText(Receipt());
        QVERIFY2(receipt.contains(XFormatTool::FormatMoneyInt64(received)), qPrintable(receipt));
        QCOMPARE(AppleStock(), stock - sold);
    }

    // The label of F3 carries its stored line's id, read back from the printed PDF: typed at the
    // till it brings back exactly its goods as a new sale line. Once sold, the line is sold again
    // only when the cashier says so, before and after a restart; the temporary order's own id (on
    // older labels) brings back its line the same way and never becomes the sale.
    void labelNamesItsLineAndIsSoldOnceUnlessAsked()
    {
        NewTill();
        answer_ = QStringLiteral("继续(回车)"); // earlier sales took the apples' stock
        Type(QStringLiteral("A12"));
        TypeAmount(QStringLiteral("2"));
        Key(Qt::Key_F3);
        QVERIFY(!till_->GetCurrentOrder());
        const QString line = QrText(Label());
        const QString temporary =
            db_.Scalar("SELECT jxc_order_id FROM tb_jxc_order_item WHERE id = '" + line + "'").toString();
        QCOMPARE(db_.Scalar("SELECT name FROM tb_jxc_order WHERE id = '" + temporary + "'").toString(),
                 QStringLiteral("临时订单"));
        QCOMPARE(db_.Scalar("SELECT amound FROM tb_jxc_order_item WHERE id = '" + line + "'").toDouble(), 2.0);

        Type(line);
        QVERIFY(till_->GetItemEditor()->isVisible());
        QCOMPARE(till_->GetPendingLine()->GetMaterialId(), world_.apple);
        QCOMPARE(till_->GetPendingLine()->GetAmound(), 2.0);
        QVERIFY(till_->GetPendingLine()->GetId() != line);
        Key(Qt::Key_Control);
        const QString sale = till_->GetCurrentOrder()->GetId();
        const QString number = SettleAndNumber();
        QCOMPARE(db_.Scalar("SELECT remark FROM tb_jxc_order_item WHERE id = '" + line + "'").toString(),
                 QStringLiteral("已出售：") + sale);
        const QString asked = QStringLiteral("标签商品[A12苹果]已在订单[") + number + QStringLiteral("]中出售，是否再次出售?");

        // The same label again, then after a restart, then by the temporary order's id: asked each
        // time; "取消" leaves no line, no sale and an empty filter listing every goods, "继续" brings
        // the goods back.
        const auto scan = [&](const QString& code, const QString& answer) {
            boxes_.clear();
            answer_ = answer;
            Type(code);
            QCOMPARE(boxes_, QStringList{asked});
            QVERIFY(!till_->GetCurrentOrder());
            if (answer == QStringLiteral("取消(Esc)")) {
                QVERIFY(!till_->GetPendingLine());
                QVERIFY(!till_->GetItemEditor()->isVisible());
                QCOMPARE(Text(till_->GetFilterEdit()), QString());
                // The empty filter lists every goods, as after Delete in the filter.
                QStringList listed, every;
                for (const QVariant& listedId : till_->GetGoodsView()->GetAllIdList())
                    listed << listedId.toString();
                for (const auto* material : qav::X_APPLICATION.enterprise->GetMaterialList())
                    every << material->GetId();
                QVERIFY(!every.isEmpty());
                QCOMPARE(listed, every);
                return;
            }
            QVERIFY(till_->GetItemEditor()->isVisible());
            QCOMPARE(till_->GetPendingLine()->GetMaterialId(), world_.apple);
            QCOMPARE(till_->GetPendingLine()->GetAmound(), 2.0);
            QCOMPARE(Text(till_->GetRemarkEdit()), QString());
            Key(Qt::Key_Escape);
        };
        scan(line, QStringLiteral("取消(Esc)"));
        scan(line, QStringLiteral("继续(回车)"));
        NewTill();
        scan(line, QStringLiteral("取消(Esc)"));
        scan(temporary, QStringLiteral("取消(Esc)"));
        scan(temporary, QStringLiteral("继续(回车)"));
        QCOMPARE(Count(QStringLiteral("tb_jxc_order"), "id = '" + temporary + "' AND process_status = 0"), 1);
        QCOMPARE(db_.Scalar("SELECT remark FROM tb_jxc_order_item WHERE id = '" + line + "'").toString(),
                 QStringLiteral("已出售：") + sale);
    }

private:
    // Settles the open sale and checks what the till says of it; the stored number.
    QString SettleAndNumber()
    {
        const QString id = till_->GetCurrentOrder() ? till_->GetCurrentOrder()->GetId() : QString();
        boxes_.clear();
        answer_ = QStringLiteral("结算(回车)");
        Key(Qt::Key_Control);
        if (!boxes_.contains(QStringLiteral("是否结算订单?")) || till_->GetCurrentOrder())
            return QStringLiteral("not settled");
        const QString where = QStringLiteral(" FROM tb_jxc_order WHERE id = '") + id + QStringLiteral("'");
        const QString number = db_.Scalar(QStringLiteral("SELECT number") + where).toString();
        const qint64 received = db_.Scalar(QStringLiteral("SELECT advance_money_int64") + where).toLongLong();
        // The lines' money, each line's product taken exactly: the databases multiply a stored amount (a
        // double) in doubles, which is off by some hundredths beyond 2^53 hundredths.
        qint64 total = 0;
        for (int row = 0;; ++row) {
            const QString line = QStringLiteral(" FROM tb_jxc_order_item WHERE jxc_order_id = '") + id
                + QStringLiteral("' ORDER BY id LIMIT 1 OFFSET ") + QString::number(row);
            const QVariant amount = db_.Scalar(QStringLiteral("SELECT amound") + line);
            if (!amount.isValid() || amount.isNull())
                break;
            const double whole = std::floor(amount.toDouble());
            const qint64 money = db_.Scalar(QStringLiteral("SELECT money_int64") + line).toLongLong();
            total += qint64(whole) * money + qRound64((amount.toDouble() - whole) * double(money));
        }
        const QString said = QStringLiteral("已结算\n订单：") + number + QStringLiteral("\n合计：")
            + XFormatTool::FormatMoneyInt64(total) + QStringLiteral("元\n实收：") + XFormatTool::FormatMoneyInt64(received)
            + QStringLiteral("元\n收款：") + XFormatTool::FormatMoneyInt64(received) + QStringLiteral("元\n找零：0元");
        if (till_->GetSettledLabel()->text() != said)
            return QStringLiteral("said: ") + till_->GetSettledLabel()->text() + QStringLiteral(" wanted: ") + said;
        return number;
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failures = 0;
    {
        TstXCashierView sqlite(XDST_SQLITE);
        failures += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TstXCashierView mariaDb(XDST_MYSQL);
        failures += QTest::qExec(&mariaDb, argc, argv);
    }
    return failures;
}
#include "tst_x_cashier_view.moc"
