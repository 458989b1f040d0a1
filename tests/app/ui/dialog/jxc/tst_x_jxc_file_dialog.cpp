// The attachment dialog in real widgets, locally on SQLite and MariaDB and through the stand-in
// cloud service: size and name checks, byte-identical copies in the attachment store, deletion
// taking record and file, read-only opening and saving copies, and the cloud's failures and
// hostile records leaving nothing behind; a name renamed in place held to 50 characters.
#include "api_cpp/entity/jxc/x_jxc_file_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/service/jxc/x_jxc_file_service.h"
#include "api_cpp/ui/widget/x_enhance_image_list_widget.h"
#include "api_cpp/ui/widget/x_image_list_item_model.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/dialog/jxc/x_jxc_file_dialog.h"
#include "x_application.h"
#include "x_image_list_probe.h"
#include "x_test_cloud_server.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XJxcFileEntity;
using qav::ui::custom::XModalHook;
using qav::ui::dialog::XJxcFileDialog;

namespace {
// E is used as the enterprise id, S and T as the ids of two source documents. They also become
// folder names in the attachment store, see Path().
const QString E = QStringLiteral("11111111-1111-1111-1111-111111111111");
const QString S = QStringLiteral("22222222-2222-2222-2222-222222222222");
const QString T = QStringLiteral("33333333-3333-3333-3333-333333333333");

// A size of 0 or more sets the file's length after the content is written, so a file of 50 MB
// needs no buffer of that size; -1 keeps the length of the content. Returns the full path.
QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& content, qint64 size = -1)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    if (size >= 0)
        file.resize(size);
    return path;
}

// A file that can't be opened reads as a marker text instead of as empty, so a comparison with
// empty content can't pass for a missing file.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Every file under `root`.
QStringList Files(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// The captions come from the list's model in its own order, so comparing them also checks the
// order of the attachments.
QStringList Captions(const XJxcFileDialog& dialog)
{
    QStringList captions;
    for (const auto& item : dialog.GetImageList()->GetImageListView()->GetModel()->GetDataVector())
        captions << item.text;
    return captions;
}
} // namespace

