// Image preview dialog and media viewer dialog: real windows on Xvfb, file dialog and menu answered
// through the modal hook.
#include "../x_ui_test_support.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/opengl/x_opengl_es20_image.h"
#include "api_cpp/ui/dialog/x_image_dialog.h"
#include "api_cpp/ui/dialog/x_multi_media_dialog.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include <QContextMenuEvent>
#include <QImageReader>
#include <QLabel>
#include <QMediaPlayer>
#include <QMovie>
#include <QProcess>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVideoWidget>

using qav::core::XLanguage;
using qav::test::ShowExposed;
using qav::ui::custom::XModalHook;
using qav::ui::dialog::XImageDialog;
using qav::ui::dialog::XMultiMediaDialog;

namespace {

// Noise: any rescaling of an already scaled copy shows as a different picture.
QPixmap NoisePicture(int w, int h)
{
    // The seed is fixed, so two calls with the same size give the same picture and a result can be
    // compared pixel by pixel.
    QImage image(w, h, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < h; ++y) {
        // Each pixel gets random colour bits, and the OR sets its alpha byte to 255.
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, random.generate() | 0xff000000u);
    }
    return QPixmap::fromImage(image);
}

// QPixmap has no comparison by content, so pictures are compared as images.
QImage ShownImage(const XImageDialog& dialog) { return dialog.GetShownPixmap().toImage(); }

// Opens the dialog's context menu, picks "Download" and answers the file dialog with `fileName`.
void Download(XImageDialog& dialog, const QString& fileName)
{
    // A menu request is answered with the caption of the entry to pick, a save request with the
    // path. An empty path stands for a cancelled file dialog, and any other request gets an
    // invalid variant.
    XModalHook::Scope hook([&fileName](const XModalHook::Request& request) -> QVariant {
        if (request.kind == XModalHook::Kind::Menu)
            return XLanguage::Tr(1132);
        if (request.kind == XModalHook::Kind::SaveFile)
            return fileName;
        return QVariant();
    });
    // sendEvent returns only after the event has been handled, so the menu and the save run while
    // the hook and the referenced fileName still exist.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), dialog.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&dialog, &event);
}

// A 1 x 1 two-colour GIF.
const QByteArray TINY_GIF = QByteArray::fromHex(
    "47494638396101000100800000ff000000000021f90400000000002c00000000010001000002024401003b");

} // namespace

