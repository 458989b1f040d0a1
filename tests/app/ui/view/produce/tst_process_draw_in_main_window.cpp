// A process drawing worked in the real main window on a seeded SQLite data root: opened (208), its
// thumbnail drawn by OpenGL, a parameter typed and saved with Ctrl+S (the window kept as a
// screenshot), then printed (836) into a PDF through the preview hook; a wide window printed and
// its page rendered, where the drawn outline keeps the window's proportions; a symmetric
// drawing's saved hands reaching its picture, its print and its batch's print; last, a size the
// model cannot be computed for refused by every way of saving.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/ui/opengl/x_opengl_image_widget.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "core/x_command_analyzing.h"
#include "paint/x_ink_bounds.h"
#include "resources/x_app_resources.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/view/produce/x_batch_view.h"
#include "ui/view/produce/x_process_draw_view.h"
#include "ui/view/x_welcome_view.h"
#include "ui/x_main_window.h"
#include "x_app_test_fixture.h"
#include "x_door_window_view_probe.h"
#include "x_application.h"
#include "x_main_window_driver.h"
#include "x_main_sequence.h"
#include "x_test_support.h"
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XModalHook;

namespace {

QString Put(qav::core::XBaseEntity* entity, const QVariantMap& columns)
{
    std::unique_ptr<qav::core::XBaseEntity> owned(entity);
    for (auto it = columns.cbegin(); it != columns.cend(); ++it)
        entity->setProperty(it.key().toLatin1().constData(), it.value());
    XInfo info;
    return entity->Save(info) ? entity->GetId() : QString();
}

// A window type whose outline PL1 is a W x H rectangle, the parameters W (宽) and H (高) at `size`;
// `columns` complete it. Its id, and through `width` and `height` those of its parameters. Split,
// the outline shows its sizes and has a mullion at W0 = 600 (parameter W0) and a formula reading
// the width of the part right of it: a W below W0 leaves no right part, and the model cannot be
// computed.
QString RectangleType(const QString& enterprise, const QString& name, const QSizeF& size, QVariantMap columns,
                      QString* width = nullptr, QString* height = nullptr, bool split = false)
{
    auto* type = new qav::entity::doorwindow::XWindowTypeEntity(enterprise, QString(), name, name);
    QStringList formulas{"PL1.x1=W", "PL1.x2=W", "PL1.y2=H", "PL1.y3=H"};
    if (split)
        formulas << "PL1.sep_i0.value=W0" << "var_right=PL1.region1.length";
    for (int i = 0; i < formulas.size(); ++i)
        type->AppendFormula(formulas.at(i), false, i + 1);
    type->InitListToFormula();
    columns.insert(QStringLiteral("area_formula"), QStringLiteral("W*H/1000000"));
    const QString wt = Put(type, columns);
    const QString w = Put(new qav::entity::doorwindow::XWindowTypeParamEntity(),
                          {{"window_type_id", wt}, {"name", QStringLiteral("W")}, {"def_val", size.width()}, {"remark", QStringLiteral("宽")}});
    const QString h = Put(new qav::entity::doorwindow::XWindowTypeParamEntity(),
                          {{"window_type_id", wt}, {"name", QStringLiteral("H")}, {"def_val", size.height()}, {"remark", QStringLiteral("高")}});
    const QString outline = Put(new qav::entity::doorwindow::XPolylineEntity(),
                                {{"window_type_id", wt}, {"name", QStringLiteral("PL1")}, {"is_close", true},
                                 {"is_draw_tag", split}});
    const QList<QPointF> corners{{0, 0}, {size.width(), 0}, {size.width(), size.height()}, {0, size.height()}};
    for (int i = 0; i < corners.size(); ++i)
        Put(new qav::entity::doorwindow::XPolylinePointEntity(),
            {{"window_type_id", wt}, {"polyline_id", outline}, {"sort", i}, {"x", corners[i].x()}, {"y", corners[i].y()}});
    if (split) {
        Put(new qav::entity::doorwindow::XWindowTypeParamEntity(),
            {{"window_type_id", wt}, {"name", QStringLiteral("W0")}, {"def_val", 600.0}, {"remark", QStringLiteral("分格")}});
        Put(new qav::entity::doorwindow::XPolylineSepEntity(wt, outline, QVector2D(600, 0), QVector2D(600, size.height())),
            {{"sort", 0}});
    }
    if (width)
        *width = w;
    if (height)
        *height = h;
    return w.isEmpty() || h.isEmpty() || outline.isEmpty() ? QString() : wt;
}

// Pixels of the picture that are neither (nearly) white nor transparent.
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

// The pictures compared at the size of `shown`, in grey: of the pixels where `expected` and
// `other` differ clearly, the share at which `shown` is nearer to `expected`; -1 when fewer than
// `least` pixels differ.
double ShareNearer(const QImage& shown, const QImage& expected, const QImage& other, int least = 20)
{
    const auto grey = [&shown](const QImage& picture) {
        QImage canvas(shown.size(), QImage::Format_ARGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(canvas.rect(), picture);
        return canvas;
    };
    const QImage s = grey(shown), e = grey(expected), o = grey(other);
    int differing = 0;
    int nearer = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const int ge = qGray(e.pixel(x, y)), go = qGray(o.pixel(x, y)), gs = qGray(s.pixel(x, y));
            if (qAbs(ge - go) < 64)
                continue;
            ++differing;
            if (qAbs(gs - ge) < qAbs(gs - go))
                ++nearer;
        }
    return differing < least ? -1.0 : double(nearer) / differing;
}

// The largest picture placed in the PDF, extracted by pdfimages into `folder`.
QImage LargestPdfImage(const QString& pdf, const QString& folder)
{
    const QString prefix = QDir(folder).filePath(QFileInfo(pdf).baseName());
    if (QProcess::execute(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, prefix}) != 0)
        return QImage();
    QImage largest;
    const QFileInfoList files = QDir(folder).entryInfoList({QFileInfo(pdf).baseName() + QStringLiteral("-*.png")});
    for (const QFileInfo& file : files) {
        const QImage picture(file.filePath());
        if (picture.width() * picture.height() > largest.width() * largest.height())
            largest = picture;
    }
    return largest;
}