// The same tests run for each set-up that main() creates. QtTest calls initTestCase() once, init()
// before each test and each data row, and cleanupTestCase() at the end, so a test finds only the
// records it seeds itself.
class TestJxcFileDialog : public QObject
{
    Q_OBJECT
public:
    TestJxcFileDialog(qav::core::XDataSourceType type, bool remote) : type_(type), remote_(remote) {}

private slots:
    void initTestCase()
    {
        // The language is process-wide state. It is fixed here because the tests compare captions
        // such as "exact(订单)" literally.
        XLanguage::LANGUAGE_TYPE = 0;
        QVERIFY(root_.isValid());
        // Sends the attachment store into the temporary folder; the expected paths in the tests
        // are built from the same root_.
        qav::core::XDataRoot::SetPath(root_.path());
        QString why;
        const QStringList classes{"XJxcFileEntity", "XSystemLogEntity"};
        // The remote set-up takes no database type, so type_ matters only for the local runs.
        if (remote_)
            QVERIFY2(db_.OpenRemote(QStringLiteral("jxc_files_remote"), classes, &why), qPrintable(why));
        else
            QVERIFY2(db_.Open(type_, QStringLiteral("jxc_files"), classes, &why), qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // Resetting the database does not by itself account for the files, and some tests count
        // every file in the store, so copies left by the previous test are removed here.
        QDir(qav::core::XDataRoot::GetFolder(QStringLiteral("jxc"))).removeRecursively();
        if (remote_) {
            // A failure mode set for an upload would otherwise reach into the next test, and the
            // tests that count requests need the log to start empty.
            db_.GetServer()->ClearPathModes();
            db_.GetServer()->ClearRequests();
        }
    }
    void cleanupTestCase()
    {
        db_.Close();
        // The temporary folder disappears with this object, so the process-wide path must not keep
        // pointing at it.
        qav::core::XDataRoot::SetPath(QString());
    }

    // Five picks go through the dialog in order: 0 bytes, one byte over the limit, a cancelled
    // choice, exactly the limit, and a small document. They give three messages and two records.
    void addChecksSizesAndNames()
    {
        QTemporaryDir files;
        const QString empty = Write(files, "empty.txt", QByteArray());
        // 52428800 is 50 × 1024 × 1024, the largest size accepted; the next file is one byte
        // larger and is refused.
        const QString exact = Write(files, "exact.bin", "x", 52428800);
        const QString over = Write(files, "over.bin", "x", 52428801);
        const QByteArray content("PK\x03\x04 plan");
        const QString plan = Write(files, "plan.rev.docx", content);
        QStringList picks{empty, over, QString(), exact, plan};
        QStringList starts;
        // The hook answers the file dialogs in the user's place for as long as the scope object
        // lives. Each open request records the folder it would start in and uses up one pick;
        // other requests get an invalid value.
        XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
            if (request.kind != XModalHook::Kind::OpenFile || picks.isEmpty())
                return QVariant();
            starts << request.initial.toString();
            return picks.takeFirst();
        });
        XJxcFileDialog dialog(E, 9, S, true, nullptr);
        QStringList told;
        connect(&dialog, &XJxcFileDialog::SendCommandInfo, this, [&told](XInfo& info) { told << info.GetInfo(); });
        // One call for each entry in picks; the empty text among them stands for a cancelled
        // dialog.
        for (int i = 0; i < 5; ++i)
            dialog.AddBtnClicked();
        const QString sizeText = XLanguage::Tr(10319) + QStringLiteral(":0 ＜ size ≤ 50MB");
        QCOMPARE(told, (QStringList{sizeText, sizeText, XLanguage::Tr(10329)}));
        // The folder of the last pick is where the next file dialog starts.
        const QString folder = QFileInfo(plan).absolutePath();
        QCOMPARE(qav::X_APPLICATION.fileDialogFolder, folder);
        // The first start folder depends on what was used before this test, so it is left out. The
        // second is already the folder of the refused empty file, so a refused pick sets it too,
        // and the cancelled third pick leaves it unchanged.
        QCOMPARE(starts.mid(1), (QStringList{folder, folder, folder, folder}));
        QCOMPARE(Rows(), 2);
        // A caption is the stored name plus the kind of the source document in brackets; source
        // type 9 reads "订单".
        QCOMPARE(Captions(dialog), (QStringList{QStringLiteral("exact(订单)"), QStringLiteral("plan(订单)")}));
        const XJxcFileEntity* stored = dialog.GetFiles().last();
        const QString where = " FROM tb_jxc_file WHERE id = '" + stored->GetId() + "'";
        // "plan.rev.docx" is split at the first and the last dot: the name is "plan", the type
        // "docx", and "rev" is in neither.
        QCOMPARE((QStringList{db_.Scalar("SELECT name" + where).toString(), db_.Scalar("SELECT file_type" + where).toString()}),
                 (QStringList{QStringLiteral("plan"), QStringLiteral("docx")}));
        // The copy in the store is named by the record's id, not by the attachment's name. The
        // path is built before the deletion below because it needs the entity's id.
        const QString copy = root_.filePath("jxc/" + E + "/9/" + S + "/" + stored->GetId() + ".docx");
        QCOMPARE(Read(copy), content);
        if (remote_) {
            const QList<qav::test::XCloudRequest> uploads = db_.GetServer()->GetRequests("/client/uploadJxcFile");
            // Five picks but two uploads: the refused and cancelled ones must not reach the
            // server.
            QCOMPARE(uploads.size(), 2);
            const qav::test::XCloudRequest& last = uploads.last();
            QCOMPARE((QStringList{last.Field("enterpriseId"), last.Field("sourceType"), last.Field("sourceId"),
                                  last.Field("fileId"), QString::fromUtf8(last.fileData)}),
                     (QStringList{E, "9", S, stored->GetId(), QString::fromUtf8(content)}));
        }
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Each set-up saves its picture under a name of its own, so the three runs don't overwrite
        // one another's.
        QVERIFY(dialog.grab().save(qav::test::ScreenshotPath(remote_ ? "jxc_files_remote.png" : db_.GetIsMySql() ? "jxc_files_mysql.png" : "jxc_files.png")));

