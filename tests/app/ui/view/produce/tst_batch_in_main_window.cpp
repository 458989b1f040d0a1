// A production batch worked in the real main window on a seeded SQLite data root: its five
// drawings of a window type with real geometry opened from the tree (208) and saved, so their
// thumbnails are the windows drawn by OpenGL; the batch opened from the tree (203), its cards checked for those pictures, the
// designer typed and saved, then printed (212) into a PDF through the preview hook and read back
// with pdfinfo, pdftotext, pdfimages and pdftoppm. Last, the instance opened from the tree (112)
// saves its drawn picture, which the job's model drawing (114) then shows.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/opengl/x_opengl_image_widget.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "core/x_command_analyzing.h"
#include "resources/x_app_resources.h"
#include "api_cpp/ui/widget/x_tree_widget.h"
#include "api_cpp/ui/widget/x_tree_widget_item.h"
#include "ui/dockwidget/x_tree_dockwidget.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/print/x_batch_print.h"
#include "ui/view/produce/x_batch_view.h"
#include "ui/view/produce/x_process_draw_view.h"
#include "ui/view/produce/x_window_type_draw_view.h"
#include "ui/x_main_window.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_main_window_driver.h"
#include "x_test_support.h"
#include "x_main_sequence.h"
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XModalHook;