QString PdfText(const QString& pdf)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!text.waitForFinished(30000))
        return QString();
    // Compatibility forms (the extractor may give a Kangxi radical for an ideograph) folded.
    return QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

} // namespace

class TstProcessDrawInMainWindow : public QObject
{
    Q_OBJECT

    qav::test::XAppTestRoot root_;
    std::unique_ptr<qav::ui::XMainWindow> window_;
    QString drawing_, width_, height_;
    // The split model's instance, its batch and its parameters.
    QString splitInstance_, splitBatch_, splitWidth_, splitHeight_;

    qav::ui::view::XBaseView* Current() const { return window_->GetViewDockwidget()->GetCurrentView(); }

    // Opens the drawing (208) and waits until its first show drew the picture and wrote its file.
    qav::ui::view::XProcessDrawView* OpenDrawing(const QString& id)
    {
        qav::test::WaitPastCommandBuffer();
        XInfo opened;
        window_->GetCommandAnalyzing()->Begin(2, 208, {{QStringLiteral("curEntityId"), id}}, opened);
        qav::ui::view::XProcessDrawView* view = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                view = qobject_cast<qav::ui::view::XProcessDrawView*>(Current());
                if (!view || view->GetEntityId() != id || view->GetProcessDraw()->GetProcessDrawImgList().isEmpty())
                    return false;
                // Drawn once its region is fitted (the lines' width follows the region): the
                // composite replaced the placeholder and the label shows the window.
                const auto* thumbnail = view->GetProcessDraw()->GetProcessDrawImgList().first();
                const auto labels = view->GetImageWidget()->findChildren<qav::ui::custom::XImageLabel*>();
                return !view->GetImageWidget()->GetImageRegionSize().isEmpty() && thumbnail->GetExists()
                    && thumbnail->GetImage() != qav::entity::produce::XProcessDrawImgEntity::GetDefImage()
                    && !labels.isEmpty() && InkPixels(labels.first()->pixmap(Qt::ReturnByValue).toImage()) > 100;
            },
            15000);
        return shown ? view : nullptr;
    }
    bool CloseCurrent()
    {
        qav::ui::dockwidget::XViewDockwidget* dock = window_->GetViewDockwidget();
        return dock->TabClose(dock->GetCurrentIndex());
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

        // A W x H rectangle (W 1500, H 1200) with a window mullion at W/2, one thumbnail group.
        const QString e = X_APPLICATION.enterprise->GetId();
        const QString project = Put(new qav::entity::customer::XProjectEntity(e, QStringLiteral("Riverside")), {});
        const QString job = Put(new qav::entity::customer::XEngineeringEntity(e, project, QStringLiteral("Building-7")), {});
        const QString wt = RectangleType(e, QStringLiteral("W1"), {1500, 1200}, {{"is_symmetric", false}}, &width_, &height_);
        const QString doorWindow = Put(new qav::entity::doorwindow::XDoorWindowEntity(),
                                       {{"enterprise_id", e}, {"engineering_id", job}, {"window_type_id", wt},
                                        {"name", QStringLiteral("C1")}, {"code", QStringLiteral("C1")},
                                        {"right_symmetric_amound", 3}, {"position", QStringLiteral("Level 2")}});
        Put(new qav::entity::doorwindow::XDoorWindowImgEntity(doorWindow, QStringLiteral("front")), {{"group_index", 0}});
        const QString batch = Put(new qav::entity::produce::XBatchEntity(e, project, QStringLiteral("B1")), {});
        drawing_ = Put(new qav::entity::produce::XProcessDrawEntity(e, batch, doorWindow, QStringLiteral("PD-1")),
                       {{"right_symmetric_amound", 2}, {"sort", 1}});
        QVERIFY(!wt.isEmpty() && !width_.isEmpty() && !height_.isEmpty() && !doorWindow.isEmpty() && !drawing_.isEmpty());
        const QString split = RectangleType(e, QStringLiteral("W2"), {1500, 1200}, {{"is_symmetric", false}},
                                            &splitWidth_, &splitHeight_, true);
        splitInstance_ = Put(new qav::entity::doorwindow::XDoorWindowEntity(),
                             {{"enterprise_id", e}, {"engineering_id", job}, {"window_type_id", split},
                              {"name", QStringLiteral("C2")}, {"code", QStringLiteral("C2")}, {"right_symmetric_amound", 1}});
        Put(new qav::entity::doorwindow::XDoorWindowImgEntity(splitInstance_, QStringLiteral("front")), {{"group_index", 0}});
        splitBatch_ = Put(new qav::entity::produce::XBatchEntity(e, project, QStringLiteral("B9")), {});
        QVERIFY(!split.isEmpty() && !splitInstance_.isEmpty() && !splitBatch_.isEmpty());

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

    void openTypeAndSave()
    {
        XModalHook::Scope quiet([](const XModalHook::Request&) { return QVariant(); });
        XInfo opened;
        window_->GetCommandAnalyzing()->Begin(2, 208, {{QStringLiteral("curEntityId"), drawing_}}, opened);
        QTRY_VERIFY(qobject_cast<qav::ui::view::XProcessDrawView*>(Current()));
        auto* view = qobject_cast<qav::ui::view::XProcessDrawView*>(Current());
        QCOMPARE(view->GetTitle(), QStringLiteral("加工图纸[PD-1]"));
        // The thumbnail tab holds the window drawn by OpenGL.
        QTRY_VERIFY(!view->GetImageWidget()->findChildren<qav::ui::custom::XImageLabel*>().isEmpty());
        auto* label = view->GetImageWidget()->findChildren<qav::ui::custom::XImageLabel*>().first();
        QTRY_VERIFY(InkPixels(label->pixmap(Qt::ReturnByValue).toImage()) > 100);
        QCOMPARE(view->GetProcessAreaLabel()->text(), QStringLiteral("加工面积:3.6㎡"));

        // W typed 1500 -> 1000: 1.2 m² a piece, two pieces; saved with Ctrl+S.
        qav::ui::custom::XLineEdit* width = view->GetParamEditMap().value(width_);
        QVERIFY(width);
        width->setFocus();
        width->selectAll();
        QTest::keyClicks(width, QStringLiteral("1000"));
        QTest::keyClick(width, Qt::Key_Return);
        QCOMPARE(view->GetProcessAreaLabel()->text(), QStringLiteral("加工面积:2.4㎡"));
        QVERIFY(view->GetIsChanged());
        qav::test::WaitPastCommandBuffer(*window_);
        QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!view->GetIsChanged());
        QCOMPARE(qav::test::XAppTestRoot::Count(
                     QStringLiteral("tb_process_draw_param_value"),
                     QStringLiteral("process_draw_id='%1' AND window_type_param_id='%2' AND value=1000").arg(drawing_, width_)),
                 1);
        QTest::qWait(100);
        QVERIFY(window_->grab().save(qav::test::ScreenshotPath(QStringLiteral("process_draw_in_main_window.png"))));

        // 打印: the drawing's template print (836, the default layout) into a PDF by the preview hook.
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("drawing.pdf"));
        const int previews = qav::test::PrintPreviewsTo(pdf, [view] { view->ViewExtendBtn(XLanguage::Tr(81)); });
        QCOMPARE(previews, 1);
        QFile::remove(qav::test::ScreenshotPath(QStringLiteral("process_draw_print.pdf")));
        QFile::copy(pdf, qav::test::ScreenshotPath(QStringLiteral("process_draw_print.pdf")));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
        QVERIFY2(printed.contains(QStringLiteral("PD-1")), qPrintable(printed));
    }

    // A 3600 x 1500 window is drawn into the square thumbnail and printed into the default
    // layout's 120 x 81 mm picture frame. On the page rendered by pdftoppm the outline measures
    // 2.4 : 1 within 1 %; stretched to the frame it measured about 3.6 : 1.
    void printedDrawingKeepsItsProportions()
    {
        XModalHook::Scope quiet([](const XModalHook::Request&) { return QVariant(); });
        auto* view = qobject_cast<qav::ui::view::XProcessDrawView*>(Current());
        QVERIFY(view);
        const QList<QPair<QString, QString>> typed{{width_, QStringLiteral("3600")}, {height_, QStringLiteral("1500")}};
        for (const auto& entry : typed) {
            qav::ui::custom::XLineEdit* edit = view->GetParamEditMap().value(entry.first);
            QVERIFY(edit);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, entry.second);
            QTest::keyClick(edit, Qt::Key_Return);
        }
        QCOMPARE(view->GetProcessAreaLabel()->text(), QStringLiteral("加工面积:10.8㎡"));
        qav::test::WaitPastCommandBuffer();

        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("wide.pdf"));
        QCOMPARE(qav::test::PrintPreviewsTo(pdf, [view] { view->ViewExtendBtn(XLanguage::Tr(81)); }), 1);
        const int dpi = 200;
        const QString png = qav::test::ScreenshotPath(QStringLiteral("process_draw_print_wide"));
        QFile::remove(png + QStringLiteral(".png"));
        QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                                   {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                    QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                    QStringLiteral("-singlefile"), pdf, png}),
                 0);
        const QImage page(png + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        // The picture frame lies 20 mm from the left and 25 + 36 mm from the top of the A4 page;
        // 2 mm inside it the frame's own border is left out.
        const double px = dpi / 25.4;
        const QRect frame(int(22 * px), int(63 * px), int(116 * px), int(77 * px));
        const QRect outline = qav::test::InkBounds(page, frame);
        QVERIFY2(outline.width() > 100 && outline.height() > 40,
                 qPrintable(QStringLiteral("%1 x %2").arg(outline.width()).arg(outline.height())));
        const double ratio = double(outline.width()) / outline.height();
        QVERIFY2(qAbs(ratio / 2.4 - 1) < 0.01, qPrintable(QStringLiteral("%1 x %2 px: %3")
                                                                .arg(outline.width())
                                                                .arg(outline.height())
                                                                .arg(ratio)));
    }

    // A drawing of a symmetric window type (左开 / 右开) shows both hands captioned with its
    // amounts. 左开 1 and 右开 2 typed and saved: the open view's picture, the count text, the
    // stored thumbnail, the drawing's print and the batch's print carry 1 and 2, as the picture
    // of the drawing opened afresh does, not the 0 and 0 it was opened with.
    void savedHandsReachThePictureAndThePrints()
    {
        XModalHook::Scope quiet([](const XModalHook::Request&) { return QVariant(); });
        const QString e = X_APPLICATION.enterprise->GetId();
        const QString project = Put(new qav::entity::customer::XProjectEntity(e, QStringLiteral("Hillside")), {});
        const QString job = Put(new qav::entity::customer::XEngineeringEntity(e, project, QStringLiteral("Block-2")), {});
        const QString wt = RectangleType(e, QStringLiteral("S1"), {900, 1500},
                                         {{"is_symmetric", true},
                                          {"left_symmetric_title", QStringLiteral("左开")},
                                          {"right_symmetric_title", QStringLiteral("右开")}});
        const QString doorWindow = Put(new qav::entity::doorwindow::XDoorWindowEntity(),
                                       {{"enterprise_id", e}, {"engineering_id", job}, {"window_type_id", wt},
                                        {"name", QStringLiteral("K1")}, {"code", QStringLiteral("K1")},
                                        {"amound", 1}, {"right_symmetric_amound", 1}});
        Put(new qav::entity::doorwindow::XDoorWindowImgEntity(doorWindow, QStringLiteral("front")), {{"group_index", 0}});
        const QString batch = Put(new qav::entity::produce::XBatchEntity(e, project, QStringLiteral("B2")), {});
        const QString drawing = Put(new qav::entity::produce::XProcessDrawEntity(e, batch, doorWindow, QStringLiteral("加工图纸1")),
                                    {{"amound", 0}, {"right_symmetric_amound", 0}, {"sort", 1}});
        QVERIFY(!wt.isEmpty() && !doorWindow.isEmpty() && !drawing.isEmpty());

        auto* view = OpenDrawing(drawing);
        QVERIFY(view);
        auto* thumbnail = view->GetProcessDraw()->GetProcessDrawImgList().first();
        QCOMPARE(view->GetCountLabel()->text(), QStringLiteral("数量(樘):2(出图数量左开:0,右开:0)"));
        QCOMPARE(view->GetImageWidget()->HandCaption(true), QStringLiteral("左开0"));
        const QImage before = thumbnail->GetImage();

        for (const auto& typed : QList<QPair<QString, QString>>{{QStringLiteral("amound"), QStringLiteral("1")},
                                                               {QStringLiteral("right_symmetric_amound"), QStringLiteral("2")}}) {
            qav::ui::custom::XLineEdit* edit = nullptr;
            for (auto* candidate : view->findChildren<qav::ui::custom::XLineEdit*>())
                if (candidate->GetPropertyName() == typed.first)
                    edit = candidate;
            QVERIFY(edit);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, typed.second);
            QTest::keyClick(edit, Qt::Key_Return);
        }
        // The open view draws its hands again with the typed amounts.
        QCOMPARE(view->GetImageWidget()->HandCaption(true), QStringLiteral("左开1"));
        QCOMPARE(view->GetImageWidget()->HandCaption(false), QStringLiteral("右开2"));
        qav::test::WaitPastCommandBuffer();
        QVERIFY(view->BeginSave());
        QTRY_VERIFY(!view->GetIsChanged());
        QCOMPARE(qav::test::XAppTestRoot::Count(QStringLiteral("tb_process_draw"),
                                                QStringLiteral("id='%1' AND amound=1 AND right_symmetric_amound=2").arg(drawing)),
                 1);
        QCOMPARE(view->GetCountLabel()->text(), QStringLiteral("数量(樘):2(出图数量左开:1,右开:2)"));
        const QImage shown = thumbnail->GetImage();
        const QImage stored(thumbnail->GetPath());
        QVERIFY(!stored.isNull());

        // 打印 of the drawing (836) and of its batch (212), each into a PDF.
        QTemporaryDir out;
        const QString drawingPdf = out.filePath(QStringLiteral("drawing.pdf"));
        QCOMPARE(qav::test::PrintPreviewsTo(drawingPdf, [view] { view->ViewExtendBtn(XLanguage::Tr(81)); }), 1);
        const QString drawingText = PdfText(drawingPdf);
        QVERIFY2(drawingText.contains(QStringLiteral("左开:1,右开:2")), qPrintable(drawingText));
        const QImage drawingPrinted = LargestPdfImage(drawingPdf, out.path());
        QVERIFY(!drawingPrinted.isNull());

        qav::test::RunCommand(*window_, 203, {{QStringLiteral("curEntityId"), batch}});
        QTRY_VERIFY(qobject_cast<qav::ui::view::XBatchView*>(Current()) && Current()->GetEntityId() == batch);
        qav::ui::view::XBaseView* batchView = Current();
        qav::test::WaitPastCommandBuffer();
        const QString batchPdf = out.filePath(QStringLiteral("batch.pdf"));
        QCOMPARE(qav::test::PrintPreviewsTo(batchPdf, [batchView] { batchView->ViewExtendBtn(XLanguage::Tr(81)); }), 1);
        const QString batchText = PdfText(batchPdf);
        QVERIFY2(batchText.contains(QStringLiteral("左开1")) && batchText.contains(QStringLiteral("右开2")), qPrintable(batchText));
        const QImage batchPrinted = LargestPdfImage(batchPdf, out.path());
        QVERIFY(!batchPrinted.isNull());

        // Closed and opened again, the drawing draws its picture from the stored amounts.
        QVERIFY(CloseCurrent());
        QTRY_VERIFY(Current() && Current()->GetEntityId() == drawing);
        QVERIFY(CloseCurrent());
        auto* fresh = OpenDrawing(drawing);
        QVERIFY(fresh);
        QCOMPARE(fresh->GetImageWidget()->HandCaption(true), QStringLiteral("左开1"));
        QCOMPARE(fresh->GetImageWidget()->HandCaption(false), QStringLiteral("右开2"));
        const QImage expected = fresh->GetProcessDraw()->GetProcessDrawImgList().first()->GetImage();
        expected.save(qav::test::ScreenshotPath(QStringLiteral("process_draw_hands_1_2.png")));
        before.save(qav::test::ScreenshotPath(QStringLiteral("process_draw_hands_0_0.png")));

        // Where the captions of 1 and 2 differ from those of 0 and 0, every picture shows 1 and 2.
        const QList<QPair<const char*, QImage>> pictures{{"the open view's picture", shown},
                                                         {"the stored thumbnail", stored},
                                                         {"the drawing's print", drawingPrinted},
                                                         {"the batch's print", batchPrinted}};
        for (const auto& picture : pictures) {
            const double share = ShareNearer(picture.second, expected, before);
            QVERIFY2(share > 0.8, qPrintable(QStringLiteral("%1 (%2 x %3): %4 of the caption pixels show 1 and 2")
                                                 .arg(QLatin1String(picture.first))
                                                 .arg(picture.second.width())
                                                 .arg(picture.second.height())
                                                 .arg(share)));
        }
        QVERIFY(CloseCurrent());
    }

    // A drawing of the split model: a size it cannot be computed for (W 100 into the dimension box
    // of the width the thumbnail shows, H 0 or -1500 into H's field), saved by each way a user
    // saves: refused with the word that names the size and what does not fit, never 保存成功;
    // nothing stored, the tab still open and marked "*", the typed value in its field. A size that
    // can be computed typed over it is then stored by the same way.
    void refusedSizeIsNeverSaved_data()
    {
        QTest::addColumn<QString>("door");
        QTest::addColumn<QString>("param");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        qav::test::NewSaveDoorRows({{"W", "100", "PL1.region1.length"},
                                    {"H", "0", "尺寸高(H)为0，须大于0"},
                                    {"H", "-1500", "尺寸高(H)为-1500，须大于0"}});
    }
    void refusedSizeIsNeverSaved()
    {
        QFETCH(QString, door);
        QFETCH(QString, param);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        XModalHook::Scope quiet([](const XModalHook::Request&) { return QVariant(); });
        // A window closed by the last row is shown again; the drawings of earlier tests are closed.
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        {
            XModalHook::Scope discard(qav::test::ClickBoxButton(XLanguage::Tr(782)));
            window_->GetViewDockwidget()->TabCloseAllExceptWelcome(qav::ui::view::XWelcomeView::staticMetaObject);
        }
        const QString e = X_APPLICATION.enterprise->GetId();
        const QString drawing = Put(new qav::entity::produce::XProcessDrawEntity(e, splitBatch_, splitInstance_,
                                                                                 QStringLiteral("PD-") + QTest::currentDataTag()),
                                    {{"right_symmetric_amound", 1}, {"sort", 1}});
        QVERIFY(!drawing.isEmpty());
        auto* view = OpenDrawing(drawing);
        QVERIFY(view);
        auto* dock = window_->GetViewDockwidget();
        const auto tabText = [dock, view]() { return dock->GetTabWidget()->tabText(dock->GetViewIndex(view)); };
        const QString paramId = param == QLatin1String("W") ? splitWidth_ : splitHeight_;
        // The drawing's stored W and H (completed on opening) and the number of its values.
        const auto stored = [&drawing, this]() {
            QStringList values;
            for (const QString& id : {splitWidth_, splitHeight_}) {
                QSqlQuery query(qav::core::XObjectRepository::X_DATA_SOURCE->GetSqlDatabase());
                const bool read = query.exec(QStringLiteral("SELECT value FROM tb_process_draw_param_value WHERE "
                                                            "process_draw_id='%1' AND window_type_param_id='%2'")
                                                 .arg(drawing, id))
                                  && query.next();
                values << (read ? QString::number(query.value(0).toDouble()) : QStringLiteral("none"));
            }
            values << QString::number(qav::test::XAppTestRoot::Count(QStringLiteral("tb_process_draw_param_value"),
                                                                     QStringLiteral("process_draw_id='%1'").arg(drawing)));
            return values;
        };
        const QStringList before = stored();
        QCOMPARE(before, (QStringList{"1500", "1200", "3"}));

        qav::ui::custom::XLineEdit* field = view->GetParamEditMap().value(paramId);
        QVERIFY(field);
        if (param == QLatin1String("W")) {
            auto* picture = view->GetImageWidget();
            QVERIFY(qav::test::TypeIntoDimension(picture, picture->GetTabDataList().first().imageList.first(), 1500, typed));
        } else {
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, typed);
            QTest::keyClick(field, Qt::Key_Return);
        }
        QVERIFY(view->GetIsChanged());
        QVERIFY(tabText().endsWith(QLatin1Char('*')));
        const QVector<QString>& lines = window_->GetCommandDockwidget()->GetMsgList();
        const int said = lines.size();

        QVERIFY(qav::test::SaveThrough(*window_, door));
        QCoreApplication::processEvents();
        QCOMPARE(stored(), before);
        const QString word = QStringList(lines.mid(said).toList()).join(QLatin1Char('|'));
        const QString refusal = QStringLiteral("尺寸%1(%2)=%3算不出模型，数据没有保存：")
                                    .arg(param == QLatin1String("W") ? QStringLiteral("宽") : QStringLiteral("高"), param, typed);
        QVERIFY2(word.contains(refusal) && word.section(refusal, 1).contains(reason), qPrintable(word));
        QVERIFY2(!word.contains(XLanguage::Tr(175)), qPrintable(word));
        QVERIFY(window_->isVisible());
        QCOMPARE(Current(), view);
        QVERIFY(view->GetIsChanged());
        QVERIFY(tabText().endsWith(QLatin1Char('*')));
        QCOMPARE(field->text(), typed);

        // A size the model is computed for, typed in the same field, is stored by the same way.
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("1300"));
        QTest::keyClick(field, Qt::Key_Return);
        const int typedGood = lines.size();
        QVERIFY(qav::test::SaveThrough(*window_, door));
        QTRY_VERIFY2(QStringList(lines.mid(typedGood).toList()).join(QLatin1Char('|')).contains(XLanguage::Tr(175)),
                     qPrintable(QStringList(lines.mid(typedGood).toList()).join(QLatin1Char('|'))));
        QStringList after = before;
        after[param == QLatin1String("W") ? 0 : 1] = QStringLiteral("1300");
        QCOMPARE(stored(), after);
        if (door == QStringLiteral("closing the tab"))
            QCOMPARE(dock->GetViewIndex(view), -1);
        else if (door == QStringLiteral("closing the program"))
            QVERIFY(!window_->isVisible());
        else
            QVERIFY(!view->GetIsChanged() && !tabText().endsWith(QLatin1Char('*')));
    }
};

QTEST_MAIN(TstProcessDrawInMainWindow)
#include "tst_process_draw_in_main_window.moc"