        // Deleted: record and local copy are gone; the other attachment stays.
        dialog.DelBtnClicked(stored->GetId());
        QCOMPARE(Rows(), 1);
        QVERIFY(!QFile::exists(copy));
        QCOMPARE(Captions(dialog), QStringList{QStringLiteral("exact(订单)")});
    }

    // The dialog takes parallel lists of source types and ids and shows the attachments of all
    // pairs, but allows deletion only for the first pair, here type 9 with S.
    void onlyTheFirstDocumentLosesAttachments()
    {
        const QString mine = Seed(9, S, "mine", "txt", "m");
        const QString other = Seed(0, T, "other", "txt", "o");
        XJxcFileDialog dialog(E, QList<int>{9, 0}, QList<QString>{S, T}, true, nullptr);
        QCOMPARE(Captions(dialog), (QStringList{QStringLiteral("other(费用申请)"), QStringLiteral("mine(订单)")}));
        dialog.DelBtnClicked(other);
        // The refusal shows in the status label, and both records stay.
        QCOMPARE(dialog.GetStatusLabel()->text(), XLanguage::Tr(1092));
        QCOMPARE(Rows(), 2);
        dialog.DelBtnClicked(mine);
        QCOMPARE(Rows(), 1);
        QVERIFY(!QFile::exists(Path(9, S, mine, "txt")));
        // Two types with a single id can't be paired, so the dialog lists nothing, even though S
        // has been given as a source.
        XJxcFileDialog uneven(E, QList<int>{9, 0}, QList<QString>{S}, true, nullptr);
        QVERIFY(Captions(uneven).isEmpty());
    }

    // The read-only part calls the handlers directly. Hidden buttons alone would not be enough:
    // adding, deleting and renaming have to be refused inside the handlers as well.
    void readOnlyOpensAndSavesCopies()
    {
        const QString id = Seed(9, S, "plan", "docx", "bytes");
        QTemporaryDir out;
        QStringList proposed;
        // The same target twice: the first save creates the file, the second meets an existing
        // one.
        QStringList targets{out.filePath("a.docx"), out.filePath("a.docx")};
        XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
            if (request.kind != XModalHook::Kind::SaveFile)
                return QVariant();
            proposed << request.initial.toString();
            // Once the targets are used up the answer is an empty path, as from a cancelled
            // dialog, while the proposed name is still recorded.
            return targets.isEmpty() ? QString() : targets.takeFirst();
        });
        XJxcFileDialog dialog(E, 9, S, false, nullptr);
        // A missing add button is as good as a hidden one, and the null check keeps the second
        // half from dereferencing it.
        QVERIFY(!dialog.GetImageList()->GetAddButton() || dialog.GetImageList()->GetAddButton()->isHidden());
        QStringList entries;
        for (QAction* action : dialog.GetImageList()->GetImageListView()->GetMenu()->actions())
            entries << action->text();
        // The only menu entry left in read-only mode is the one that OnMenuClicked() below uses to
        // save a copy.
        QCOMPARE(entries, QStringList{XLanguage::Tr(1132)});
        dialog.AddBtnClicked();
        dialog.DelBtnClicked(id);
        dialog.OnFileNameChanged(id, QStringLiteral("改名"));
        QCOMPARE(Rows(), 1);
        QCOMPARE(db_.Scalar("SELECT name FROM tb_jxc_file").toString(), QStringLiteral("plan"));

        dialog.DoubleEntityClicked(id);
        QCOMPARE(Read(out.filePath("a.docx")), QByteArray("bytes"));
        // The proposed name is made from the record's name and type, although the stored file is
        // named by its id.
        QVERIFY(proposed.first().endsWith(QStringLiteral("/plan.docx")));
        // A second copy onto the same file is refused, the first stays.
        dialog.OnMenuClicked(XLanguage::Tr(1132), id);
        QCOMPARE(dialog.GetStatusLabel()->text(), XLanguage::Tr(10330));
        QCOMPARE(Read(out.filePath("a.docx")), QByteArray("bytes"));

        // Renamed in an editable dialog: only the caption and the record's name change.
        XJxcFileDialog editable(E, 9, S, true, nullptr);
        // The new text arrives as a whole caption, so the bracketed kind is cut off before
        // storing: "合同(订单)" becomes "合同".
        editable.OnFileNameChanged(id, QStringLiteral("合同(订单)"));
        QCOMPARE(db_.Scalar("SELECT name FROM tb_jxc_file").toString(), QStringLiteral("合同"));
        // Renaming leaves the stored file where it is, since its path holds the id and not the
        // name.
        QVERIFY(QFile::exists(Path(9, S, id, "docx")));
        // No target is left, so nothing is written here; only the proposed name is of interest.
        editable.OnMenuClicked(XLanguage::Tr(1132), id);
        QVERIFY(proposed.last().endsWith(QStringLiteral("/合同.docx")));

        // No local copy: locally that is the end of it; the cloud is asked otherwise (below).
        if (!remote_) {
            // The copy is removed last because the checks above still need it. The remote set-up
            // is left out, as it would ask the server for the file.
            QVERIFY(QFile::remove(Path(9, S, id, "docx")));
            editable.DoubleEntityClicked(id);
            QCOMPARE(editable.GetStatusLabel()->text(), XLanguage::Tr(10331));
        }
    }

    void cloudDownloadsIntoTheStoreOnly()
    {
        if (!remote_)
            QSKIP("the cloud service is asked in network mode only");
        qav::test::XTestCloudServer* server = db_.GetServer();
        // Both records are seeded without a local copy, which is what makes the dialog turn to the
        // cloud.
        const QString good = Seed(9, S, "plan", "docx", QByteArray(), false);
        const QString misnamed = Seed(9, S, "other", "docx", QByteArray(), false);
        server->SetDownload("/client/downloadJxcFile", "fileId", good, good + ".docx", "from the cloud");
        QTemporaryDir out;
        XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
            return request.kind == XModalHook::Kind::SaveFile ? out.filePath("copy.docx") : QVariant();
        });
        XJxcFileDialog dialog(E, 9, S, true, nullptr);
        // One double-click gives two files: the download goes into the store under the record's
        // id, and a copy goes to the path the hook returns.
        dialog.DoubleEntityClicked(good);
        QCOMPARE(Read(Path(9, S, good, "docx")), QByteArray("from the cloud"));
        QCOMPARE(Read(out.filePath("copy.docx")), QByteArray("from the cloud"));
        const qav::test::XCloudRequest asked = server->GetRequests("/client/downloadJxcFile").last();
        QCOMPARE((QStringList{asked.QueryValue("enterpriseId"), asked.QueryValue("sourceType"), asked.QueryValue("sourceId"),
                              asked.QueryValue("fileType")}),
                 (QStringList{E, "9", S, "docx"}));

        // A download done under another name than the record's is an error.
        server->SetDownload("/client/downloadJxcFile", "fileId", misnamed, "elsewhere.docx", "wrong");
        dialog.OnMenuClicked(XLanguage::Tr(1132), misnamed);
        QVERIFY2(dialog.GetStatusLabel()->text().startsWith(XLanguage::Tr(10111)), qPrintable(dialog.GetStatusLabel()->text()));
        // The wrongly named answer must not stay in the store, or a later opening would take it
        // for the attachment.
        QVERIFY(!QFile::exists(Path(9, S, misnamed, "docx")));

        // A record whose source id climbs out of the store is refused before anything is asked.
        const QString hostile = Seed(9, QStringLiteral("../x"), "evil", "docx", QByteArray(), false);
        server->SetDownload("/client/downloadJxcFile", "fileId", hostile, hostile + ".docx", "evil");
        // Clears the requests of the two downloads above, so that the empty log checked below
        // speaks for the hostile record alone.
        server->ClearRequests();
        // The listing covers the whole data root, not just the attachment store, so a file written
        // anywhere below it would show in the comparison.
        const QStringList before = Files(root_.path());
        XJxcFileDialog climbing(E, 9, QStringLiteral("../x"), true, nullptr);
        // The record is still listed; the refusal comes only when its file is needed.
        QCOMPARE(Captions(climbing), QStringList{QStringLiteral("evil(订单)")});
        climbing.DoubleEntityClicked(hostile);
        QVERIFY(climbing.GetStatusLabel()->text().startsWith(XLanguage::Tr(10111)));
        QVERIFY(server->GetRequests("/client/downloadJxcFile").isEmpty());
        QTemporaryDir files;
        const QString picked = Write(files, "note.txt", "n");
        // Answers the open-file request, for which the hook above has no path, so that
        // AddBtnClicked() gets as far as building the target path.
        XModalHook::Scope pick([&](const XModalHook::Request& request) -> QVariant {
            return request.kind == XModalHook::Kind::OpenFile ? picked : QVariant();
        });
        climbing.AddBtnClicked();
        QCOMPARE(climbing.GetStatusLabel()->text(), XLanguage::Tr(10330));
        QCOMPARE(Files(root_.path()), before);
        QVERIFY(server->GetRequests("/client/uploadJxcFile").isEmpty());
    }

    void cloudFailuresLeaveNoFiles()
    {
        if (!remote_)
            QSKIP("the cloud service is asked in network mode only");
        QTemporaryDir files;
        const QString picked = Write(files, "scan.png", "png bytes");
        XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
            return request.kind == XModalHook::Kind::OpenFile ? picked : QVariant();
        });
        const QString store = qav::core::XDataRoot::GetFolder(QStringLiteral("jxc"));
        XJxcFileDialog dialog(E, 3, S, true, nullptr);

        // The server receives the upload and answers with a failure. Its own text has to reach the
        // status label, and neither a record nor a file may remain.
        db_.GetServer()->SetPathMode("/client/uploadJxcFile", qav::test::XCloudMode::ResultFalse);
        dialog.AddBtnClicked();
        QVERIFY2(dialog.GetStatusLabel()->text().contains(QStringLiteral("stand-in refused the request")),
                 qPrintable(dialog.GetStatusLabel()->text()));
        QCOMPARE(Rows(), 0);
        QCOMPARE(Files(store), QStringList());

        // Without a client nothing is copied and the reason is shown.
        db_.GetServer()->ClearPathModes();
        // The client pointer is global. It is put back before the first check, because a failing
        // QCOMPARE returns from the test at once and would leave the null pointer to the tests
        // that follow.
        qav::core::XBaseNetwork* network = qav::core::XObjectRepository::X_NETWORK;
        qav::core::XObjectRepository::X_NETWORK = nullptr;
        dialog.AddBtnClicked();
        qav::core::XObjectRepository::X_NETWORK = network;
        QCOMPARE(dialog.GetStatusLabel()->text(), XLanguage::Tr(648));
        QCOMPARE(Files(store), QStringList());
        // The single request is the refused one from before; the attempt without a client sent
        // nothing.
        QCOMPARE(db_.GetServer()->GetRequests("/client/uploadJxcFile").size(), 1);

        // The same dialog must work again once the client is back, so the two failures leave no
        // state behind that blocks it.
        dialog.AddBtnClicked();
        QCOMPARE(Rows(), 1);
        QCOMPARE(Files(store).size(), 1);
    }

    // F2 on an attachment's caption "mine(订单)", a text pasted over it, Enter: the stored name keeps
    // 50 characters, cut with a word; an emptied caption is refused with a word, the name stays.
    void renameInPlaceKeepsTheBound_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("word");
        // The character fits in one QChar, so left(50) cuts at exactly 50 characters.
        const QString long5000(5000, QChar(0x5355));
        QTest::newRow("5000 characters") << long5000 << long5000.left(50) << XLanguage::Tr(30008).arg(50);
        QTest::newRow("empty") << QString() << QStringLiteral("mine") << XLanguage::Tr(785) + QStringLiteral("->1~50");
    }
    void renameInPlaceKeepsTheBound()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, word);
        const QString mine = Seed(9, S, "mine", "txt", "m");
        XJxcFileDialog dialog(E, 9, S, true, nullptr);
        dialog.resize(800, 500);
        dialog.show();
        // The rename goes through the real in-place editor, so the window must be on screen before
        // the editing starts.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        qav::ui::custom::XImageListView* list = dialog.GetImageList()->GetImageListView();
        QVERIFY(qav::test::RenameInPlace(list, mine, typed));
        // The editor does not have to be gone as soon as the rename returns; QTRY_VERIFY keeps
        // processing events until the line edit has disappeared.
        QTRY_VERIFY(list->viewport()->findChild<QLineEdit*>() == nullptr);
        // The message of an in-place rename appears as a tooltip, not in the status label the
        // other tests read.
        QVERIFY2(QToolTip::text().contains(word), qPrintable(QToolTip::text()));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT name FROM tb_jxc_file WHERE id='%1'").arg(mine)).toString(), stored);
    }