namespace {

QString Poppler(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPages(const QString& file)
{
    for (const QString& line : Poppler(QStringLiteral("pdfinfo"), {file}).split('\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// The number of pixels of the picture that are neither (nearly) white nor transparent.
int InkPixels(const QImage& picture)
{
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.alpha() > 0 && c.lightness() < 235)
                ++ink;
        }
    return ink;
}

QString Put(qav::core::XBaseEntity* entity, const QVariantMap& columns)
{
    std::unique_ptr<qav::core::XBaseEntity> owned(entity);
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        entity->setProperty(it.key().toLatin1().constData(), it.value());
    XInfo info;
    return entity->Save(info) ? entity->GetId() : QString();
}

} // namespace

class TstBatchInMainWindow : public QObject
{
    Q_OBJECT

    qav::test::XAppTestRoot root_;
    std::unique_ptr<qav::ui::XMainWindow> window_;
    QString job_, doorWindow_, batch_;
    QStringList drawings_;

    qav::ui::view::XBaseView* Current() const { return window_->GetViewDockwidget()->GetCurrentView(); }
    static void Pause() { QTest::qWait(260); }
    // Double-clicks the navigation tree's item of the record, as a user opens it.
    // `itemType` 0 is the record's own item; another type names a fixed item of the record.
    bool OpenFromTree(const QString& id, int itemType = 0) const
    {
        auto* tree = window_->GetTreeDockwidget()->GetTreeWidget();
        qav::ui::custom::XTreeWidgetItem* item = itemType == 0 ? tree->GetEntityItem(id) : nullptr;
        for (qav::ui::custom::XTreeWidgetItem* candidate : tree->GetItemList())
            if (itemType != 0 && candidate->GetItemType() == itemType && candidate->GetEntity()
                && candidate->GetEntity()->GetId() == id)
                item = candidate;
        if (!item)
            return false;
        tree->expandAll();
        tree->scrollToItem(item);
        const QPoint at = tree->visualItemRect(item).center();
        if (!tree->viewport()->rect().contains(at))
            return false;
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
        return true;
    }

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QSettings().remove(QStringLiteral("mainWindow"));
        qav::XMainSequence::Prepare({QStringLiteral("QavApp"), QStringLiteral("--data-root"), root_.GetPath()});
        qav::InitAppResources();
        X_APPLICATION.SetIsFirst(true);
        QVERIFY(qav::test::XAppTestRoot::Start());
        X_APPLICATION.SetIsFirst(false);
        X_APPLICATION.isNewDatabase = false; // the test seeds its own data: no base-data import

        const QString e = X_APPLICATION.enterprise->GetId();
        const QString project = Put(new qav::entity::customer::XProjectEntity(e, QStringLiteral("Riverside")), {});
        const QString job = job_ = Put(new qav::entity::customer::XEngineeringEntity(e, project, QStringLiteral("Building-7")), {});
        // A W x H rectangle outline (W 1500, H 1200) with one door/window thumbnail group, so that
        // every drawing view draws the window into a thumbnail of its own.
        auto* type = new qav::entity::doorwindow::XWindowTypeEntity(e, QString(), QStringLiteral("W1"), QStringLiteral("W1"));
        const QStringList formulas{"PL1.x1=W", "PL1.x2=W", "PL1.y2=H", "PL1.y3=H"};
        for (int i = 0; i < formulas.size(); ++i)
            type->AppendFormula(formulas.at(i), false, i + 1);
        type->InitListToFormula();
        const QString wt = Put(type, {{"is_symmetric", false}, {"area_formula", QStringLiteral("W*H/1000000")}});
        Put(new qav::entity::doorwindow::XWindowTypeParamEntity(),
            {{"window_type_id", wt}, {"name", QStringLiteral("W")}, {"def_val", 1500.0}, {"remark", QStringLiteral("宽")}});
        Put(new qav::entity::doorwindow::XWindowTypeParamEntity(),
            {{"window_type_id", wt}, {"name", QStringLiteral("H")}, {"def_val", 1200.0}, {"remark", QStringLiteral("高")}});
        const QString outline = Put(new qav::entity::doorwindow::XPolylineEntity(),
                                    {{"window_type_id", wt}, {"name", QStringLiteral("PL1")}, {"is_close", true}});
        const QList<QPointF> corners{{0, 0}, {1500, 0}, {1500, 1200}, {0, 1200}};
        for (int i = 0; i < corners.size(); ++i)
            Put(new qav::entity::doorwindow::XPolylinePointEntity(),
                {{"window_type_id", wt}, {"polyline_id", outline}, {"sort", i}, {"x", corners[i].x()}, {"y", corners[i].y()}});
        const QString doorWindow = doorWindow_ = Put(new qav::entity::doorwindow::XDoorWindowEntity(),
                                       {{"enterprise_id", e}, {"engineering_id", job}, {"window_type_id", wt},
                                        {"name", QStringLiteral("C1")}, {"code", QStringLiteral("C1")},
                                        {"right_symmetric_amound", 3}});
        Put(new qav::entity::doorwindow::XDoorWindowImgEntity(doorWindow, QStringLiteral("front")), {{"group_index", 0}});
        batch_ = Put(new qav::entity::produce::XBatchEntity(e, project, QStringLiteral("B1")), {});
        QVERIFY(!project.isEmpty() && !job.isEmpty() && !wt.isEmpty() && !doorWindow.isEmpty() && !batch_.isEmpty());
        for (int i = 1; i <= 5; ++i)
            drawings_ << Put(new qav::entity::produce::XProcessDrawEntity(e, batch_, doorWindow, QStringLiteral("PD-%1").arg(i)),
                             {{"right_symmetric_amound", i}, {"sort", i}});
        QVERIFY(!drawings_.contains(QString()));

        window_ = std::make_unique<qav::ui::XMainWindow>(nullptr);
        QApplication::instance()->installEventFilter(window_.get());
        QVERIFY(window_->Init());
        window_->resize(1600, 1000);
        window_->move(0, 0);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanupTestCase()
    {
        QApplication::instance()->removeEventFilter(window_.get());
        window_.reset();
        X_APPLICATION.Shutdown();
    }

    // Every drawing opened from its tree item (208) draws the window into its new thumbnail,
    // which its save stores with the picture file.
    void drawingsRenderTheirThumbnails()
    {
        XModalHook::Scope quiet([](const XModalHook::Request&) { return QVariant(); });
        for (const QString& drawing : drawings_) {
            QVERIFY(OpenFromTree(drawing));
            QTRY_VERIFY(qobject_cast<qav::ui::view::XProcessDrawView*>(Current())
                        && Current()->GetEntityId() == drawing);
            auto* view = qobject_cast<qav::ui::view::XProcessDrawView*>(Current());
            QTRY_VERIFY(!view->GetImageWidget()->findChildren<qav::ui::custom::XImageLabel*>().isEmpty());
            auto* label = view->GetImageWidget()->findChildren<qav::ui::custom::XImageLabel*>().first();
            QTRY_VERIFY(InkPixels(label->pixmap(Qt::ReturnByValue).toImage()) > 100);
            QTest::qWait(100);
            QVERIFY(view->BeginSave());
            QTRY_VERIFY(!view->GetIsChanged());
            QCOMPARE(qav::test::XAppTestRoot::Count(QStringLiteral("tb_process_draw_img"),
                                                    QStringLiteral("process_draw_id='%1' AND is_open=1").arg(drawing)),
                     1);
        }
    }

    void openEditSaveAndPrint()
    {
        XModalHook::Scope quiet([](const XModalHook::Request&) { return QVariant(); });
        Pause();
        // Opened from its tree item (203).
        QVERIFY(OpenFromTree(batch_));
        QTRY_VERIFY(qobject_cast<qav::ui::view::XBatchView*>(Current()));
        auto* view = qobject_cast<qav::ui::view::XBatchView*>(Current());
        QCOMPARE(view->GetCardCount(), 5);
        QCOMPARE(view->GetCardRows().size(), 2);
        // 1 + 2 + 3 + 4 + 5 pieces of 1.8 m².
        QCOMPARE(view->GetSummaryText(), QStringLiteral("合计:加工图纸实例总面积:27(㎡),加工图纸实例总数量:15(樘)"));
        QTest::qWait(100);
        // Every card holds its drawing's thumbnail file, the window drawn by OpenGL (not the
        // default image), and shows it: ink in each card's area of the whole preview's picture.
        auto* batch = qobject_cast<qav::entity::produce::XBatchEntity*>(view->GetBatch());
        QVERIFY(batch);
        const QList<qav::ui::custom::XImageLabel*> cards = view->GetCardImages();
        QCOMPARE(cards.size(), 5);
        QScrollArea* scroll = nullptr;
        for (QWidget* up = cards.first(); up && !scroll; up = up->parentWidget())
            scroll = qobject_cast<QScrollArea*>(up);
        QVERIFY(scroll && scroll->widget());
        const QImage shown = scroll->widget()->grab().toImage();
        QVERIFY(shown.save(qav::test::ScreenshotPath(QStringLiteral("batch_view_rendered_drawings.png"))));
        const QImage fallback = qav::entity::produce::XProcessDrawImgEntity::GetDefImage();
        for (int i = 0; i < cards.size(); ++i) {
            const auto& thumbnails = batch->GetProcessDrawList().at(i)->GetProcessDrawImgList();
            QCOMPARE(thumbnails.size(), 1);
            const QImage file(thumbnails.first()->GetPath());
            QVERIFY2(!file.isNull(), qPrintable(thumbnails.first()->GetPath()));
            QVERIFY(InkPixels(file) > 200);
            const QImage held = cards.at(i)->GetImage();
            QVERIFY2(held.size() != fallback.size() && held.size() == file.size(),
                     qPrintable(QStringLiteral("card %1 holds a %2 x %3 picture").arg(i).arg(held.width()).arg(held.height())));
            QCOMPARE(held.convertToFormat(QImage::Format_ARGB32), file.convertToFormat(QImage::Format_ARGB32));
            const QRect area(cards.at(i)->mapTo(scroll->widget(), QPoint(0, 0)), cards.at(i)->size());
            QVERIFY2(InkPixels(shown.copy(area)) > 200, qPrintable(QStringLiteral("card %1 is blank").arg(i)));
        }

        // The designer typed and saved with Ctrl+S.
        qav::ui::custom::XLineEdit* designer = nullptr;
        for (auto* edit : view->findChildren<qav::ui::custom::XLineEdit*>())
            if (edit->GetPropertyName() == QLatin1String("designer"))
                designer = edit;
        QVERIFY(designer);
        designer->setFocus();
        QTest::keyClicks(designer, QStringLiteral("Ann"));
        QTest::keyClick(designer, Qt::Key_Return);
        QVERIFY(view->GetIsChanged());
        Pause();
        QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!view->GetIsChanged());
        QCOMPARE(qav::test::XAppTestRoot::Count(QStringLiteral("tb_batch"),
                                                QStringLiteral("id='%1' AND designer='Ann'").arg(batch_)),
                 1);
        QVERIFY(window_->grab().save(qav::test::ScreenshotPath(QStringLiteral("batch_in_main_window.png"))));

        // 打印: the batch print (212) into a PDF by the preview hook.
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("batch.pdf"));
        // The view's own "打印" button under the tab.
        QPushButton* print = nullptr;
        const int previews = qav::test::PrintPreviewsTo(pdf, [&] {
            Pause();
            for (QPushButton* button : window_->GetViewDockwidget()->findChildren<QPushButton*>())
                if (button->text() == XLanguage::Tr(81) && button->isVisible())
                    print = button;
            if (print)
                QTest::mouseClick(print, Qt::LeftButton);
        });
        QVERIFY(print);
        QCOMPARE(previews, 1);
        // Kept beside the screenshots to look at.
        QFile::remove(qav::test::ScreenshotPath(QStringLiteral("batch_print.pdf")));
        QFile::copy(pdf, qav::test::ScreenshotPath(QStringLiteral("batch_print.pdf")));
        // The cover and one page per drawing (no material list overflows; the one thumbnail of
        // each drawing is on its title page).
        QCOMPARE(PdfPages(pdf), 1 + 5);
        // Compatibility forms (the extractor may give a Kangxi radical for an ideograph) folded.
        const QString text = Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                                 .normalized(QString::NormalizationForm_KC);
        QVERIFY2(text.contains(QStringLiteral("生产批次图集")), qPrintable(text));
        for (int i = 1; i <= 5; ++i)
            QVERIFY2(text.contains(QStringLiteral("B1/PD-%1").arg(i)), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Ann")));
        // Each drawing page carries its drawn thumbnail, not the default image: the picture placed
        // on pages 2 to 6 has the thumbnail file's size.
        const QImage thumbnail(batch->GetProcessDrawList().first()->GetProcessDrawImgList().first()->GetPath());
        QVERIFY(!thumbnail.isNull());
        const QString images = Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        QSet<int> pagesWithThumbnail;
        for (const QString& line : images.split('\n')) {
            const QStringList cells = line.simplified().split(' ');
            if (cells.size() > 4 && cells.at(3).toInt() == thumbnail.width() && cells.at(4).toInt() == thumbnail.height())
                pagesWithThumbnail << cells.at(0).toInt();
        }
        QCOMPARE(pagesWithThumbnail, (QSet<int>{2, 3, 4, 5, 6}));
        // The second page rendered: kept as a PNG beside the screenshots to look at.
        const QString pagePng = qav::test::ScreenshotPath(QStringLiteral("batch_print_page2"));
        QFile::remove(pagePng + QStringLiteral(".png"));
        Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                             QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-singlefile"), pdf,
                                             pagePng});
        QVERIFY(QFile::exists(pagePng + QStringLiteral(".png")));
    }

    // The instance opened from its tree item (112) draws its thumbnail and saves the file; the
    // job's "模型图" item (114) then shows that drawn window on the instance's card, not the
    // placeholder a window without pictures gets.
    void modelDrawingShowsTheDrawnInstance()
    {
        XModalHook::Scope quiet([](const XModalHook::Request&) { return QVariant(); });
        Pause();
        QVERIFY(OpenFromTree(doorWindow_));
        QTRY_VERIFY(Current() && Current()->GetEntityId() == doorWindow_);
        QTest::qWait(300);
        QVERIFY(Current()->BeginSave());
        QTRY_VERIFY(!Current()->GetIsChanged());

        QVERIFY(OpenFromTree(job_, 1009));
        QTRY_VERIFY(qobject_cast<qav::ui::view::XWindowTypeDrawView*>(Current()));
        auto* view = qobject_cast<qav::ui::view::XWindowTypeDrawView*>(Current());
        QCOMPARE(view->GetCardImages().size(), 1);
        const QImage card = view->GetCardImages().first()->GetImage();
        // The outline is drawn (ink) and the middle stays empty: the placeholder, for no picture or
        // a missing file, is a box crossed through its middle.
        QVERIFY(InkPixels(card) > 200);
        const QRect middle(card.width() / 2 - 10, card.height() / 2 - 10, 20, 20);
        QCOMPARE(InkPixels(card.copy(middle)), 0);
        qav::entity::doorwindow::XDoorWindowEntity bare;
        const QImage placeholder = bare.GetDefImage(card.size());
        QVERIFY(InkPixels(placeholder.copy(middle)) > 0);
        QTest::qWait(100);
        QVERIFY(view->grab().save(qav::test::ScreenshotPath(QStringLiteral("model_drawing_in_main_window.png"))));
    }
};

QTEST_MAIN(TstBatchInMainWindow)
#include "tst_batch_in_main_window.moc"
