// A print template made and used in the real main window on a seeded SQLite data root: 资源 → 打印模板,
// add, type 3, save, 编辑, the job's name and door/window table dropped on the paper, save; then a
// job's door/window table printed with it (command 836) into a PDF through the preview hook, read
// back with pdfinfo and pdftotext.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/ui/print/x_draggable_label.h"
#include "api_cpp/ui/print/x_graphics_view.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tool_button.h"
#include "api_h/tool/x_bean_tool.h"
#include "core/x_command_analyzing.h"
#include "resources/x_app_resources.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/menutab/x_main_menutab.h"
#include "ui/menutab/x_menutab_widget.h"
#include "ui/view/print/x_print_template_item_view.h"
#include "ui/view/print/x_print_template_view.h"
#include "ui/x_main_window.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_main_sequence.h"
#include "x_test_support.h"
#include <QComboBox>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QtTest>
#include <cmath>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;
using qav::ui::custom::XModalHook;
using qav::ui::view::XPrintTemplateItemView;
using qav::ui::view::XPrintTemplateView;

namespace {

// The output of a poppler tool run on `file`; empty when it fails.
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

QString ScreenshotDir()
{
    const QString dir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots"));
    QDir().mkpath(dir);
    return dir;
}

template <typename Service, typename Entity> QString Store(Service& service, Entity* entity)
{
    XInfo info;
    const QString id = service.Save(entity, false, info) ? entity->GetId() : QString();
    delete entity;
    return id;
}

} // namespace

class TstPrintTemplateInMainWindow : public QObject
{
    Q_OBJECT

    qav::test::XAppTestRoot root_;
    std::unique_ptr<qav::ui::XMainWindow> window_;
    QString job_;
    static constexpr int DOOR_WINDOWS = 12;