// The tests share no state: each builds its own dialog, and files go into a temporary directory
// that is removed with the test. The image dialog is checked in two forms, with and without its
// own renderer, and its problems are observed through the SendCommandInfo signal. The media dialog
// is checked by which content it picks for a file name.
class TestXPictureDialogs : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheFullPictureAndScalesFromIt()
    {
        // The second argument false creates the dialog without a renderer, so it shows just what
        // SetPixmap gives it.
        XImageDialog dialog(nullptr, false);
        QCOMPARE(dialog.size(), QSize(600, 400));
        QCOMPARE(dialog.windowTitle(), XLanguage::Tr(790));
        const QPixmap picture = NoisePicture(1000, 800);
        dialog.SetPixmap(picture);
        QCOMPARE(dialog.GetPixmap().size(), QSize(1000, 800));
        // To fit 1000 x 800 into 600 x 400 with its ratio kept, the factor is the smaller of 0.6
        // and 0.5, so the shown picture is 500 x 400.
        QCOMPARE(ShownImage(dialog), picture.scaled(QSize(600, 400), Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage());

        QVERIFY(ShowExposed(&dialog));
        dialog.resize(900, 850);
        // The new size reaches the label through the event loop, so the test waits. The old copy
        // was 500 wide, and a width above 600 shows that the picture was scaled again.
        QTRY_VERIFY(ShownImage(dialog).width() > 600);
        const QSize labelSize = dialog.findChild<QLabel*>()->size();
        // The expected picture is scaled once from the original. Enlarging the earlier 500 x 400
        // copy would give different pixels.
        QCOMPARE(ShownImage(dialog),
                 picture.scaled(labelSize, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage());
        QCOMPARE(dialog.GetPixmap().size(), QSize(1000, 800));

        // The cast selects the overload that takes a pointer.
        dialog.SetPixmap(static_cast<const QPixmap*>(nullptr)); // changes nothing
        QCOMPARE(dialog.GetPixmap().size(), QSize(1000, 800));
    }

    void savesTheFullPictureUnderAKnownFormat_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << "a.png" << "a.png" << QByteArray("png");
        // The third column is the name QImageReader reports, which is "jpeg" for a .jpg file.
        QTest::newRow("jpg") << "b.jpg" << "b.jpg" << QByteArray("jpeg");
        QTest::newRow("no suffix") << "c" << "c.png" << QByteArray("png");
        // An unknown suffix is kept as part of the name and .png is added after it, not put in its
        // place.
        QTest::newRow("unknown suffix") << "d.v2" << "d.v2.png" << QByteArray("png");
    }
    void savesTheFullPictureUnderAKnownFormat()
    {
        QFETCH(QString, given);
        QFETCH(QString, written);
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        XImageDialog dialog(nullptr, false);
        QSignalSpy info(&dialog, &XImageDialog::SendCommandInfo);
        dialog.SetPixmap(NoisePicture(1000, 800));
        QVERIFY(ShowExposed(&dialog));
        // The shown copy is now much smaller than the picture, so the 1000 x 800 read back below
        // must come from the full one.
        dialog.resize(300, 200);
        Download(dialog, dir.filePath(given));
        QCOMPARE(info.count(), 0);
        QImageReader reader(dir.filePath(written));
        QCOMPARE(reader.format(), format);
        QCOMPARE(reader.size(), QSize(1000, 800));
        // Exactly one file may exist, so a second file left under the name as given, such as "c"
        // beside "c.png", would fail here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    }

    void aFailedSaveIsReportedAndACancelSavesNothing()
    {
        QTemporaryDir dir;
        XImageDialog dialog(nullptr, false);
        dialog.SetPixmap(NoisePicture(20, 20));
        QList<QString> messages;
        // The signal passes its XInfo by reference, so the type is copied out while the signal is
        // being delivered.
        connect(&dialog, &XImageDialog::SendCommandInfo, this,
                [&messages](qav::core::XInfo& info) { messages << QString::number(info.GetType()); });
        // The folder doesn't exist, so the file can't be opened for writing. The dialog must
        // report that once and must not create the folder.
        Download(dialog, dir.filePath(QStringLiteral("missing/folder/e.png")));
        QCOMPARE(messages, QList<QString>{QStringLiteral("1")}); // one error
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));

        // A cancel isn't an error: the message count stays at 1.
        Download(dialog, QString()); // cancelled
        QCOMPARE(messages.size(), 1);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    }

    void updateWithoutRendererChangesNothing()
    {
        XImageDialog dialog(nullptr, false);
        dialog.SetPixmap(NoisePicture(30, 30));
        const QImage before = ShownImage(dialog);
        QSignalSpy info(&dialog, &XImageDialog::SendCommandInfo);
        // With neither a renderer nor an entity, the call sends no message and leaves the shown
        // picture alone.
        dialog.Update(nullptr);
        QCOMPARE(info.count(), 0);
        QCOMPARE(ShownImage(dialog), before);
    }

    void rendererDrawsWindowTypesOffScreen()
    {
        qav::ui::custom::XOpenglEs20Image renderer;
        QImage image;
        qav::core::XInfo info;
        // Without a window type GetImage returns false and describes the error in info, where type
        // 1 marks an error.
        QVERIFY(!renderer.GetImage(image, QSize(100, 100), info)); // no window type
        QCOMPARE(info.GetType(), 1);

        qav::entity::doorwindow::XWindowTypeEntity windowType;
        // A horizontal line at y = 500 and a vertical one at x = 500, each 1000 long, so together
        // they span a square box that fits a square picture without a border.
        windowType.AppendSubByList({new qav::entity::doorwindow::XStraightLineEntity(
                                        QString(), QVector3D(0, 500, 0), QVector3D(1000, 500, 0)),
                                    new qav::entity::doorwindow::XStraightLineEntity(
                                        QString(), QVector3D(500, 0, 0), QVector3D(500, 1000, 0))});
        // The renderer draws the entity set here, so this must come before the second GetImage.
        renderer.SetWindowTypeEntity(&windowType);
        renderer.GetOpenglParam()->isShowLightPosition = false;
        QVERIFY(renderer.GetImage(image, QSize(200, 200), info));
        QCOMPARE(image.size(), QSize(200, 200));
        // The 1000 x 1000 box fills the picture: the lines cross its middle, rows and columns 97..102.
        auto dark = [](const QColor& c) { return c.lightness() < 200; };
        // At 200 pixels for 1000 units the scale is 0.2, so both lines are expected around pixel
        // 500 * 0.2 = 100.
        QList<int> rows, columns;
        // Column 40 is searched for the horizontal line and row 160 for the vertical one. Both are
        // well away from the crossing at 100, so each scan meets one line only.
        for (int k = 0; k < 200; ++k) {
            if (dark(image.pixelColor(40, k)))
                rows << k;
            if (dark(image.pixelColor(k, 160)))
                columns << k;
        }
        // This must come first, because first() and last() may not be called on an empty list.
        QVERIFY(!rows.isEmpty() && !columns.isEmpty());
        QVERIFY2(rows.first() >= 97 && rows.last() <= 102, qPrintable(QString::number(rows.first())));
        QVERIFY2(columns.first() >= 97 && columns.last() <= 102, qPrintable(QString::number(columns.first())));
        QCOMPARE(image.pixelColor(40, 40), QColor(Qt::white));
    }

    void rendererDialogDrawsBoldAndShowsTheResult()
    {
        XImageDialog plain(nullptr, false);
        QVERIFY(!plain.GetRenderer());
        // The default arguments give a dialog with a renderer.
        XImageDialog dialog;
        QVERIFY(dialog.GetIsRenderer() && dialog.GetRenderer());
        QCOMPARE(dialog.GetRenderer()->GetOpenglParam()->lineWidth, 5.0);
        QSignalSpy info(&dialog, &XImageDialog::SendCommandInfo);
        qav::entity::doorwindow::XSlabMaterialEntity sheet;
        // An empty drawing counts as success: no message is sent and the picture is replaced by a
        // blank one.
        dialog.Update(&sheet); // a sheet without an irregular outline: an empty drawing
        QCOMPARE(info.count(), 0);
        // The drawing has its own size of 2000 x 2000, independent of the window's 600 x 400.
        QCOMPARE(dialog.GetPixmap().size(), QSize(2000, 2000));
        QCOMPARE(dialog.GetPixmap().toImage().pixelColor(1000, 1000), QColor(Qt::white));
    }

    // Runs itself again without OpenGL (xcb without a GL integration), where drawing must fail.
    void renderFailureIsReportedAndKeepsThePicture()
    {
        // The variable tells the two runs apart. The parent finds it unset, starts the child,
        // checks its outcome and returns; the child finds it set and goes on to the real test
        // below. Without the variable each run would start another.
        if (qEnvironmentVariableIsEmpty("QAV_TEST_NO_GL_CHILD")) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QAV_TEST_NO_GL_CHILD"), QStringLiteral("1"));
            // Qt reads this when it loads the platform plugin at application start, so it can't be
            // changed inside the running process.
            env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
            child.setProcessEnvironment(env);
            // A function name as argument makes Qt Test run that function only.
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("renderFailureIsReportedAndKeepsThePicture")});
            QVERIFY(child.waitForFinished(120000));
            const QString output = QString::fromUtf8(child.readAllStandardOutput());
            QVERIFY2(child.exitCode() == 0, qPrintable(output + child.readAllStandardError()));
            // An exit code of 0 would also come from a skipped test, so the PASS line has to be
            // there as well. The text must match Qt Test's output, including the spaces before the
            // colon.
            QVERIFY(output.contains(QStringLiteral("PASS   : TestXPictureDialogs::renderFailureIsReportedAndKeepsThePicture()")));
            return;
        }
        // From here on the code runs in the child only. The picture is set before the failing
        // update so that its survival can be checked.
        XImageDialog dialog;
        const QPixmap picture = NoisePicture(40, 30);
        dialog.SetPixmap(picture);
        QList<int> types;
        connect(&dialog, &XImageDialog::SendCommandInfo, this,
                [&types](qav::core::XInfo& info) { types << info.GetType(); });
        qav::entity::doorwindow::XSlabMaterialEntity sheet;
        dialog.Update(&sheet);
        // One failed drawing gives exactly one error message.
        QCOMPARE(types, QList<int>{1});
        QCOMPARE(dialog.GetPixmap().toImage(), picture.toImage());
    }

    void mediaSuffixes_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("shown");
        // These are the suffixes the dialog can show: video, sound, pictures and animation.
        for (const char* suffix : {"mp4", "mp3", "wav", "wma", "bmp", "jpg", "png", "gif"})
            QTest::newRow(suffix) << suffix << true;
        // The comparison is exact: upper case, an empty suffix and a trailing space are all
        // refused.
        for (const char* suffix : {"MP4", "Png", "", "txt", "mp4 "})
            QTest::newRow(qPrintable(QStringLiteral("not '%1'").arg(suffix))) << suffix << false;
    }
    void mediaSuffixes()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, shown);
        QCOMPARE(XMultiMediaDialog::GetIsShow(suffix), shown);
    }

    void mediaShowsTheRightContent_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("icon"); // the resource shown; empty: the file itself or a video
        QTest::addColumn<bool>("player");
        QTest::newRow("wav") << "s.wav" << ":/img/fileType/wavFileType.png" << true;
        QTest::newRow("mp3") << "s.mp3" << ":/img/fileType/mp3FileType.png" << true;
        QTest::newRow("wma") << "s.wma" << ":/img/fileType/wmaFileType.png" << true;
        // Consistent with the exact suffix check, "MP4" isn't taken for a video: the unknown-file
        // icon appears and no player is created.
        QTest::newRow("upper-case suffix") << "v.MP4" << ":/img/fileType/unknownFileType.png" << false;
        QTest::newRow("no suffix") << "readme" << ":/img/fileType/unknownFileType.png" << false;
        QTest::newRow("other") << "a.docx" << ":/img/fileType/unknownFileType.png" << false;
        QTest::newRow("video") << "v.mp4" << "" << true;
    }
    void mediaShowsTheRightContent()
    {
        QFETCH(QString, file);
        QFETCH(QString, icon);
        QFETCH(bool, player);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        // An empty file is enough, because the content shown in these rows depends on the suffix.
        // The temporary QFile closes the file at the end of the statement.
        QFile(path).open(QIODevice::WriteOnly);
        // Created on the heap so that the test can delete it at the end and look at what becomes
        // of the player.
        auto* dialog = new XMultiMediaDialog(path);
        QCOMPARE(dialog->size(), QSize(800, 600));
        QCOMPARE(dialog->GetMediaPlayer() != nullptr, player);
        if (player)
            QCOMPARE(dialog->GetMediaPlayer()->media().request().url(), QUrl::fromLocalFile(path));
        // An empty icon column means the video row, where the scroll area holds the video widget;
        // in the other rows it holds the label with the icon.
        if (icon.isEmpty()) {
            QVERIFY(dialog->GetVideoWidget());
            QCOMPARE(dialog->GetScrollArea()->widget(), dialog->GetVideoWidget());
            QCOMPARE(dialog->GetVideoWidget()->size(), QSize(800, 600));
        } else {
            // If the resource were missing, both sides of the comparison below could be null
            // images, which compare equal.
            QVERIFY(!icon.isEmpty() && QFileInfo::exists(icon));
            QCOMPARE(dialog->GetScrollArea()->widget(), dialog->GetLabel());
            // Images of different formats don't compare equal, so the expected icon is converted
            // to the format of the label's picture.
            QCOMPARE(dialog->GetLabel()->pixmap(Qt::ReturnByValue).toImage(), QImage(icon).convertToFormat(
                dialog->GetLabel()->pixmap(Qt::ReturnByValue).toImage().format()));
        }
        // QPointer turns null when its object is destroyed. In rows without a player it is null
        // from the start, so the last check passes there too.
        QPointer<QMediaPlayer> alive = dialog->GetMediaPlayer();
        delete dialog; // the player, and with it the sound, ends with the dialog
        QVERIFY(alive.isNull());
    }

    void mediaShowsPicturesScrolledAndAnimations()
    {
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("big.png"));
        // Larger than the 800 x 600 dialog in both directions, so unscaled display needs both
        // scroll bars.
        QVERIFY(NoisePicture(1600, 1200).save(picture));
        XMultiMediaDialog pictureDialog(picture);
        QVERIFY(!pictureDialog.GetMediaPlayer());
        QCOMPARE(pictureDialog.GetLabel()->pixmap(Qt::ReturnByValue).size(), QSize(1600, 1200));
        QVERIFY(ShowExposed(&pictureDialog));
        // The scroll range is set once the shown window has been laid out, so the test waits for
        // it.
        QTRY_VERIFY(pictureDialog.GetScrollArea()->horizontalScrollBar()->maximum() > 0);
        QVERIFY(pictureDialog.GetScrollArea()->verticalScrollBar()->maximum() > 0);

        const QString gif = dir.filePath(QStringLiteral("a.gif"));
        QFile file(gif);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(TINY_GIF);
        // Closing writes the buffered bytes to disk before the dialog opens the file.
        file.close();
        XMultiMediaDialog gifDialog(gif);
        QMovie* movie = gifDialog.GetLabel()->movie();
        QVERIFY(movie && movie->isValid());
        // The dialog starts the animation itself; the test never calls start().
        QCOMPARE(movie->state(), QMovie::Running);
    }
};

// This suite has a main of its own, so the executable contains just this class. The run without
// OpenGL depends on that: it starts the same executable again with one function name.
QTEST_MAIN(TestXPictureDialogs)
#include "tst_x_picture_dialogs.moc"
