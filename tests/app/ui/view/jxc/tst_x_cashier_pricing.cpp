// The till's arithmetic without widgets: member tiers, discount, rounding off and line money.
#include "ui/view/jxc/x_cashier_pricing.h"
#include <QtTest>
#include <limits>

using qav::ui::view::XCashierPricing;

class TstXCashierPricing : public QObject
{
    Q_OBJECT
private slots:
    // Each level rounds the amount received down to its unit; the remark states the rest.
    void roundOff_data()
    {
        QTest::addColumn<qint64>("receivable");
        QTest::addColumn<int>("presses");
        QTest::addColumn<qint64>("received");
        QTest::addColumn<QString>("remark");
        QTest::newRow("level 0") << qint64(12345) << 0 << qint64(12340) << "[抹零0.05元]";
        QTest::newRow("level 1") << qint64(12345) << 1 << qint64(12300) << "[抹零0.45元]";
        QTest::newRow("level 2") << qint64(12345) << 2 << qint64(12000) << "[抹零3.45元]";
        QTest::newRow("level 3") << qint64(12345) << 3 << qint64(10000) << "[抹零23.45元]";
        QTest::newRow("fourth press is level 0") << qint64(12345) << 4 << qint64(12340) << "[抹零0.05元]";
        QTest::newRow("already a multiple") << qint64(12340) << 0 << qint64(12340) << "";
        QTest::newRow("below the unit") << qint64(7) << 0 << qint64(0) << "[抹零0.07元]";
    }
    void roundOff()
    {
        QFETCH(qint64, receivable);
        QFETCH(int, presses);
        QFETCH(qint64, received);
        QFETCH(QString, remark);
        QCOMPARE(XCashierPricing::Received(receivable, presses), received);
        QCOMPARE(XCashierPricing::Remark(QStringLiteral("会员：-"), receivable, receivable, received), remark);
    }

    // Spending (this sale plus the member's approved orders, in hundredths) against the default tiers.
    void tiers_data()
    {
        QTest::addColumn<qint64>("spending");
        QTest::addColumn<QString>("label");
        QTest::newRow("10000.00 is tier 2") << qint64(1000000) << "**95折";
        QTest::newRow("9999.99 is tier 1") << qint64(999999) << "*98折";
        QTest::newRow("50000.00 is tier 3") << qint64(5000000) << "***90折";
        QTest::newRow("first sale of 0.50") << qint64(50) << "是";
        QTest::newRow("exactly 1.00") << qint64(100) << "*98折";
    }
    void tiers()
    {
        QFETCH(qint64, spending);
        QFETCH(QString, label);
        const XCashierPricing::Tiers tiers;
        QCOMPARE(XCashierPricing::TierLabel(XCashierPricing::Tier(spending, tiers), tiers), label);
    }

    // The discount is exact in hundredths and truncates toward zero.
    void receivable_data()
    {
        QTest::addColumn<qint64>("settlement");
        QTest::addColumn<double>("discount");
        QTest::addColumn<qint64>("receivable");
        QTest::newRow("10001 at 0.98") << qint64(10001) << 0.98 << qint64(9800);
        QTest::newRow("10000 at 0.95") << qint64(10000) << 0.95 << qint64(9500);
        QTest::newRow("29 at 0.9") << qint64(29) << 0.9 << qint64(26);
        QTest::newRow("no discount") << qint64(12345) << 1.0 << qint64(12345);
        QTest::newRow("large amount") << qint64(900000000000000000LL) << 0.9 << qint64(810000000000000000LL);
    }
    void receivable()
    {
        QFETCH(qint64, settlement);
        QFETCH(double, discount);
        QFETCH(qint64, receivable);
        QCOMPARE(XCashierPricing::Receivable(settlement, discount), receivable);
    }

    void memberRemark()
    {
        QCOMPARE(XCashierPricing::Remark(QStringLiteral("会员：*98折"), 10001, 9800, 9800),
                 QStringLiteral("[会员：*98折98]\n"));
        QCOMPARE(XCashierPricing::Remark(QStringLiteral("会员：*98折"), 10001, 9801, 9800),
                 QStringLiteral("[会员：*98折98.01]\n[抹零0.01元]"));
    }

    // A fixed subtotal moves the unit money; a derived one follows quantity × unit money.
    void lineMoney()
    {
        QCOMPARE(XCashierPricing::UnitMoneyFromSubtotal(1000, 3), qint64(333));
        QCOMPARE(XCashierPricing::UnitMoneyFromSubtotal(1000, 4), qint64(250));
        QCOMPARE(XCashierPricing::UnitMoneyFromSubtotal(1000, 0), qint64(0));
        QCOMPARE(XCashierPricing::LineMoney(2, 3000), qint64(6000));
        QCOMPARE(XCashierPricing::LineMoney(3, 333), qint64(999));
        // Beyond 64 bits the checked forms refuse and leave the figure as it was, the plain forms
        // give 0 instead of a wrapped figure; the member's spending stops at the largest amount.
        qint64 money = -7;
        QVERIFY(XCashierPricing::LineMoney(1e16, 250, money));
        QCOMPARE(money, qint64(2500000000000000000LL));
        money = -7;
        QVERIFY(!XCashierPricing::LineMoney(1e20, 2000, money));
        QVERIFY(!XCashierPricing::LineMoney(1e17, 250, money));
        QVERIFY(!XCashierPricing::UnitMoneyFromSubtotal(9000000000000000000LL, 0.5, money));
        QCOMPARE(money, qint64(-7));
        QCOMPARE(XCashierPricing::LineMoney(1e20, 2000), qint64(0));
        QCOMPARE(XCashierPricing::UnitMoneyFromSubtotal(9000000000000000000LL, 0.5), qint64(0));
        QCOMPARE(XCashierPricing::Spending(std::numeric_limits<qint64>::max() - 5, 10), std::numeric_limits<qint64>::max());
        QCOMPARE(XCashierPricing::Spending(100, 250), qint64(350));
    }

    // Typed money is read from its digits: 19.99 stays 1999 and 0.29 stays 29; a refused text leaves
    // the amount as it was.
    void typedMoney()
    {
        qint64 money = -7;
        QVERIFY(XCashierPricing::TypedMoney(QStringLiteral("19.99"), money));
        QCOMPARE(money, qint64(1999));
        QVERIFY(XCashierPricing::TypedMoney(QStringLiteral("0.29"), money));
        QCOMPARE(money, qint64(29));
        QVERIFY(XCashierPricing::TypedMoney(QStringLiteral("12.345"), money));
        QCOMPARE(money, qint64(1234));
        QVERIFY(!XCashierPricing::TypedMoney(QStringLiteral("99999999999999999999"), money));
        QCOMPARE(money, qint64(1234));
    }
};

QTEST_GUILESS_MAIN(TstXCashierPricing)
#include "tst_x_cashier_pricing.moc"
