// The catalogue on a full disk: the database and the data root on a small tmpfs that the test fills
// up. An import and its save say that the disk is full in words, keep the rows on screen and
// unsaved, leave the stored data whole and the day's log without a cut line; once space is freed,
// 保存 stores them.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "tool/x_xlsx_document.h"
#include "ui/view/material/x_material_view.h"
#include "x_application.h"
#include "x_door_window_view_probe.h"
#include "x_full_disk.h"
#include "x_log_message_handler.h"
#include "x_test_database.h"
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace qav::core;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::test::XViewHost;
using qav::ui::custom::XModalHook;
using qav::ui::view::XMaterialView;

namespace {

const QStringList CLASSES{"XMaterialTypeEntity", "XMaterialEntity", "XMaterialParamEntity", "XMaterialParamValueEntity",
                          "XMaterialBrandEntity", "XMaterialExtendUnitEntity", "XUsersLogEntity",
                          "XProjectMaterialEntity", "XSectionPolylineEntity", "XSectionPolylinePointEntity"};
const int ROWS = 2000;

} // namespace

class TstMaterialFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        if (!disk_.Mount(QStringLiteral("12m"), &why))
            QSKIP(qPrintable(why));
        XDataRoot::SetPath(disk_.GetPath());
        previous_ = qInstallMessageHandler(qav::LogMessageHandler);
        db_.SetSqliteFolder(disk_.GetPath());
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("full_disk"), CLASSES, &why), qPrintable(why));
        enterprise_ = std::make_unique<XEnterpriseEntity>(QStringLiteral("u1"), QStringLiteral("门窗厂"));
        qav::X_APPLICATION.enterprise = enterprise_.get();
        auto* kept = new XMaterialEntity(enterprise_->GetId(), QString());
        kept->SetName(QStringLiteral("存量"));
        kept->SetCode(QStringLiteral("K1"));
        XInfo info;
        QVERIFY2(kept->Save(info), qPrintable(info.GetInfo()));
        enterprise_->AppendMaterial(kept);
    }
    void cleanupTestCase()
    {
        qav::X_APPLICATION.enterprise = nullptr;
        enterprise_.reset();
        db_.Close();
        if (previous_)
            qInstallMessageHandler(previous_);
        XDataRoot::SetPath(QString());
    }

    void importOnAFullDiskIsSaidAndKeptUntilSpaceIsFreed();

private:
    qav::test::XFullDisk disk_;
    QtMessageHandler previous_ = nullptr;
    qav::test::XTestDatabase db_;
    std::unique_ptr<XEnterpriseEntity> enterprise_;
};

void TstMaterialFullDisk::importOnAFullDiskIsSaidAndKeptUntilSpaceIsFreed()
{
    XViewHost host;
    XMaterialView view(nullptr);
    host.Attach(&view, enterprise_->GetId());
    XInfo ready;
    QVERIFY(view.InitUiAndData(ready));
    view.resize(1200, 640);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTemporaryDir outside;
    const QString path = outside.filePath(QStringLiteral("rows.xlsx"));
    {
        XXlsxDocument book;
        book.write(1, 1, XLanguage::Tr(45));
        for (int k = 0; k < ROWS; ++k) {
            book.write(k + 2, 1, QStringLiteral("导入件%1").arg(k));
            book.write(k + 2, 2, QStringLiteral("F%1").arg(k));
        }
        QVERIFY(book.saveAs(path));
    }
    // The day's log has its file before the disk fills: its last page takes part of a line, and the
    // rest of that line finds no room.
    X_LOG_INFO << QStringLiteral("满盘之前");
    QVERIFY(disk_.Fill());
    // The log meets the full disk too.
    for (int i = 0; i < 50; ++i)
        X_LOG_INFO << QStringLiteral("满盘之前的日志行 %1 ").arg(i) + QString(200, QLatin1Char('x'));
    {
        XModalHook::Scope scope([&](const XModalHook::Request&) -> QVariant { return path; });
        view.MExcelImportBtnClicked(XLanguage::Tr(687));
    }
    QVERIFY(view.GetIsChanged());
    QVERIFY2(host.All().contains(XLanguage::Tr(30002)), qPrintable(host.All().left(600)));
    QVERIFY2(!host.All().contains(QStringLiteral("无法获取行")), qPrintable(host.All().left(600)));
    QVERIFY(!host.All().contains(XLanguage::Tr(175)));
    QCOMPARE(enterprise_->GetMaterialList().size(), ROWS + 1);
    QCOMPARE(enterprise_->GetMaterialList().last()->GetEntityState(), 0);
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material")).toInt(), 1);
    QCOMPARE(db_.Scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // 保存 again while the disk is still full: said again, nothing lost.
    host.messages.clear();
    QVERIFY(!view.BeginSave());
    QVERIFY2(host.All().contains(XLanguage::Tr(30002)), qPrintable(host.All().left(600)));
    QVERIFY(view.GetIsChanged());
    // Every line of the day's log is whole.
    QFile log(qav::GetLogFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    QVERIFY(logged.isEmpty() || logged.endsWith("\r\n"));
    log.close();

    QVERIFY(disk_.Free());
    host.messages.clear();
    QVERIFY2(view.BeginSave(), qPrintable(host.All().left(600)));
    QVERIFY(!view.GetIsChanged());
    QVERIFY(host.All().contains(XLanguage::Tr(175)));
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material")).toInt(), ROWS + 1);
    QCOMPARE(db_.Scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

int main(int argc, char** argv)
{
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    TstMaterialFullDisk test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_material_full_disk.moc"
