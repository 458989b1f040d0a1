// The region types view and its picture dialog in real widgets on SQLite and MariaDB: the texture
// hint, Add under privilege 618 (507 and the row dropped without it), deletion by marking, the save
// handing the enterprise a fresh list; the picture dialog's size and type checks, the 200 x 200 PNG
// under the data root, and 507 without privilege 305.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_region_type_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/doorwindow/x_polyline_region_type_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_enhance_image_list_widget.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/dialog/doorwindow/x_region_type_image_dialog.h"
#include "ui/view/doorwindow/x_polyline_region_type_view.h"
#include "x_application.h"
#include "api_cpp/repository/x_object_repository.h"
#include "x_test_cloud_server.h"
#include "x_test_database.h"
#include "x_test_network.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::doorwindow::XPolylineRegionTypeEntity;
using qav::ui::custom::XModalHook;
using qav::ui::dialog::XRegionTypeImageDialog;
using qav::ui::view::XPolylineRegionTypeView;

namespace {

// Open hands this id to each view, and initTestCase gives it to the enterprise that X_APPLICATION
// points to, so the list checked after a save belongs to the view's own enterprise.
const QString ENTERPRISE = QStringLiteral("e1");

// A picture file of `width` x `height`, padded with trailing bytes to `bytes` when given (a PNG
// reader stops at its end marker).
QString Picture(const QTemporaryDir& dir, const QString& name, int width, int height, const char* format,
                qint64 bytes = -1)
{
    // The file lies in the caller's temporary directory and vanishes with it, so `dir` must
    // outlive each use of the returned path.
    const QString path = dir.filePath(name);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(path, format);
    // 0 is a real size here and cuts the file to nothing, while the default -1 keeps the size the
    // encoder produced.
    if (bytes >= 0) {
        QFile file(path);
        // ReadWrite keeps the picture just saved; WriteOnly alone would truncate it before the
        // resize.
        file.open(QIODevice::ReadWrite);
        file.resize(bytes);
    }
    return path;
}

// Plays the part of the window around a view: it collects the messages and answers the privilege
// questions. The lambdas hold `this`, so a Listener has to outlive the views it watches; the tests
// declare it first for that reason.
struct Listener {
    QStringList messages;
    // Read anew at each question, so a test can withdraw a privilege while a view is open.
    QList<qav::core::XPT_TYPE> granted{305, 618};
    void Watch(QObject* object)
    {
        if (auto* view = qobject_cast<qav::ui::view::XBaseView*>(object)) {
            QObject::connect(view, &qav::ui::view::XBaseView::SendCommandMsg, view,
                             [this](XInfo& info) { messages << info.GetInfo(); });
            QObject::connect(view, &qav::ui::view::XBaseView::SendGetIsPrivileges, view,
                             [this](const QList<qav::core::XPT_TYPE>& types, bool& result) {
                                 // Each asked type must be granted, and an empty question counts
                                 // as granted. With granted = {618}, asking for {305, 618} turns
                                 // false at 305 and stays false.
                                 result = true;
                                 for (auto type : types)
                                     result = result && granted.contains(type);
                             });
        }
    }
};

} // namespace

// Runs the same four tests against the data source given to the constructor. The database is
// opened once and reset before each test, so row counts start afresh, while the data root
// directory is shared by the whole run. Language, data root and X_APPLICATION are process-wide,
// which is why cleanupTestCase puts the latter two back before main starts the next run.
class TestPolylineRegionTypeView : public QObject
{
    Q_OBJECT
public:
    explicit TestPolylineRegionTypeView(qav::core::XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        // Some expected texts below are literals in one language, so the language is fixed before
        // a view builds its labels.
        XLanguage::LANGUAGE_TYPE = 0;
        QVERIFY(root_.isValid());
        qav::core::XDataRoot::SetPath(root_.path());
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("region_types"),
                          {"XPolylineRegionTypeEntity", "XUsersLogEntity", "XSystemLogEntity"}, &why),
                 qPrintable(why));
        enterprise_ = std::make_unique<qav::entity::customer::XEnterpriseEntity>(QStringLiteral("u1"), QStringLiteral("企业"));
        enterprise_->SetId(ENTERPRISE);
        // The application only borrows this pointer; enterprise_ remains the owner.
        qav::X_APPLICATION.enterprise = enterprise_.get();
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }
    void cleanupTestCase()
    {
        // Cleared while enterprise_ is still alive, so the global never points to a destroyed
        // enterprise between the two runs.
        qav::X_APPLICATION.enterprise = nullptr;
        qav::X_APPLICATION.SetMaxTextureSize(-1);
        qav::core::XDataRoot::SetPath(QString());
        db_.Close();
    }

    void hintTellsTheTextureSize();
    void addDeleteAndSave();
    void pictureChecksAndLocalFile();
    void pictureInTheEnterpriseEdition();

