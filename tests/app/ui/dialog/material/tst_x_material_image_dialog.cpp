// The material picture dialog in real widgets on SQLite and MariaDB (local mode): the size and type
// checks, the 200 x 200 PNG under the data root, one default after a double click, and a deletion
// that takes the row and the file; 507 without the edit flag; a file named as a picture that is none
// is said and stores nothing; a name renamed in place held to 50 characters.
#include "api_cpp/entity/material/x_material_image_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/material/x_material_image_service.h"
#include "api_cpp/ui/widget/x_enhance_image_list_widget.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/dialog/material/x_material_image_dialog.h"
#include "x_image_list_probe.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolTip>
#include "x_test_seed.h"
#include <QtTest>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialImageEntity;
using qav::ui::custom::XModalHook;
using qav::ui::dialog::XMaterialImageDialog;

namespace {

// Saves a real picture under the given name and, when bytes is 0 or more, forces the file to
// exactly that length. Shrinking cuts off the encoded data; growing adds bytes behind it, so a
// small picture padded to 5242880 bytes still decodes and tests the size limit alone. The default
// -1 leaves the length the encoder produced.
QString Picture(const QTemporaryDir& dir, const QString& name, int width, int height, const char* format,
                qint64 bytes = -1)
{
    const QString path = dir.filePath(name);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    image.save(path, format);
    if (bytes >= 0) {
        QFile file(path);
        // ReadWrite keeps the content just saved; WriteOnly would empty the file before the
        // resize.
        file.open(QIODevice::ReadWrite);
        file.resize(bytes);
    }
    return path;
}

} // namespace

// Runs the same slots on whichever database the constructor argument names. The slots answer the
// dialog's file request through a modal hook, call its click handlers directly and compare what
// the dialog lists or says with the rows of tb_material_image and, where files matter, with the
// files under root_.
class TestMaterialImageDialog : public QObject
{
    Q_OBJECT
public:
    explicit TestMaterialImageDialog(qav::core::XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QVERIFY(root_.isValid());
        // Has to come before the first dialog, so that pictures are written below the temporary
        // directory; addDefaultAndDelete checks a stored path against it.
        qav::core::XDataRoot::SetPath(root_.path());
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("material_images"), {"XMaterialImageEntity", "XSystemLogEntity", "XMaterialEntity"}, &why),
                 qPrintable(why));
    }
    void init()
    {
        QString why;
        // The slots expect absolute row counts, so each must start without the rows of the one
        // before.
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // The material "m1" whose pictures the dialog shows is stored: its pictures are written only under it.
        QVERIFY(qav::test::StoreOwnersOf(
            qav::entity::material::XMaterialImageEntity(QStringLiteral("e1"), QStringLiteral("m1"), QString(), false)));
    }
    void cleanupTestCase()
    {
        // The data root is static while root_ is deleted with this object, so the path is taken
        // off it here; the next run in the same process sets its own.
        qav::core::XDataRoot::SetPath(QString());
        db_.Close();
    }

    void addDefaultAndDelete();
    void fileThatIsNoPictureIsSaid();
    void renameInPlaceKeepsTheBound_data();
    void renameInPlaceKeepsTheBound();

private:
    // Counts in the table itself, whatever the dialog lists, and over all materials.
    int Rows() const { return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material_image")).toInt(); }

    qav::core::XDataSourceType type_;
    qav::test::XTestDatabase db_;
    QTemporaryDir root_;
};

