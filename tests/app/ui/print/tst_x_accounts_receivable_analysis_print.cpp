// The receivables form: eight customers a page, bars scaled to the page's largest total.
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/other/x_language.h"
#include "ui/print/x_accounts_receivable_analysis_print.h"
#include "x_print_test_support.h"
#include "x_test_support.h"
#include <QtTest>

using namespace qav::core;
using qav::entity::customer::XCustomerEntity;
using qav::ui::print::XAccountsReceivableAnalysisPrint;

namespace {

// Builds customers C1 to C<count> with paid 10, 20, 30 and so on, unpaid 5 each, and a total that
// is the sum of both, so Customers(2) gives totals of 15 and 25. The caller owns the returned
// pointers and has to delete them.
QList<XCustomerEntity*> Customers(int count)
{
    QList<XCustomerEntity*> customers;
    for (int i = 0; i < count; ++i) {
        auto* customer = new XCustomerEntity(XBaseEntity::GetNewId(), QStringLiteral("C%1").arg(i + 1));
        customer->SetPaidTotalMoney(10 * (i + 1));
        customer->SetUnPaidTotalMoney(5);
        customer->SetTotalMoney(10 * (i + 1) + 5);
        customers << customer;
    }
    return customers;
}

// The filled rectangles of one colour, in drawing order.
QList<QRectF> Bars(const XRecordingPaintDevice& device, const QColor& colour)
{
    // Rectangles without a fill are skipped, but a filled one of zero height is kept, so a caller
    // that counts visible bars has to filter by height itself.
    QList<QRectF> bars;
    for (const XRecordingPaintDevice::Rect& rect : device.rects) {
        if (rect.brush.style() != Qt::NoBrush && rect.brush.color() == colour)
            bars << rect.rect;
    }
    return bars;
}

} // namespace