private:
    // Counts the whole table without regard to the document, which works because init() empties
    // the database before each test.
    int Rows() const { return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_jxc_file")).toInt(); }
    // The layout is spelled out here instead of being taken from the entity's GetPath(), so a
    // change of the layout makes the tests fail.
    QString Path(int type, const QString& source, const QString& id, const QString& fileType) const
    {
        return root_.filePath("jxc/" + E + "/" + QString::number(type) + "/" + source + "/" + id + "." + fileType);
    }
    // A stored attachment, with its local copy when `local`; its id.
    QString Seed(int type, const QString& source, const QString& name, const QString& fileType,
                 const QByteArray& content, bool local = true)
    {
        // The record goes through the service and not through a dialog, so no upload or file check
        // is involved. A failed save gives an empty id. With `local` false only the record exists.
        XJxcFileEntity file(E, source, type, name, fileType);
        XInfo info;
        if (!qav::service::jxc::XJxcFileService::GetService().Save(&file, false, info))
            return QString();
        if (local) {
            // init() has removed the store, so the folders must be created before the file can be
            // opened.
            QDir().mkpath(file.GetDir());
            QFile copy(file.GetPath());
            copy.open(QIODevice::WriteOnly);
            copy.write(content);
        }
        return file.GetId();
    }

    qav::core::XDataSourceType type_;
    bool remote_;
    qav::test::XTestDatabase db_;
    // Serves as the data root for one run; the folder and all the copies in it are deleted with
    // the test object.
    QTemporaryDir root_;
};

// The test class needs constructor arguments, so this takes the place of QTEST_MAIN. Each set-up
// lives in a block of its own, so its database and temporary folder are gone before the next one
// starts. The exit code adds up the failures and is 0 only when all three runs pass.
int main(int argc, char** argv)
{
    // Must be set before QApplication is created, since the platform plugin reads its settings
    // while it is loaded.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    int failed = 0;
    {
        TestJxcFileDialog sqlite(qav::core::XDST_SQLITE, false);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestJxcFileDialog mysql(qav::core::XDST_MYSQL, false);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    {
        TestJxcFileDialog remote(qav::core::XDST_SQLITE, true);
        failed += QTest::qExec(&remote, argc, argv);
    }
    return failed;
}

#include "tst_x_jxc_file_dialog.moc"