private:
    // Builds a view without a parent, owned by the caller. The enterprise id and the listener come
    // before InitUiAndData, so loading already knows its enterprise, and questions or messages
    // raised during it reach the listener.
    std::unique_ptr<XPolylineRegionTypeView> Open(Listener& listener)
    {
        auto view = std::make_unique<XPolylineRegionTypeView>(nullptr);
        view->SetEnterpriseId(ENTERPRISE);
        listener.Watch(view.get());
        XInfo info;
        view->InitUiAndData(info);
        return view;
    }

    qav::core::XDataSourceType type_;
    qav::test::XTestDatabase db_;
    QTemporaryDir root_;
    std::unique_ptr<qav::entity::customer::XEnterpriseEntity> enterprise_;
};

void TestPolylineRegionTypeView::hintTellsTheTextureSize()
{
    const QString powers = QStringLiteral("图片尺寸需要满足2的幂次方，否则系统将自动绽放，这可能会导致性能问题。");
    Listener listener;
    qav::X_APPLICATION.SetMaxTextureSize(-1);
    // The hint is read from a view opened after the size was set. The second case opens another
    // view instead of expecting an open one to follow the change.
    QCOMPARE(Open(listener)->GetHintLabel()->text(),
             QStringLiteral("设备允许的最大图片尺寸：未初始化，请打开[模型编辑视图]将自动初始化。") + powers);
    qav::X_APPLICATION.SetMaxTextureSize(16384);
    auto view = Open(listener);
    QCOMPARE(view->GetHintLabel()->text(), QStringLiteral("设备允许的最大图片尺寸：16384*16384。") + powers);
    QCOMPARE(view->GetTitle(), XLanguage::Tr({95, 1273, 47, 140}));
}

// Add stores at once; without 618 it says 507 and the row goes again. A deleted row hides, the later
// rows keep their numbers; Save removes its row and hands the enterprise the stored list.
void TestPolylineRegionTypeView::addDeleteAndSave()
{
    Listener listener;
    auto view = Open(listener);
    view->Add();
    view->Add();
    // Counted before BeginSave, so the two rows can only come from Add itself.
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_polyline_region_type")).toInt(), 2);
    const QString first = view->GetRegionTypes().at(0)->GetId();
    const QString second = view->GetRegionTypes().at(1)->GetId();
    view->PropertyChange(second, QStringLiteral("name"), QStringLiteral("玻璃"));
    view->PropertyChange(second, QStringLiteral("code"), QStringLiteral("G1"));
    view->Del({first});
    auto* grid = view->GetTable()->GetTableWidget();
    QCOMPARE(qav::test::TableRowIds(grid), QStringList{second});
    QCOMPARE(grid->GetRowList().first()->GetNum(), QStringLiteral("2"));
    QVERIFY(view->BeginSave());
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_polyline_region_type")).toInt(), 1);
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT name FROM tb_polyline_region_type")).toString(), QStringLiteral("玻璃"));
    QCOMPARE(enterprise_->GetRegionTypeList().size(), 1);
    // The title joins name and code: 玻璃 and G1 give 玻璃(G1). Both were typed through
    // PropertyChange, so this also shows that the edits reached the enterprise's list.
    QCOMPARE(enterprise_->GetRegionTypeList().first()->GetTitle(), QStringLiteral("玻璃(G1)"));

    listener.granted = {305};
    listener.messages.clear();
    view->Add();
    QCOMPARE(listener.messages, QStringList{XLanguage::Tr(507)});
    // The view's list and its grid are checked apart: two entries in the list, one row on screen.
    // GetRegionTypes is therefore no measure of the visible rows.
    QCOMPARE(view->GetRegionTypes().size(), 2);
    QCOMPARE(qav::test::TableRowIds(grid), QStringList{second});
}

