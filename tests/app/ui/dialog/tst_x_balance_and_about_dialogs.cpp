// Tests of the small account dialogs: the experience grades, the offcut-coin and profile-coin
// balances (the refresh over the stand-in cloud service and its count-down), the about box and the
// question form with what it sends and the outcome it leaves.
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_text_edit.h"
#include "resources/x_app_resources.h"
#include "ui/dialog/x_about_dialog.h"
#include "ui/dialog/x_jy_dialog.h"
#include "ui/dialog/x_ltb_dialog.h"
#include "ui/dialog/x_submit_questions_dialog.h"
#include "ui/dialog/x_xcb_dialog.h"
#include "x_application.h"
#include "x_dialog_test_cloud.h"
#include <QDir>
#include <QFormLayout>
#include <QInputMethodEvent>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using qav::X_APPLICATION;
using qav::test::XCloudMode;
using qav::test::XDialogTestCloud;
using namespace qav::ui::dialog;

Q_DECLARE_METATYPE(XCloudMode)

namespace {
const QString XCB_PATH = QStringLiteral("/client_c/currency/getXcbCount");
const QString SUBMIT_PATH = QStringLiteral("/client_c/questions/submit");

void Show(QDialog& dialog)
{
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
}

void Screenshot(QWidget& widget, const char* name)
{
    QDir().mkpath(QStringLiteral(QAV_SCREENSHOT_DIR));
    QVERIFY(widget.grab().save(QStringLiteral(QAV_SCREENSHOT_DIR "/") + QLatin1String(name)));
}

// The texts of the dialog's labels in layout order that carry no picture.
QStringList LabelTexts(QWidget& dialog)
{
    QStringList texts;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label->text();
    return texts;
}

// Types `text` as an input method commits it (QTest's key clicks know only Latin-1 keys).
void Type(QWidget* widget, const QString& text)
{
    widget->setFocus();
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}

QPushButton* Button(QWidget& dialog, const QString& text)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}
} // namespace

class TstXBalanceAndAboutDialogs : public QObject
{
    Q_OBJECT

    QTemporaryDir root_;

private slots:
    void initTestCase()
    {
        qav::InitAppResources();
        qav::core::XLanguage::LANGUAGE_TYPE = 0;
        qav::core::XDataRoot::SetPath(root_.path());
    }
    void cleanupTestCase() { qav::core::XDataRoot::SetPath(QString()); }