void TestMaterialImageDialog::addDefaultAndDelete()
{
    QTemporaryDir files;
    const QString empty = Picture(files, "empty.png", 10, 10, "PNG", 0);
    // The limit is 5 x 1024 x 1024 = 5242880 bytes and belongs to the allowed range: this file
    // must be stored, while the next one, a single byte longer, must be refused.
    const QString exact = Picture(files, "exact.png", 10, 10, "PNG", 5242880);
    const QString over = Picture(files, "over.png", 10, 10, "PNG", 5242881);
    // A valid picture of ordinary size, so only the type check can refuse it.
    const QString bmp = Picture(files, "plan.bmp", 10, 10, "BMP");
    // The upper-case ending must pass the type check, and the 2:1 shape shows that the stored
    // picture becomes 200 x 200 whatever the source's proportions.
    const QString photo = Picture(files, "PHOTO.JPG", 1000, 500, "JPG");
    // Each AddBtnClicked takes one entry from the front, so this order fixes both the order of the
    // messages and the order of the stored pictures.
    QStringList picks{empty, over, bmp, exact, photo};
    // Stands in for the file chooser, which would otherwise wait for a user. The scope lasts to
    // the end of the slot and so also covers the read-only dialog below.
    XModalHook::Scope scope([&picks](const XModalHook::Request& request) -> QVariant {
        if (request.kind == XModalHook::Kind::OpenFile)
            return picks.isEmpty() ? QString() : picks.takeFirst();
        return QVariant();
    });
    QStringList told;
    {
        XMaterialImageDialog dialog(1, QStringLiteral("e1"), true, QStringLiteral("m1"), nullptr);
        connect(&dialog, &XMaterialImageDialog::SendCommandInfo, this, [&told](XInfo& info) { told << info.GetInfo(); });
        QCOMPARE(dialog.GetDefaultLabel()->text(), XLanguage::Tr(52) + ":" + XLanguage::Tr(161));
        for (int i = 0; i < 5; ++i)
            dialog.AddBtnClicked();
        const QString sizeText = XLanguage::Tr(10319) + QStringLiteral(":0 ＜ size ≤ 5MB");
        // Three messages for five picks: empty and over give the size text, the BMP gives 10021,
        // and the two accepted pictures say nothing.
        QCOMPARE(told, (QStringList{sizeText, sizeText, XLanguage::Tr(10021)}));
        QCOMPARE(Rows(), 2);
        const QList<QVariant> ids = dialog.GetImageList()->GetImageListView()->GetAllIdList();
        QCOMPARE(ids.size(), 2);
        // The entity read back is owned here and stays usable after its row is deleted further
        // down.
        std::unique_ptr<XMaterialImageEntity> second(
            qav::service::material::XMaterialImageService::GetService().Get(ids.at(1).toString()));
        QCOMPARE(second->GetName(), QStringLiteral("PHOTO.JPG"));
        QVERIFY(second->GetPath().startsWith(root_.path()));
        QCOMPARE(QImage(second->GetPath()).size(), QSize(200, 200));

        // The second double click must also clear the mark set by the first; otherwise the count
        // of is_def = 1 would be 2.
        dialog.DoubleEntityClicked(ids.at(0).toString());
        dialog.DoubleEntityClicked(ids.at(1).toString());
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_material_image WHERE is_def = 1")).toInt(), 1);
        QCOMPARE(dialog.GetDefaultLabel()->text(), XLanguage::Tr(52) + QStringLiteral(":PHOTO.JPG"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.grab().save(qav::test::ScreenshotPath(db_.GetIsMySql() ? "material_pictures_mysql.png"
                                                                              : "material_pictures.png")));

        // The path is kept before the deletion, which hits the picture that is the default at that
        // moment; exact.png is the one that remains.
        const QString file = second->GetPath();
        dialog.DelBtnClicked(ids.at(1).toString());
        QCOMPARE(Rows(), 1);
        QVERIFY(!QFile::exists(file));
        QCOMPARE(dialog.GetImageList()->GetImageListView()->GetAllIdList().size(), 1);
    }
    // Reopened: the stored picture is listed; without the edit flag nothing changes.
    XMaterialImageDialog readOnly(1, QStringLiteral("e1"), false, QStringLiteral("m1"), nullptr);
    // The list is shared by both dialogs, so the three refusals from above must go before the two
    // 507 messages are compared.
    told.clear();
    connect(&readOnly, &XMaterialImageDialog::SendCommandInfo, this, [&told](XInfo& info) { told << info.GetInfo(); });
    const QList<QVariant> ids = readOnly.GetImageList()->GetImageListView()->GetAllIdList();
    QCOMPARE(ids.size(), 1);
    readOnly.AddBtnClicked();
    readOnly.DelBtnClicked(ids.first().toString());
    QCOMPARE(told, (QStringList{XLanguage::Tr(507), XLanguage::Tr(507)}));
    QCOMPARE(Rows(), 1);
}

// F2 on a picture's name, a text pasted over it, Enter: the stored name keeps 50 characters, cut with
// a word; an emptied name is refused with a word and the stored name stays. Outside a view the
// word is a tool tip.
void TestMaterialImageDialog::renameInPlaceKeepsTheBound_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("word");
    // One character of three UTF-8 bytes, repeated: 50 of them are 150 bytes, so the row passes
    // only if the bound counts characters and not bytes.
    const QString long5000(5000, QChar(0x56fe));
    QTest::newRow("5000 characters") << long5000 << long5000.left(50) << XLanguage::Tr(30008).arg(50);
    QTest::newRow("empty") << QString() << QStringLiteral("photo.png") << XLanguage::Tr(785) + QStringLiteral("->1~50");
}

