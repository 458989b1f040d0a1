// A 保存 of 5,000 imported material types killed halfway: the type list is one transaction, so the
// database holds none of it afterwards, and importing the same workbook again stores every type.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "tool/x_xlsx_document.h"
#include "ui/view/material/x_material_type_view.h"
#include "x_application.h"
#include "x_door_window_view_probe.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <cstdio>
#include <memory>

using namespace qav::core;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::test::XViewHost;
using qav::ui::custom::XModalHook;
using qav::ui::view::XMaterialTypeView;

namespace {

const QStringList CLASSES{"XMaterialTypeEntity", "XMaterialParamEntity", "XSectionPolylineEntity",
                          "XSectionPolylinePointEntity", "XUsersLogEntity"};
const int TYPE_COUNT = 5000;
// The child saves this many imported types, then the one that waits to be killed.
const int KILLED_AFTER = TYPE_COUNT / 2;
const char CHILD_VARIABLE[] = "QAV_TEST_TYPE_SAVE_CHILD";
const char WAITING[] = "types written, waiting to be killed";
const QString ENTERPRISE = QStringLiteral("e-killed-save");

// A type whose save, once its row is written inside the list's transaction, says so on standard
// output and waits for the test to kill the process (two minutes at most, then it fails the save).
class XTypeWaitingToBeKilled : public XMaterialTypeEntity
{
public:
    using XMaterialTypeEntity::XMaterialTypeEntity;
    bool Save(XInfo& info) override
    {
        if (!XMaterialTypeEntity::Save(info))
            return false;
        std::fputs(WAITING, stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        for (int second = 0; second < 120; ++second)
            QThread::sleep(1);
        return false;
    }
};

// A workbook of the type view's columns: title, code, kind, use count, parameters, colour, sort, remark.
bool WriteTypes(const QString& path)
{
    const int columns[8] = {254, 120, 561, 810, 236, 318, 157, 46};
    XXlsxDocument book;
    for (int c = 0; c < 8; ++c)
        book.write(1, c + 1, XLanguage::Tr(columns[c]));
    for (int k = 0; k < TYPE_COUNT; ++k) {
        book.write(k + 2, 1, QStringLiteral("型材%1").arg(k));
        book.write(k + 2, 2, QStringLiteral("T%1").arg(k));
        book.write(k + 2, 3, XLanguage::Tr(121));
        book.write(k + 2, 7, k);
    }
    return book.saveAs(path);
}

// The type view of the enterprise as the dock holds it: messages and privileges through `host`.
std::unique_ptr<XMaterialTypeView> OpenTypes(XViewHost& host)
{
    auto view = std::make_unique<XMaterialTypeView>(nullptr);
    host.Attach(view.get(), ENTERPRISE);
    XInfo info;
    if (!view->InitUiAndData(info))
        return nullptr;
    return view;
}

// Imports the workbook at `path` into the view, the file dialog answered with it.
void Import(XMaterialTypeView& view, const QString& path)
{
    XModalHook::Scope scope([&path](const XModalHook::Request&) -> QVariant { return path; });
    view.MTExcelImportBtnClicked(XLanguage::Tr(687));
}

// The child: on the parent's SQLite file, imports the workbook, puts the waiting type after the
// first KILLED_AFTER types and saves.
int RunChild(const QString& databasePath, const QString& workbookPath)
{
    XLanguage::LANGUAGE_TYPE = 0;
    XDataSource source(XDST_SQLITE, QString(), QString(), QString(), QString(), 0);
    source.CreateSqlDatabaseByThread(databasePath);
    if (!source.GetIsOpen())
        return 2;
    XObjectRepository::X_DATA_SOURCE = &source;
    XObjectRepository::NETWORK_OR_DATA_SOURCE = false;
    // The application owns the enterprise, as after a start.
    auto* enterprise = new XEnterpriseEntity(QStringLiteral("u1"), QStringLiteral("门窗厂"));
    enterprise->SetId(ENTERPRISE);
    qav::X_APPLICATION.enterprise = enterprise;
    XViewHost host;
    std::unique_ptr<XMaterialTypeView> view = OpenTypes(host);
    if (!view)
        return 3;
    Import(*view, workbookPath);
    QList<XMaterialTypeEntity*>& types = enterprise->GetMaterialTypeList();
    if (types.size() != TYPE_COUNT)
        return 4;
    types.insert(KILLED_AFTER, new XTypeWaitingToBeKilled(ENTERPRISE, QStringLiteral("WAIT"), QStringLiteral("等待"),
                                                          QString(), qav::entity::material::XMT_LINE, QColor(Qt::red)));
    view->BeginSave();
    // Reached only when the save ended without the waiting type (or the parent did not kill).
    std::fputs(qPrintable(host.All()), stderr);
    return 5;
}

} // namespace

class TstMaterialTypeSaveKilled : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("type_save_killed"), CLASSES, &why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }
    void cleanup()
    {
        view_.reset();
        qav::X_APPLICATION.enterprise = nullptr;
        enterprise_.reset();
    }

    void killedSaveStoresNoneAndTheWorkbookImportsAgain();