// Draws single pages of the form onto a recording device and checks the texts and rectangles it
// captured, so positions and heights are compared as numbers rather than pixels.
class TestXAccountsReceivableAnalysisPrint : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and data row. The language is shared static
    // state, and the expected texts below are the Chinese ones.
    void init() { XLanguage::LANGUAGE_TYPE = 0; }

    void eightCustomersAPage_data()
    {
        QTest::addColumn<int>("customers");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("lastPageNames");
        // No customers still give one page, without names.
        QTest::newRow("0") << 0 << 1 << QStringList{};
        QTest::newRow("8") << 8 << 1 << QStringList{"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8"};
        QTest::newRow("9") << 9 << 2 << QStringList{"C9"};
        // 17 customers split into 8 + 8 + 1, so the third page holds C17 alone.
        QTest::newRow("17") << 17 << 3 << QStringList{"C17"};
    }
    void eightCustomersAPage()
    {
        QFETCH(int, customers);
        QFETCH(int, pages);
        QFETCH(QStringList, lastPageNames);
        const QList<XCustomerEntity*> list = Customers(customers);
        XAccountsReceivableAnalysisPrint print(list);
        XInfo info;
        QVERIFY(print.InitData(info));
        QCOMPARE(print.GetSumPage(), pages);
        print.InitPageParam(qav::test::A4Landscape600().get());
        XRecordingPaintDevice device(7100, 5000, 600);
        {
            // The inner scope ends the painter before the device's records are read.
            QPainter painter(&device);
            print.Draw(nullptr, painter, pages);
        }
        QStringList names;
        // Customer names are picked out by their leading C; exact equality then also catches a
        // name that belongs to an earlier page.
        for (const QString& text : device.Texts()) {
            if (text.startsWith('C'))
                names << text;
        }
        QCOMPARE(names, lastPageNames);
        QVERIFY(device.FindText(QStringLiteral("应收账款分析")));
        qDeleteAll(list);
    }

    void barsAreScaledToThePagesLargestTotal()
    {
        QList<XCustomerEntity*> list = Customers(2);
        // The larger total, 400, sets the scale: customer 1 gets 300/400 and 100/400 of the full
        // height, customer 2 gets 200/400.
        list.at(0)->SetPaidTotalMoney(300);
        list.at(0)->SetUnPaidTotalMoney(100);
        list.at(0)->SetTotalMoney(400);
        list.at(1)->SetPaidTotalMoney(0);
        list.at(1)->SetUnPaidTotalMoney(200);
        list.at(1)->SetTotalMoney(200);
        XAccountsReceivableAnalysisPrint print(list);
        XInfo info;
        print.InitData(info);
        print.InitPageParam(qav::test::A4Landscape600().get());
        XRecordingPaintDevice device(7100, 5000, 600);
        {
            QPainter painter(&device);
            print.Draw(nullptr, painter, 1);
        }
        // The form's unit is 1/272 of the body width; 50 such units of the body height are not
        // available to the bars.
        const double u = print.GetBodyRect().width() / 272;
        const double full = print.GetBodyRect().height() - 50 * u;
        const QList<QRectF> paid = Bars(device, XAccountsReceivableAnalysisPrint::PAID_COLOUR);
        const QList<QRectF> unpaid = Bars(device, XAccountsReceivableAnalysisPrint::UNPAID_COLOUR);
        // Customer 2 has paid 0, so its paid bar may be absent or have no height; only the first
        // paid bar is relied on.
        QVERIFY(paid.size() >= 1 && unpaid.size() == 2);
        QVERIFY(qAbs(paid.at(0).height() - full * 3 / 4) < 1);
        QVERIFY(qAbs(unpaid.at(0).height() - full / 4) < 1);
        // The unpaid part is stacked on the paid part, so its bottom edge meets the paid bar's
        // top.
        QVERIFY(qAbs(unpaid.at(0).bottom() - paid.at(0).top()) < 1);
        QVERIFY(qAbs(unpaid.at(1).height() - full / 2) < 1);
        // With nothing paid, the unpaid bar starts on the same base line as customer 1's paid bar.
        QVERIFY(qAbs(unpaid.at(1).bottom() - paid.at(0).bottom()) < 1);
        // The page as the preview prints it, kept for looking at.
        QCOMPARE(qav::test::PrintToPdf(print, qav::test::ScreenshotPath(QStringLiteral("accounts_receivable.pdf"))), 1);
        QVERIFY(device.FindText(QStringLiteral("已交金额:300")));
        QVERIFY(device.FindText(QStringLiteral("未交金额:100")));
        QVERIFY(device.FindText(QStringLiteral("总金额:400")));
        qDeleteAll(list);
    }

    // Unpaid below 0 is an advance: told by its text, without an unpaid bar; the tallest bar (paid
    // or total) fills the full height and no bar or text leaves the frame. The page is laid out with
    // the dispatcher's margins.
    void advancesStayInTheFrame_data()
    {
        QTest::addColumn<QList<double>>("amounts"); // paid, unpaid, total per customer
        QTest::addColumn<QStringList>("texts");
        // The total is 0 here, so the scale has to come from the paid 123.45.
        QTest::newRow("advance only") << QList<double>{123.45, -123.45, 0}
                                      << QStringList{"未交金额:-123.45", "已交金额:123.45", "总金额:0"};
        // The first customer's paid 800 exceeds both totals, 450 and 400, and becomes the full
        // height.
        QTest::newRow("paid beyond the contract, beside a debtor")
            << QList<double>{800, -350, 450, 100, 300, 400}
            << QStringList{"未交金额:-350", "已交金额:800", "总金额:450", "未交金额:300", "已交金额:100", "总金额:400"};
    }
    void advancesStayInTheFrame()
    {
        QFETCH(QList<double>, amounts);
        QFETCH(QStringList, texts);
        QList<XCustomerEntity*> list = Customers(amounts.size() / 3);
        for (int k = 0; k < list.size(); ++k) {
            list.at(k)->SetPaidTotalMoney(amounts.at(3 * k));
            list.at(k)->SetUnPaidTotalMoney(amounts.at(3 * k + 1));
            list.at(k)->SetTotalMoney(amounts.at(3 * k + 2));
        }
        // A failed check returns from the function at once; the guard frees the customers on that
        // path too. Being declared before the form, it runs after the form is destroyed.
        const auto owned = qScopeGuard([&list] { qDeleteAll(list); });
        XAccountsReceivableAnalysisPrint print(list);
        XInfo info;
        print.InitData(info);
        print.SetMargins(QMarginsF(20, 5, 5, 5));
        const auto page = qav::test::RecordPage(print, 1);
        const QRectF frame = print.GetBodyRect();
        const double full = frame.height() - 50 * frame.width() / 272;
        const QList<QRectF> paid = Bars(page->device, XAccountsReceivableAnalysisPrint::PAID_COLOUR);
        QList<QRectF> unpaid;
        for (const QRectF& bar : Bars(page->device, XAccountsReceivableAnalysisPrint::UNPAID_COLOUR))
            if (bar.height() > 0)
                unpaid << bar;
        QCOMPARE(paid.size(), list.size());
        QVERIFY2(qAbs(paid.at(0).height() - full) < 1, qPrintable(QString::number(paid.at(0).height())));
        // In both rows only the first customer has an advance, so exactly one customer lacks a
        // visible unpaid bar.
        QCOMPARE(unpaid.size(), list.size() - 1);
        // The advance-only row has a single customer, so index 1 exists only in the other row.
        if (!unpaid.isEmpty()) {
            // The debtor's 100 paid and 300 owed, scaled to the advance's 800.
            QVERIFY(qAbs(paid.at(1).height() - full / 8) < 1);
            QVERIFY(qAbs(unpaid.at(0).height() - full * 3 / 8) < 1);
        }
        for (const QRectF& bar : paid + unpaid)
            QVERIFY2(frame.contains(bar), qPrintable(QStringLiteral("%1 %2").arg(bar.top()).arg(bar.bottom())));
        // The title is the one text allowed outside the frame.
        for (const auto& text : page->device.texts)
            QVERIFY2(text.text == QStringLiteral("应收账款分析") || frame.contains(text.position), qPrintable(text.text));
        // The filter keeps all three amount lines, as each contains this ending; the order is
        // checked too: unpaid, paid, total, customer by customer.
        QCOMPARE(page->texts.filter(QStringLiteral("金额:")), texts);
    }
};

// Returns the number of failed tests, 0 when all pass, so a caller can add up several runs. The
// application object has to exist before the call, as none is created here.
int RunXAccountsReceivableAnalysisPrintTests(int argc, char** argv)
{
    TestXAccountsReceivableAnalysisPrint test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_accounts_receivable_analysis_print.moc"