    qav::ui::view::XBaseView* Current() const { return window_->GetViewDockwidget()->GetCurrentView(); }
    // A person's next command comes after the dispatcher's buffer between outside commands.
    static void Pause() { QTest::qWait(260); }
    void SaveCurrent()
    {
        Pause();
        QTest::keyClick(Current(), Qt::Key_S, Qt::ControlModifier);
    }
    QPushButton* TableButton(XPrintTemplateView& view, const QString& text)
    {
        for (QPushButton* button : view.GetTable()->findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
        return nullptr;
    }
    // Drops the palette field of `property` on the paper at `at` (scene millimetres).
    static void Drop(XPrintTemplateItemView& view, const QString& property, const QPointF& at)
    {
        QString dragText;
        for (const XPrintWidgetEntity* entry : view.GetPalette())
            if (entry->GetEntityPropertyName() == property)
                dragText = entry->GetId();
        qav::ui::print::XDraggableLabel* label = nullptr;
        for (auto* candidate : view.findChildren<qav::ui::print::XDraggableLabel*>())
            if (candidate->GetDragText() == dragText && !dragText.isEmpty())
                label = candidate;
        QVERIFY2(label, qPrintable(property));
        QVERIFY(label->isVisible());
        qav::ui::print::XGraphicsView* canvas = view.GetGraphicsView();
        const QPoint point = canvas->mapFromScene(at);
        QMimeData mime;
        mime.setText(label->GetDragText());
        QDragEnterEvent enter(point, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas->viewport(), &enter);
        QDragMoveEvent move(point, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas->viewport(), &move);
        QDropEvent drop(point, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas->viewport(), &drop);
        QVERIFY(drop.isAccepted());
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

        // The seeded job: a project, one job and its door/windows W01..W12.
        const QString e = X_APPLICATION.enterprise->GetId();
        const QString project = Store(qav::service::customer::XProjectService::GetService(),
                                      new qav::entity::customer::XProjectEntity(e, QStringLiteral("Riverside")));
        QVERIFY(!project.isEmpty());
        job_ = Store(qav::service::customer::XEngineeringService::GetService(),
                     new qav::entity::customer::XEngineeringEntity(e, project, QStringLiteral("Building-7")));
        QVERIFY(!job_.isEmpty());
        for (int i = 1; i <= DOOR_WINDOWS; ++i) {
            const QString code = QStringLiteral("W%1").arg(i, 2, 10, QLatin1Char('0'));
            auto* doorWindow = new qav::entity::doorwindow::XDoorWindowEntity(e, job_, qav::core::NULL_STRING, code);
            doorWindow->SetCode(code);
            doorWindow->SetSort(i);
            QVERIFY(!Store(qav::service::doorwindow::XDoorWindowService::GetService(), doorWindow).isEmpty());
        }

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

    void designedTemplatePrintsTheJobsTable()
    {
        // Questions the views ask while a person works are answered with nothing.
        XModalHook::Scope quiet([](const XModalHook::Request&) { return QVariant(); });
        // 资源 → 项目资源 → 打印模板.
        auto* ribbon = window_->GetMainMenuTab();
        qav::ui::menutab::XMenutabWidget* group = ribbon->GetGroupOf(611);
        QVERIFY(group);
        for (int i = 0; i < ribbon->count(); ++i)
            if (ribbon->widget(i)->isAncestorOf(group))
                ribbon->setCurrentIndex(i);
        QCOMPARE(ribbon->tabText(ribbon->currentIndex()), XLanguage::Tr(103));
        QVERIFY(group->GetButton(611)->isVisible());
        QTest::mouseClick(group->GetButton(611), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<XPrintTemplateView*>(Current()));
        auto* list = qobject_cast<XPrintTemplateView*>(Current());
        QCOMPARE(list->GetTitle(), QStringLiteral("打印模板"));

        // Add: the new template is stored at once; then type 3 (实例表) and save.
        QPushButton* add = TableButton(*list, XLanguage::Tr(76));
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(qav::test::XAppTestRoot::Count(QStringLiteral("tb_print_template")), 1);
        XPrintTemplateEntity* printTemplate = X_APPLICATION.enterprise->GetPrintTemplateList().first();
        const QString id = printTemplate->GetId();
        auto* unit = list->GetTable()->GetTableWidget()->GetUnitByIdAndProperty(id, QStringLiteral("type"));
        QVERIFY(unit);
        auto* type = qobject_cast<QComboBox*>(unit->GetWidget());
        QVERIFY(type);
        type->setFocus();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(type, Qt::Key_Down);
        QCOMPARE(type->currentText(), QStringLiteral("实例表"));
        QVERIFY(list->GetIsChanged());
        SaveCurrent();
        QTRY_VERIFY(!list->GetIsChanged());
        QCOMPARE(qav::test::XAppTestRoot::Count(QStringLiteral("tb_print_template"),
                                                QStringLiteral("id='%1' AND type=3").arg(id)),
                 1);

        // 编辑 opens the designer of that template.
        XPrintTemplateItemView* designer = nullptr;
        {
            QPushButton* edit = nullptr;
            auto* row = list->GetTable()->GetTableWidget()->GetRowByEntityId(id);
            QVERIFY(row && row->GetOperationBtnParentWidget());
            for (QPushButton* button : row->GetOperationBtnParentWidget()->findChildren<QPushButton*>())
                if (button->text() == XLanguage::Tr(170))
                    edit = button;
            QVERIFY(edit);
            Pause();
            QTest::mouseClick(edit, Qt::LeftButton);
            QTRY_VERIFY(qobject_cast<XPrintTemplateItemView*>(Current()));
            designer = qobject_cast<XPrintTemplateItemView*>(Current());
        }
        QCOMPARE(designer->GetEntityId(), id);
        designer->GetGraphicsView()->centerOn(QPointF(80, 60));
        QTest::qWait(50);
        Drop(*designer, QStringLiteral("name"), QPointF(20, 10));
        Drop(*designer, QStringLiteral("dwTable"), QPointF(20, 30));
        QVERIFY(designer->GetIsChanged());
        QTest::qWait(100);
        QVERIFY(window_->grab().save(QDir(ScreenshotDir()).filePath(QStringLiteral("print_template_in_main_window.png"))));
        SaveCurrent();
        QTRY_VERIFY(!designer->GetIsChanged());
        QCOMPARE(qav::test::XAppTestRoot::Count(QStringLiteral("tb_print_widget"),
                                                QStringLiteral("print_template_id='%1' AND entity_property_name "
                                                               "IN ('name','dwTable')")
                                                    .arg(id)),
                 2);
        // The table's stored rows decide the pages of the door/window table.
        int rows = 0;
        for (XPrintWidgetEntity* item : printTemplate->GetItemList())
            if (item->GetEntityPropertyName() == QLatin1String("dwTable"))
                rows = QJsonDocument::fromJson(item->GetPropertyText().toUtf8()).object().value("rows").toObject()
                           .value("value").toInt();
        QVERIFY(rows > 0 && rows < DOOR_WINDOWS);

        // A production view prints the job's door/window table with it (836); the preview is
        // printed into a PDF by the hook.
        auto& jobs = qav::service::customer::XEngineeringService::GetService();
        std::unique_ptr<qav::entity::customer::XEngineeringEntity> job(jobs.Get(job_));
        QVERIFY(job);
        jobs.QueryParam({job.get()}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("ep"), QStringLiteral("edw")}));
        QCOMPARE(job->GetDoorWindowList().size(), DOOR_WINDOWS);
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("door_window_table.pdf"));
        int previews = 0;
        QPageLayout::Orientation orientation = QPageLayout::Landscape;
        {
            XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
                auto* dialog = qobject_cast<QPrintPreviewDialog*>(request.object);
                if (!dialog)
                    return QVariant();
                ++previews;
                orientation = dialog->printer()->pageLayout().orientation();
                dialog->printer()->setOutputFileName(pdf);
                if (auto* preview = dialog->findChild<QPrintPreviewWidget*>())
                    preview->print();
                return 0;
            });
            Pause();
            XInfo info;
            window_->GetCommandAnalyzing()->Begin(
                6, 836,
                {{QStringLiteral("baseEntity"), QVariant::fromValue<QObject*>(job.get())},
                 {QStringLiteral("curEntityId"), id},
                 {QStringLiteral("XPrintTemplateType"), 3}},
                info);
            QVERIFY2(info.GetInfo().isEmpty(), qPrintable(info.GetInfo()));
        }
        QCOMPARE(previews, 1);
        QFile::remove(qav::test::ScreenshotPath(QStringLiteral("door_window_template.pdf")));
        QFile::copy(pdf, qav::test::ScreenshotPath(QStringLiteral("door_window_template.pdf")));
        QCOMPARE(orientation, QPageLayout::Portrait); // a new template's direction
        const int pages = int(std::ceil(double(DOOR_WINDOWS) / rows));
        QCOMPARE(PdfPages(pdf), pages);
        // Every page carries the job's name and its own door/windows in order: page p begins with
        // the door/window numbered (p - 1) * rows + 1; the last page ends with W12.
        for (int page = 1; page <= pages; ++page) {
            const QString text = Poppler(QStringLiteral("pdftotext"),
                                         {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                          QString::number(page), pdf, QStringLiteral("-")});
            QVERIFY2(text.contains(QStringLiteral("Building-7")), qPrintable(text));
            const QString first = QStringLiteral("W%1").arg((page - 1) * rows + 1, 2, 10, QLatin1Char('0'));
            QVERIFY2(text.contains(first), qPrintable(first + QLatin1Char('\n') + text));
            QCOMPARE(text.contains(QStringLiteral("W12")), page == pages);
        }
        // The print left the stored template as the designer saved it.
        QCOMPARE(qav::test::XAppTestRoot::Count(QStringLiteral("tb_print_widget"),
                                                QStringLiteral("print_template_id='%1'").arg(id)),
                 2);
    }
};

QTEST_MAIN(TstPrintTemplateInMainWindow)
#include "tst_print_template_in_main_window.moc"