// Stores one picture through the dialog, types over its name in the list's own editor and reads
// the result from the table, because the list could show a name that was never stored.
void TestMaterialImageDialog::renameInPlaceKeepsTheBound()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, word);
    QTemporaryDir files;
    const QString photo = Picture(files, "photo.png", 40, 30, "PNG");
    XModalHook::Scope scope([&photo](const XModalHook::Request& request) -> QVariant {
        return request.kind == XModalHook::Kind::OpenFile ? QVariant(photo) : QVariant();
    });
    XMaterialImageDialog dialog(1, QStringLiteral("e1"), true, QStringLiteral("m1"), nullptr);
    dialog.AddBtnClicked();
    dialog.resize(800, 500);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    qav::ui::custom::XImageListView* list = dialog.GetImageList()->GetImageListView();
    QCOMPARE(list->GetAllIdList().size(), 1);
    const QString id = list->GetAllIdList().first().toString();
    QVERIFY(qav::test::RenameInPlace(list, id, typed));
    // Polled, because an item view may remove its editor only on a later turn of the event loop.
    QTRY_VERIFY(list->viewport()->findChild<QLineEdit*>() == nullptr);
    QVERIFY2(QToolTip::text().contains(word), qPrintable(QToolTip::text()));
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT name FROM tb_material_image WHERE id='%1'").arg(id)).toString(), stored);
}

int main(int argc, char** argv)
{
    // Must be set before QApplication is built, since the platform plugin reads it while starting.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    int failed = 0;
    {
        // The inner block destroys the SQLite run, with its database and directory, before the
        // MariaDB run starts. The exit code is the sum of the failures, so 1 and 2 failed tests
        // give 3.
        TestMaterialImageDialog sqlite(qav::core::XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestMaterialImageDialog mysql(qav::core::XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}

#include "tst_x_material_image_dialog.moc"

// A workbook renamed .png and a PNG cut off halfway pass the name and size checks but decode to no
// picture: each is said by name, and no row and no file is left.
void TestMaterialImageDialog::fileThatIsNoPictureIsSaid()
{
    QTemporaryDir files;
    const QString workbook = files.filePath(QStringLiteral("sheet.png"));
    {
        QFile file(workbook);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The length 8 is given because the bytes contain zeros: without it QByteArray would stop
        // at the first one and keep 5 bytes. With the filler the file has 4008 bytes, well inside
        // the size limit.
        file.write(QByteArray("PK\x03\x04\x14\x00\x06\x00", 8) + QByteArray(4000, 'x'));
    }
    const QString whole = Picture(files, "whole.png", 300, 300, "PNG");
    const QString cut = files.filePath(QStringLiteral("cut.png"));
    QVERIFY(QFile::copy(whole, cut));
    {
        QFile file(cut);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // A PNG begins with its signature and header, so these survive the cut and only the
        // picture data breaks off; reading the size from the header would not reveal the damage.
        QVERIFY(file.resize(file.size() / 2));
    }
    QStringList picks{workbook, cut};
    XModalHook::Scope scope([&picks](const XModalHook::Request& request) -> QVariant {
        if (request.kind == XModalHook::Kind::OpenFile)
            return picks.isEmpty() ? QString() : picks.takeFirst();
        return QVariant();
    });
    QStringList told;
    // Taken before the dialog works, because the directory may already hold pictures from an
    // earlier slot. A directory that does not exist yet lists as empty, so the comparison holds
    // then too.
    const QStringList before = QDir(XMaterialImageEntity::GetDir()).entryList(QDir::Files);
    XMaterialImageDialog dialog(1, QStringLiteral("e1"), true, QStringLiteral("m1"), nullptr);
    connect(&dialog, &XMaterialImageDialog::SendCommandInfo, this, [&told](XInfo& info) { told << info.GetInfo(); });
    dialog.AddBtnClicked();
    dialog.AddBtnClicked();
    QCOMPARE(told, (QStringList{QStringLiteral("[sheet.png]不是可以读取的图片"), QStringLiteral("[cut.png]不是可以读取的图片")}));
    QCOMPARE(Rows(), 0);
    QVERIFY(dialog.GetImageList()->GetImageListView()->GetAllIdList().isEmpty());
    QCOMPARE(QDir(XMaterialImageEntity::GetDir()).entryList(QDir::Files), before);
}