// Through the row's thumbnail button and the file-dialog hook: empty, over 5 MB and .bmp refused,
// exactly 5 MB accepted; PHOTO.JPG of 1000 x 500 becomes a 200 x 200 PNG at the region type's path and
// the only picture shown; without 305 the dialog refuses with 507.
void TestPolylineRegionTypeView::pictureChecksAndLocalFile()
{
    Listener listener;
    auto view = Open(listener);
    view->Add();
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    XPolylineRegionTypeEntity* regionType = view->GetRegionTypes().first();
    QTemporaryDir files;
    const QString empty = Picture(files, "empty.png", 10, 10, "PNG", 0);
    // 5242880 is 5 x 1024 x 1024, the last size accepted; the next file is one byte longer and
    // must be refused.
    const QString exact = Picture(files, "exact.png", 10, 10, "PNG", 5242880);
    const QString over = Picture(files, "over.png", 10, 10, "PNG", 5242881);
    const QString bmp = Picture(files, "plan.bmp", 10, 10, "BMP");
    const QString photo = Picture(files, "PHOTO.JPG", 1000, 500, "JPG");

    QStringList picks;
    QStringList shown;
    QStringList status;
    bool grabbed = false;
    // Answers whatever would otherwise wait for a person: a file question gets the next pick, the
    // picture dialog is driven right here, and anything else gets an invalid QVariant. The
    // captured variables are declared earlier, so they outlive the scope.
    XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
        if (request.kind == XModalHook::Kind::OpenFile)
            return picks.isEmpty() ? QString() : picks.takeFirst();
        if (auto* dialog = qobject_cast<XRegionTypeImageDialog*>(request.object)) {
            // The count is taken once because the clicks shorten `picks`. Comparing a rising index
            // with the live size would stop after 3 of the 5 files.
            for (int n = picks.size(); n > 0; --n) {
                dialog->AddBtnClicked();
                const QList<QVariant> ids = dialog->GetImageList()->GetImageListView()->GetAllIdList();
                shown << QString::number(ids.size());
            }
            // Only the first dialog is grabbed, after its picks, so the accepted picture is in the
            // screenshot. The file name depends on the database, so the second run does not
            // overwrite the first.
            if (!grabbed) {
                grabbed = true;
                dialog->show();
                QTest::qWaitForWindowExposed(dialog);
                dialog->grab().save(qav::test::ScreenshotPath(db_.GetIsMySql() ? "region_picture_mysql.png"
                                                                                : "region_picture.png"));
            }
            // 1 is QDialog::Accepted.
            return 1;
        }
        return QVariant();
    });
    picks = QStringList{empty, over, bmp, exact, photo};
    listener.messages.clear();
    view->Operation(XLanguage::Tr(615), {regionType->GetId()});
    const QString sizeText = XLanguage::Tr(10319) + QStringLiteral(":0 ＜ size ≤ 5MB");
    // One message for each refused file, in the order picked: empty, over, bmp. The two accepted
    // files add none.
    QCOMPARE(listener.messages, (QStringList{sizeText, sizeText, XLanguage::Tr(10021)}));
    // The pictures listed after each click: three refusals leave 0, exact.png makes it 1, and the
    // photo replaces that one, so it stays 1.
    QCOMPARE(shown, (QStringList{"0", "0", "0", "1", "1"}));
    const QImage stored(regionType->GetPath());
    QVERIFY(regionType->GetPath().startsWith(root_.path()));
    // The 2:1 photo ends up square, so a result of 200 x 100 that merely kept the proportions
    // would fail.
    QCOMPARE(stored.size(), QSize(200, 200));
    QVERIFY(regionType->GetPath().endsWith(regionType->GetId() + ".png"));

    // Without 305 nothing is replaced.
    listener.granted = {618};
    // This view finds the region type that the first view's Add stored. The messages are cleared
    // after opening, so only the refusal is compared.
    auto other = Open(listener);
    listener.messages.clear();
    picks = QStringList{exact};
    other->Operation(XLanguage::Tr(615), {other->GetRegionTypes().first()->GetId()});
    QCOMPARE(listener.messages, QStringList{XLanguage::Tr(507)});
    // Drops a pick the refused click may not have taken.
    picks.clear();
}

