// The project picker on SQLite: the enterprise's projects in service order, the current project
// preselected (the first without one), a choice changing id and name, cancel, and an enterprise
// without projects, whose picker cannot be confirmed.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "ui/dialog/x_select_project_dialog.h"
#include "x_application.h"
#include "x_test_database.h"
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using qav::core::NULL_STRING;
using qav::ui::dialog::XSelectProjectDialog;

// Checks the project picker on a database filled once for all tests: two projects of the current
// enterprise, whose ids are kept in saving order, and one of another enterprise. The dialog takes
// its enterprise from the global X_APPLICATION while it is constructed, so that pointer has to be
// right at this moment. The tests only read the stored projects and can therefore share them.
class TestXSelectProjectDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(root_.isValid());
        // Set before the database is opened and any dialog is built, so whatever asks for the data
        // root gets the temporary folder.
        qav::core::XDataRoot::SetPath(root_.path());
        QString why;
        QVERIFY2(db_.Open(qav::core::XDST_SQLITE, QStringLiteral("projectpicker"), {"XProjectEntity", "XUiConfigEntity"},
                          &why),
                 qPrintable(why));
        qav::X_APPLICATION.enterprise = &enterprise_;
        for (const QString& name : {QStringLiteral("甲"), QStringLiteral("乙")}) {
            qav::core::XInfo info;
            auto* project = new qav::entity::customer::XProjectEntity(enterprise_.GetId(), name);
            QVERIFY2(qav::service::customer::XProjectService::GetService().Save(project, false, info),
                     qPrintable(info.GetInfo()));
            // The id is copied before the entity is deleted; ids_ 0 is 甲 and ids_ 1 is 乙, the
            // order the picker must show.
            ids_ << project->GetId();
            delete project;
        }
        qav::core::XInfo info;
        auto* other = new qav::entity::customer::XProjectEntity(QStringLiteral("another"), QStringLiteral("丙"));
        QVERIFY(qav::service::customer::XProjectService::GetService().Save(other, false, info));
        delete other;
    }
    void cleanupTestCase()
    {
        qav::X_APPLICATION.enterprise = nullptr;
        db_.Close();
    }

    void choosesAndCancels()
    {
        XSelectProjectDialog first(QString(), nullptr);
        QCOMPARE(first.windowTitle(), qav::core::XLanguage::Tr(QList<qav::core::XLanguageContentType>{23, 3}));
        QCOMPARE(first.GetComboBox()->count(), 2); // the other enterprise's project is not offered
        QCOMPARE(first.GetSelectedProjectId(), ids_.at(0));
        QCOMPARE(first.GetSelectedProjectName(), QStringLiteral("甲"));

        XSelectProjectDialog dialog(ids_.at(1), nullptr);
        QCOMPARE(dialog.GetComboBox()->currentText(), QStringLiteral("乙"));
        QCOMPARE(dialog.GetSelectedProjectId(), ids_.at(1));
        // Raising the signal does not itself move the box from 乙, so the dialog has to act on the
        // index the signal carries.
        emit dialog.GetComboBox()->activated(0);
        QCOMPARE(dialog.GetSelectedProjectId(), ids_.at(0));
        QCOMPARE(dialog.GetSelectedProjectName(), QStringLiteral("甲"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QPushButton* no = nullptr;
        QPushButton* yes = nullptr;
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->text() == qav::core::XLanguage::Tr(16))
                no = button;
            if (button->text() == qav::core::XLanguage::Tr(15))
                yes = button;
        }
        QVERIFY(no && yes);
        QTest::mouseClick(no, Qt::LeftButton);
        QCOMPARE(dialog.result(), 0);
        // The same dialog is opened again after the cancel, so the earlier result of 0 must not
        // stick once it is confirmed.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(yes, Qt::LeftButton);
        QCOMPARE(dialog.result(), 1);
        QVERIFY(!dialog.isVisible());
    }

    void noProjectsCannotBeConfirmed()
    {
        qav::entity::customer::XEnterpriseEntity empty;
        // The empty enterprise is in place only while the dialog is built, which is when the
        // projects are loaded. The next lines restore the shared one, so the global does not keep
        // the address of a local.
        qav::X_APPLICATION.enterprise = &empty;
        XSelectProjectDialog dialog(ids_.at(0), nullptr);
        qav::X_APPLICATION.enterprise = &enterprise_;
        QCOMPARE(dialog.GetComboBox()->count(), 0);
        // The id passed in is that of a real project, but of an enterprise that is not current; it
        // must not survive as the selection.
        QCOMPARE(dialog.GetSelectedProjectId(), NULL_STRING);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // With nothing to choose, confirming leaves the dialog open, while cancelling still ends
        // it with 0.
        dialog.YesBtnClicked();
        QVERIFY(dialog.isVisible());
        dialog.NoBtnClicked();
        QCOMPARE(dialog.result(), 0);
    }

private:
    // Declared before the database and so destroyed after it: the folder is removed last.
    QTemporaryDir root_;
    qav::test::XTestDatabase db_;
    qav::entity::customer::XEnterpriseEntity enterprise_;
    QStringList ids_;
};

QTEST_MAIN(TestXSelectProjectDialog)
#include "tst_x_select_project_dialog.moc"