    // The grade rows: ranges from the values, the first grade above the experience in bold with
    // the experience appended.
    void experienceGrades_data()
    {
        QTest::addColumn<int>("jy");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QStringList>("rows"); // "caption|range", a bold caption marked with "*"
        const QStringList three{"青铜", "白银", "黄金"};
        const QList<int> grades{100, 200, 300};
        QTest::newRow("in the second grade") << 150 << three << grades
                                             << QStringList{"青铜|0~100", "*白银|101~200(150)", "黄金|>200"};
        QTest::newRow("below the first") << 50 << three << grades
                                         << QStringList{"*青铜|0~100(50)", "白银|101~200", "黄金|>200"};
        QTest::newRow("equal to a value marks the next") << 100 << three << grades
                                                         << QStringList{"青铜|0~100", "*白银|101~200(100)", "黄金|>200"};
        QTest::newRow("equal to the last marks none") << 300 << three << grades
                                                      << QStringList{"青铜|0~100", "白银|101~200", "黄金|>200"};
        QTest::newRow("single grade") << 5 << QStringList{"新手"} << QList<int>{10} << QStringList{"*新手|0~10(5)"};
        QTest::newRow("no grades") << 5 << QStringList{} << QList<int>{} << QStringList{};
    }
    void experienceGrades()
    {
        QFETCH(int, jy);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, values);
        QFETCH(QStringList, rows);
        XJyDialog dialog(jy, names, values, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("经验值"));
        QFormLayout* form = dialog.GetGradeForm();
        QStringList shown;
        for (int row = 0; row < form->rowCount(); ++row) {
            auto* caption = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
            auto* range = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::FieldRole)->widget());
            shown << (caption->font().weight() == 75 ? QStringLiteral("*") : QString()) + caption->text()
                    + QLatin1Char('|') + range->text();
        }
        QCOMPARE(shown, rows);
        const QStringList texts = LabelTexts(dialog);
        QVERIFY(texts.contains(QStringLiteral("经验值越高你可以获得更高等级的头衔，在社区的权限就越高")));
        QVERIFY(texts.contains(QStringLiteral("用户在软件中的操作可以获得相应的经验值。相同操作所获得的经验值有上限")));
        Show(dialog);
        if (QTest::currentDataTag() == QByteArray("in the second grade"))
            Screenshot(dialog, "experience_dialog.png");
        QTest::mouseClick(Button(dialog, QStringLiteral("取消")), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
    }

    void offcutCoins()
    {
        XLtbDialog dialog(37, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("料头币"));
        QCOMPARE(dialog.GetBalanceLabel()->text(), QStringLiteral("37"));
        QCOMPARE(dialog.GetBalanceLabel()->font().pixelSize(), 90);
        int pictures = 0;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            pictures += label->pixmap(Qt::ReturnByValue).isNull() ? 0 : 1;
        QCOMPARE(pictures, 1);
        const QStringList texts = LabelTexts(dialog);
        QVERIFY(texts.contains(QStringLiteral("料头币可以在资源管理器中兑换模型、物品等资源")));
        QVERIFY(texts.contains(QStringLiteral("用户在社区的活动可以获得料头币。例如登录服务中心、点击查看广告、社区发帖回复等")));
        Show(dialog);
        Screenshot(dialog, "offcut_coin_dialog.png");
        QTest::mouseClick(Button(dialog, QStringLiteral("取消")), Qt::LeftButton);
        QCOMPARE(dialog.result(), 0);
        QVERIFY(!dialog.isVisible());
    }

    // A refresh reads the balance again, shows it and reports it; the button counts down a minute
    // and comes back on the sixtieth tick.
    void profileCoinRefresh()
    {
        XDialogTestCloud cloud;
        QVERIFY(cloud.Start());
        cloud.server.SetReply(XCB_PATH, QJsonObject{{"result", true}, {"count", 88}});
        XXcbDialog dialog(12, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("型材币"));
        QCOMPARE(dialog.GetBalanceLabel()->text(), QStringLiteral("12"));
        QVERIFY(LabelTexts(dialog).contains(QStringLiteral("型材币可以在资源管理器中兑换模型、物品等资源")));
        QSignalSpy refreshed(&dialog, &XXcbDialog::SendXcbRefresh);
        Show(dialog);
        QPushButton* button = dialog.GetRefreshButton();
        QCOMPARE(button->text(), QStringLiteral("刷新"));
        QTest::mouseClick(button, Qt::LeftButton);
        const auto requests = cloud.server.GetRequests(XCB_PATH);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().method, QStringLiteral("GET"));
        QCOMPARE(dialog.GetBalanceLabel()->text(), QStringLiteral("88"));
        QCOMPARE(dialog.GetXcb(), 88);
        QCOMPARE(refreshed.size(), 1);
        QCOMPARE(refreshed.first().first().toInt(), 88);
        Screenshot(dialog, "profile_coin_dialog.png");
        QVERIFY(!button->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(button->text(), QStringLiteral("60秒"), 2500);
        // A press while counting sends nothing.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(cloud.server.GetRequests(XCB_PATH).size(), 1);
        QStringList captions{button->text()};
        for (int tick = 2; tick <= 60; ++tick) {
            dialog.Timeout();
            captions << button->text();
        }
        QCOMPARE(captions.at(58), QStringLiteral("2秒"));
        QCOMPARE(captions.last(), QStringLiteral("刷新"));
        QVERIFY(button->isEnabled());
        QTest::mouseClick(Button(dialog, QStringLiteral("取消")), Qt::LeftButton);
        QCOMPARE(dialog.result(), 0);
    }

    // A failed read changes nothing, shows nothing, and still counts down; presses while the
    // request waits send nothing.
    void profileCoinRefreshFailures_data()
    {
        QTest::addColumn<XCloudMode>("mode");
        QTest::addColumn<bool>("linked");
        QTest::newRow("refused") << XCloudMode::ResultFalse << true;
        QTest::newRow("http 500") << XCloudMode::Fail << true;
        QTest::newRow("malformed") << XCloudMode::Malformed << true;
        QTest::newRow("no answer") << XCloudMode::NoAnswer << true;
        QTest::newRow("no line") << XCloudMode::Normal << false;
    }
    void profileCoinRefreshFailures()
    {
        QFETCH(XCloudMode, mode);
        QFETCH(bool, linked);
        XDialogTestCloud cloud;
        QVERIFY(cloud.Start());
        cloud.server.SetPathMode(XCB_PATH, mode);
        if (!linked)
            qav::service::network::XBaseNetworkService::X_NETWORK = nullptr;
        XXcbDialog dialog(12, nullptr);
        QSignalSpy refreshed(&dialog, &XXcbDialog::SendXcbRefresh);
        Show(dialog);
        int presses = 0;
        QTimer again;
        connect(&again, &QTimer::timeout, this, [&] {
            ++presses;
            QTest::mouseClick(dialog.GetRefreshButton(), Qt::LeftButton);
        });
        if (mode == XCloudMode::NoAnswer)
            again.start(500);
        QTest::mouseClick(dialog.GetRefreshButton(), Qt::LeftButton);
        again.stop();
        QCOMPARE(dialog.GetBalanceLabel()->text(), QStringLiteral("12"));
        QCOMPARE(dialog.GetXcb(), 12);
        QCOMPARE(refreshed.size(), 0);
        QVERIFY(!dialog.GetRefreshButton()->isEnabled());
        QCOMPARE(dialog.GetRemainingSeconds() > 0, true);
        QCOMPARE(LabelTexts(dialog).filter(QStringLiteral("网络")), QStringList{});
        QCOMPARE(cloud.server.GetRequests(XCB_PATH).size(), linked ? 1 : 0);
        if (mode == XCloudMode::NoAnswer)
            QVERIFY(presses >= 3);
    }

    void aboutBox()
    {
        X_APPLICATION.mainVersion = 2;
        X_APPLICATION.minorVersion = 29;
        XAboutDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("关于"));
        QCOMPARE(dialog.GetVersionLabel()->text(), QStringLiteral("版本 2.29"));
        QVERIFY(LabelTexts(dialog).contains(QStringLiteral("保留所有权限")));
        const QPixmap logo = dialog.findChildren<QLabel*>().first()->pixmap(Qt::ReturnByValue);
        QVERIFY(!logo.isNull());
        QVERIFY(logo.width() <= 300 && logo.height() <= 120);
        QVERIFY(logo.width() == 300 || logo.height() == 120);
        Show(dialog);
        Screenshot(dialog, "about_dialog.png");
        QTest::mouseClick(Button(dialog, QStringLiteral("确定")), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), 1);
    }

    // "提交" sends content, contact and sender and always closes with 1; the outcome holds the
    // service's answer or why it could not be asked.
    void submitQuestion_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<XCloudMode>("mode");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("outcome"); // a prefix of the outcome; empty: exactly empty
        QTest::newRow("answered") << QStringLiteral("门窗'; DROP TABLE x;--") << XCloudMode::Normal << true << 1
                                  << QStringLiteral("感谢您的反馈");
        QTest::newRow("refused") << QStringLiteral("问题") << XCloudMode::ResultFalse << true << 1
                                 << QStringLiteral("stand-in refused the request");
        QTest::newRow("http 500") << QStringLiteral("问题") << XCloudMode::Fail << true << 1
                                  << QStringLiteral("网络请求出现错误：");
        QTest::newRow("malformed") << QStringLiteral("问题") << XCloudMode::Malformed << true << 1
                                   << QStringLiteral("解析json出现错误：");
        QTest::newRow("empty content") << QString() << XCloudMode::Normal << true << 0 << QString();
        QTest::newRow("no line") << QStringLiteral("问题") << XCloudMode::Normal << false << 0
                                 << QStringLiteral("网络未连接");
    }
    void submitQuestion()
    {
        QFETCH(QString, content);
        QFETCH(XCloudMode, mode);
        QFETCH(bool, linked);
        QFETCH(int, requests);
        QFETCH(QString, outcome);
        XDialogTestCloud cloud;
        QVERIFY(cloud.Start());
        cloud.server.SetPathMode(SUBMIT_PATH, mode);
        if (!linked)
            qav::service::network::XBaseNetworkService::X_NETWORK = nullptr;
        XSubmitQuestionsDialog dialog(QStringLiteral("华东门窗"), QStringLiteral("李明"), nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("提交问题"));
        Show(dialog);
        Type(dialog.GetContentEdit(), content);
        Type(dialog.GetContactEdit(), QStringLiteral("li@example.com"));
        if (QTest::currentDataTag() == QByteArray("answered"))
            Screenshot(dialog, "submit_questions_dialog.png");
        QTest::mouseClick(Button(dialog, QStringLiteral("提交")), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), 1);
        const QString shown = dialog.GetInfo().GetInfo();
        QVERIFY2(outcome.isEmpty() ? shown.isEmpty() : shown.startsWith(outcome), qPrintable(shown));
        const auto sent = cloud.server.GetRequests(SUBMIT_PATH);
        QCOMPARE(sent.size(), requests);
        if (requests) {
            QCOMPARE(sent.first().method, QStringLiteral("GET"));
            QCOMPARE(sent.first().QueryValue(QStringLiteral("content")), content);
            QCOMPARE(sent.first().QueryValue(QStringLiteral("contact")), QStringLiteral("li@example.com"));
            QCOMPARE(sent.first().QueryValue(QStringLiteral("user_info")), QStringLiteral("华东门窗->李明"));
        }
    }

    // Cancelling leaves the outcome empty; the fields hold at most 9999 and 50 characters.
    void cancelAndLimits()
    {
        XDialogTestCloud cloud;
        QVERIFY(cloud.Start());
        XSubmitQuestionsDialog dialog(QStringLiteral("E"), QStringLiteral("U"), nullptr);
        Show(dialog);
        dialog.GetContentEdit()->setPlainText(QString(9999, QLatin1Char('a')));
        dialog.GetContentEdit()->moveCursor(QTextCursor::End);
        dialog.GetContentEdit()->setFocus();
        QTest::keyClicks(dialog.GetContentEdit(), QStringLiteral("bc"));
        QCOMPARE(dialog.GetContentEdit()->toPlainText().size(), 9999);
        dialog.GetContactEdit()->setFocus();
        QTest::keyClicks(dialog.GetContactEdit(), QString(60, QLatin1Char('1')));
        QCOMPARE(dialog.GetContactEdit()->text().size(), 50);
        QTest::mouseClick(Button(dialog, QStringLiteral("取消")), Qt::LeftButton);
        QCOMPARE(dialog.result(), 0);
        QVERIFY(dialog.GetInfo().GetIsEmpty());
        QVERIFY(cloud.server.GetRequests().isEmpty());
    }
};

QTEST_MAIN(TstXBalanceAndAboutDialogs)
#include "tst_x_balance_and_about_dialogs.moc"