// Client type 2 against the stand-in: the stored picture is fetched and shown; a new one is the
// picked file itself, uploaded with the region type's id, and nothing is written under the data root.
void TestPolylineRegionTypeView::pictureInTheEnterpriseEdition()
{
    qav::test::XTestCloudServer server;
    QTemporaryDir folder;
    QString why;
    QVERIFY2(server.Start(folder.path(), false, &why), qPrintable(why));
    qav::test::XTestNetwork network(server.GetRootUrl());
    network.Init();
    QVERIFY(network.GetIsTestLink());
    qav::core::XBaseNetwork* saved = qav::core::XObjectRepository::X_NETWORK;
    qav::core::XObjectRepository::X_NETWORK = &network;
    XPolylineRegionTypeEntity regionType(ENTERPRISE, QStringLiteral("玻璃"), QStringLiteral("G1"));
    QTemporaryDir files;
    QFile png(Picture(files, "old.png", 7, 7, "PNG"));
    QVERIFY(png.open(QIODevice::ReadOnly));
    // Has to be in place before the dialog is built, since the picture is expected right after
    // construction. The region type's id is the key on both sides.
    server.SetImage(QStringLiteral("polylineRegionType"), regionType.GetId(), png.readAll());
    {
        // The enclosing block ends the dialog and the hook while the test network is still the one
        // in use.
        XRegionTypeImageDialog dialog(2, ENTERPRISE, true, &regionType, nullptr);
        QCOMPARE(dialog.GetImageList()->GetImageListView()->GetAllIdList(), QList<QVariant>{regionType.GetId()});
        const QString photo = Picture(files, "PHOTO.JPG", 1000, 500, "JPG");
        XModalHook::Scope scope([&photo](const XModalHook::Request&) -> QVariant { return photo; });
        dialog.AddBtnClicked();
        const QList<qav::test::XCloudRequest> uploads = server.GetRequests(QStringLiteral("/client/uploadImage"));
        QCOMPARE(uploads.size(), 1);
        QCOMPARE(uploads.first().Field(QStringLiteral("entityId")), regionType.GetId());
        QCOMPARE(uploads.first().Field(QStringLiteral("type")), QStringLiteral("polylineRegionType"));
        QFile picked(photo);
        QVERIFY(picked.open(QIODevice::ReadOnly));
        // Compared byte for byte: the 1000 x 500 JPG travels unscaled and unconverted, unlike the
        // local case with its 200 x 200 PNG.
        QCOMPARE(uploads.first().fileData, picked.readAll());
        QCOMPARE(dialog.GetImageList()->GetImageListView()->GetAllIdList().size(), 1);
        QVERIFY(!QFile::exists(regionType.GetPath()));
        QVERIFY(regionType.GetImage().isNull()); // the caller's record is left as it was
    }
    qav::core::XObjectRepository::X_NETWORK = saved;
}

int main(int argc, char** argv)
{
    // Keeps the xcb platform plugin from loading a GL integration; it must be set before
    // QApplication loads that plugin.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    int failed = 0;
    {
        // Each test object lives in its own block, so the SQLite run and its temporary directory
        // are gone before the second run begins.
        TestPolylineRegionTypeView sqlite(qav::core::XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestPolylineRegionTypeView mysql(qav::core::XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    // qExec returns the number of failed tests, so the exit code is 0 only when both runs pass.
    return failed;
}

#include "tst_x_polyline_region_type_view.moc"
