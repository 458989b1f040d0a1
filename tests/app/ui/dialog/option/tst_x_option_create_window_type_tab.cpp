// Tests of the design view tab: validated text fields and the dialog's error line, colours with and
// without alpha, the dimension font, and the polar increment that the design view must be able to use.
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_color_edit_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_combo_box_widget.h"
#include "api_cpp/ui/widget/x_font_edit_widget.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_string_edit_widget.h"
#include "resources/x_app_resources.h"
#include "ui/dialog/option/x_option_create_window_type_tab.h"
#include "ui/dialog/option/x_option_dialog.h"
#include "ui/dialog/option/x_option_view_view.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace qav::ui::dialog;
using qav::X_APPLICATION;
using qav::service::ui::XUiConfigService;
using qav::test::XAppTestRoot;
using qav::ui::custom::XModalHook;

// Each slot builds its own option dialog, drives the editors of the design view tab and reads the
// outcome from XUiConfigService by setting number. The tab stores values while the user edits, so
// most checks on the configuration come without OK being pressed; OK matters only for whether the
// dialog may close.
class TstXOptionCreateWindowTypeTab : public QObject
{
    Q_OBJECT

private:
    // Exists only while a test runs: init builds it and cleanup drops it.
    std::unique_ptr<XAppTestRoot> root;

    // The cast is unchecked, so the design view tab must stay first in the view page. The pointer
    // is for use only while the dialog lives.
    static XOptionCreateWindowTypeTab* Tab(XOptionDialog& dialog)
    {
        return static_cast<XOptionCreateWindowTypeTab*>(dialog.GetViewView()->GetTabs().value(0));
    }
    // Sends the text key by key, so every intermediate text passes through the validation as well:
    // "30,45" is checked as "3", "30", "30,", "30,4" and "30,45". For an empty text the clear
    // alone is the edit.
    static void Type(qav::ui::custom::XStringEditWidget* edit, const QString& text)
    {
        QLineEdit* line = edit->GetLineEdit();
        line->clear();
        if (!text.isEmpty())
            QTest::keyClicks(line, text);
    }

private slots:
    void initTestCase() { qav::InitAppResources(); }

    void init()
    {
        // The new root is built before the assignment would destroy an old one, so cleanup must
        // already have emptied the pointer; two roots would otherwise overlap.
        root = std::make_unique<XAppTestRoot>();
        // Start runs with the first-start flag on, and it goes off again before a dialog is built.
        // X_APPLICATION is global, so these values are set anew for each test.
        X_APPLICATION.SetIsFirst(true);
        QVERIFY(XAppTestRoot::Start());
        X_APPLICATION.SetIsFirst(false);
        X_APPLICATION.isNewDatabase = false; // the test seeds its own data: no base-data import
        X_APPLICATION.moduleFlags = 1;
    }

    // Runs after a failed test too. The dialogs are locals of the slots, so they are gone before
    // the root is.
    void cleanup() { root.reset(); }

    void lightPositionNote()
    {
        auto& config = XUiConfigService::GetService();
        XOptionDialog dialog(nullptr);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        XOptionCreateWindowTypeTab* tab = Tab(dialog);
        QCOMPARE(tab->GetTitle(), QStringLiteral("模型视图"));
        Type(tab->GetLightPositionEdit(), QStringLiteral("1000,1000"));
        QCOMPARE(dialog.GetErrorLabel()->text(), QStringLiteral("坐标需要x,y,z三个分量，并且使用逗号分隔"));
        // Two components are not stored at all, nor is any shorter text on the way, so setting 88
        // still has its starting value.
        QCOMPARE(config.GetStrVal(88), QStringLiteral("1000,1000,1000"));
        Type(tab->GetLightPositionEdit(), QStringLiteral("1000,1000,500"));
        QCOMPARE(config.GetStrVal(88), QStringLiteral("1000,1000,500"));
        // A note never blocks OK.
        dialog.AcceptClicked();
        QCOMPARE(accepted.count(), 1);
    }