private:
    qav::test::XTestDatabase db_;
    std::unique_ptr<XEnterpriseEntity> enterprise_;
    XViewHost host_;
    std::unique_ptr<XMaterialTypeView> view_;
};

void TstMaterialTypeSaveKilled::killedSaveStoresNoneAndTheWorkbookImportsAgain()
{
    QTemporaryDir dir;
    const QString workbook = dir.filePath(QStringLiteral("types.xlsx"));
    QVERIFY(WriteTypes(workbook));

    // The child saves and is killed once KILLED_AFTER types and the waiting one are written.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(CHILD_VARIABLE), db_.GetSqlitePath() + QLatin1Char('\n') + workbook);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY2(child.waitForStarted(30000), qPrintable(child.errorString()));
    QByteArray output;
    QElapsedTimer waited;
    waited.start();
    while (!output.contains(WAITING) && child.state() == QProcess::Running && waited.elapsed() < 300000) {
        child.waitForReadyRead(1000);
        output += child.readAllStandardOutput();
    }
    QVERIFY2(output.contains(WAITING),
             qPrintable(QStringLiteral("exit %1: ").arg(child.exitCode()) + QString::fromUtf8(output)
                        + QString::fromUtf8(child.readAllStandardError())));
    child.kill();
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    // All or none: none of the types, and no log of a save that did not happen.
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material_type")).toInt(), 0);
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_users_log")).toInt(), 0);

    // The same workbook imports again, no code refused as a duplicate, and one 保存 stores it whole.
    enterprise_ = std::make_unique<XEnterpriseEntity>(QStringLiteral("u1"), QStringLiteral("门窗厂"));
    enterprise_->SetId(ENTERPRISE);
    qav::X_APPLICATION.enterprise = enterprise_.get();
    view_ = OpenTypes(host_);
    QVERIFY(view_);
    Import(*view_, workbook);
    QCOMPARE(enterprise_->GetMaterialTypeList().size(), TYPE_COUNT);
    QVERIFY2(host_.All().contains(QStringLiteral("导入%1行").arg(TYPE_COUNT)), qPrintable(host_.All()));
    QElapsedTimer saving;
    saving.start();
    QVERIFY(view_->BeginSave());
    qInfo("saved %d types in %lld ms", TYPE_COUNT, static_cast<long long>(saving.elapsed()));
    QVERIFY2(host_.All().contains(XLanguage::Tr(175)), qPrintable(host_.All()));
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(DISTINCT name) FROM tb_material_type WHERE enterprise_id='%1'")
                            .arg(ENTERPRISE))
                 .toInt(),
             TYPE_COUNT);
    QVERIFY(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_users_log")).toInt() > 0);
    view_->resize(1200, 640);
    view_->show();
    QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
    QVERIFY(view_->grab().save(qav::test::ScreenshotPath(QStringLiteral("material_types_saved_after_kill.png"))));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString child = qEnvironmentVariable(CHILD_VARIABLE);
    if (!child.isEmpty()) {
        const QStringList paths = child.split(QLatin1Char('\n'));
        return paths.size() == 2 ? RunChild(paths.at(0), paths.at(1)) : 1;
    }
    TstMaterialTypeSaveKilled test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_material_type_save_killed.moc"