    void polarAnglesBlockOk_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blocks");
        QTest::addColumn<QString>("stored");
        QTest::newRow("letter") << "30,a" << true << "30"; // "3" and "30" were valid keystrokes on the way
        QTest::newRow("trailing comma") << "30," << true << "30";
        // The text is invalid for a moment at "30,", so the error raised there must be withdrawn
        // by the next digit.
        QTest::newRow("valid") << "30,45" << false << "30,45";
        // An empty list is an accepted answer: it is stored as empty and does not hold OK back.
        QTest::newRow("empty") << "" << false << "";
    }

    void polarAnglesBlockOk()
    {
        QFETCH(QString, text);
        QFETCH(bool, blocks);
        QFETCH(QString, stored);
        auto& config = XUiConfigService::GetService();
        XOptionDialog dialog(nullptr);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        XOptionCreateWindowTypeTab* tab = Tab(dialog);
        // A pending error first, so that a valid or empty text shows it is withdrawn.
        Type(tab->GetPolarAnglesEdit(), QStringLiteral("x"));
        Type(tab->GetPolarAnglesEdit(), text);
        QCOMPARE(config.GetStrVal(2), stored);
        dialog.AcceptClicked();
        // A refused OK must leave the message standing, while an accepted one leaves the error
        // line empty.
        QCOMPARE(accepted.count(), blocks ? 0 : 1);
        QCOMPARE(dialog.GetErrorLabel()->text(), blocks ? QStringLiteral("多个值之间请使用英文逗号分隔") : QString());
    }

    void colours()
    {
        auto& config = XUiConfigService::GetService();
        XOptionDialog dialog(nullptr);
        XOptionCreateWindowTypeTab* tab = Tab(dialog);
        // The hook captures this by reference, so changing it later changes what the next colour
        // request returns.
        QColor answer(10, 20, 30, 128);
        XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
            return request.kind == XModalHook::Kind::Color ? QVariant(answer) : QVariant();
        });
        // The editor is found by its first setting number. Red goes to 18, blue to 20 and alpha to
        // 21, here 10, 30 and 128.
        auto* background = qobject_cast<qav::ui::custom::XColorEditWidget*>(tab->GetEditor(18));
        QVERIFY(background);
        background->GetButton()->click();
        QCOMPARE(config.GetStrVal(18), QStringLiteral("10"));
        QCOMPARE(config.GetStrVal(20), QStringLiteral("30"));
        QCOMPARE(config.GetStrVal(21), QStringLiteral("128"));
        // The border has no alpha: setting 21 and the highlight alpha stay.
        answer = QColor(1, 2, 3, 7);
        auto* border = qobject_cast<qav::ui::custom::XColorEditWidget*>(tab->GetEditor(22));
        border->GetButton()->click();
        QCOMPARE(config.GetStrVal(22), QStringLiteral("1"));
        QCOMPARE(config.GetStrVal(24), QStringLiteral("3"));
        // The second answer carries alpha 7; had the border passed it on, 21 or 67 would now read
        // 7.
        QCOMPARE(config.GetStrVal(21), QStringLiteral("128"));
        QCOMPARE(config.GetIntVal(67), 255);
    }

    void dimensionFont()
    {
        auto& config = XUiConfigService::GetService();
        XOptionDialog dialog(nullptr);
        QFont chosen(QStringLiteral("DejaVu Sans"), 12);
        // Strike-out and underline get opposite values, so a mix-up of settings 54 and 55 would
        // fail both checks.
        chosen.setStrikeOut(true);
        chosen.setUnderline(false);
        XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
            return request.kind == XModalHook::Kind::Font ? QVariant(chosen) : QVariant();
        });
        auto* font = qobject_cast<qav::ui::custom::XFontEditWidget*>(Tab(dialog)->GetEditor(41));
        QVERIFY(font);
        font->GetButton()->click();
        QCOMPARE(config.GetStrVal(41), QStringLiteral("DejaVu Sans"));
        QCOMPARE(config.GetStrVal(40), QStringLiteral("12"));
        QVERIFY(config.GetBoolVal(54));
        QVERIFY(!config.GetBoolVal(55));
    }

    void polarIncrement()
    {
        auto& config = XUiConfigService::GetService();
        // Must be stored before the dialog is built, because the box takes its value from the
        // setting then. No list entry is selected for this text.
        config.SetVal(1, QStringLiteral("45.0"));
        XOptionDialog dialog(nullptr);
        qav::ui::custom::XComboBox* box = Tab(dialog)->GetPolarIncrementBox()->GetComboBox();
        QCOMPARE(box->currentIndex(), -1);
        // Values the design view cannot step round the circle with are never stored.
        for (const QString& typed : {QStringLiteral("0"), QStringLiteral("abc"), QStringLiteral("0.00000001"),
                                     QStringLiteral("100")}) {
            box->setEditText(typed);
            // Setting the text from code does not count as a user's change, so the signal is sent
            // by hand.
            emit box->SendUserChanged();
            QCOMPARE(config.GetStrVal(1), QStringLiteral("45.0"));
        }
        box->setEditText(QStringLiteral("22.5"));
        emit box->SendUserChanged();
        QCOMPARE(config.GetStrVal(1), QStringLiteral("22.5"));
        box->setEditText(QStringLiteral("7"));
        emit box->SendUserChanged();
        // 360 / 7 is about 51.4, so a value need not divide the circle evenly to be stored.
        QCOMPARE(config.GetStrVal(1), QStringLiteral("7"));
    }

    // The dialog as the user sees it with an invalid list of angles typed: pages with icons, the
    // view page's tabs and the red message; OK leaves it open.
    void screenshotWithError()
    {
        XOptionDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.GetPageList()->setCurrentRow(1);
        // Selecting a row from code sends no click, so the handler that switches the page is
        // called directly.
        dialog.ItemClicked(dialog.GetPageList()->item(1));
        Type(Tab(dialog)->GetPolarAnglesEdit(), QStringLiteral("30,a"));
        QPushButton* ok = nullptr;
        // The button is found by its caption and pressed with a real mouse click, which also tests
        // its connection; the other slots call AcceptClicked themselves.
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("确定"))
                ok = button;
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        // Lets pending layout and paint events run, so that the label has its final place and
        // colour when the dialog is grabbed.
        QTest::qWait(200);
        // The dialog's own pixels: a picture of the screen would show any other test's window lying
        // over it on the shared X server.
        const QImage image = dialog.grab().toImage();
        // QImage::save creates no directories.
        QDir().mkpath(QStringLiteral(QAV_SCREENSHOT_DIR));
        QVERIFY(image.save(QStringLiteral(QAV_SCREENSHOT_DIR "/option_dialog_view_error.png")));
        // The rectangle is relative to the label's parent and is used as image coordinates, which
        // requires the label to sit directly in the dialog and one image pixel per logical pixel.
        const QRect label = dialog.GetErrorLabel()->geometry();
        bool red = false;
        for (int y = label.top(); y <= label.bottom() && !red; ++y)
            for (int x = label.left(); x <= label.right() && !red; ++x) {
                const QColor c = image.pixelColor(x, y);
                // One clearly red pixel is enough and ends both loops; the thresholds leave out
                // the paler, blended pixels at the edges of the letters.
                red = c.red() > 180 && c.green() < 80 && c.blue() < 80;
            }
        QVERIFY(red);
    }
};

QTEST_MAIN(TstXOptionCreateWindowTypeTab)
#include "tst_x_option_create_window_type_tab.moc"
