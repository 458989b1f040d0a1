// A print template made and used in the real main window on a seeded SQLite data root: 资源 → 打印模板,
// add, type 3, save, 编辑, the job's name and door/window table dropped on the paper, save; then a
// job's door/window table printed with it (command 836) into a PDF through the preview hook, read
// back with pdfinfo and pdftotext. A template deleted in the list while its designer is open: the
// designer takes no more edits, and closing it and the program ends normally.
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
#include "api_cpp/ui/print/x_base_pel.h"
#include "api_cpp/ui/dialog/x_text_edit_dialog.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "api_cpp/ui/widget/x_tool_button.h"
#include "api_h/tool/x_bean_tool.h"
#include "core/x_command_analyzing.h"
#include "resources/x_app_resources.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "ui/dockwidget/x_property_dockwidget.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/menutab/x_main_menutab.h"
#include "ui/menutab/x_menutab_widget.h"
#include "ui/view/print/x_print_template_item_view.h"
#include "ui/view/print/x_print_template_view.h"
#include "ui/x_main_window.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_main_sequence.h"
#include "x_main_window_driver.h"
#include "x_modal_answers.h"
#include "x_test_support.h"
#include <QComboBox>
#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QSettings>
#include <QTabBar>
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
    // A button of the template's row: the one captioned `text`, or the delete button for none.
    static QPushButton* RowButton(XPrintTemplateView& list, const QString& id, const QString& text)
    {
        auto* row = list.GetTable()->GetTableWidget()->GetRowByEntityId(id);
        if (!row || !row->GetOperationBtnParentWidget())
            return nullptr;
        for (QPushButton* button : row->GetOperationBtnParentWidget()->findChildren<QPushButton*>())
            if (text.isEmpty() ? button->objectName() == QLatin1String("delete") : button->text() == text)
                return button;
        return nullptr;
    }
    qav::ui::custom::XTabWidget* Tabs() const { return window_->GetViewDockwidget()->GetTabWidget(); }
    // Clicks the tab of `view` as a user does.
    void ClickTab(qav::ui::view::XBaseView* view)
    {
        Pause();
        const int index = window_->GetViewDockwidget()->GetViewIndex(view);
        QVERIFY(index >= 0);
        QTabBar* bar = Tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QCOMPARE(Tabs()->currentIndex(), index);
    }
    // 资源 → 项目资源 → 打印模板: the list comes to the front.
    void OpenList(XPrintTemplateView*& list)
    {
        auto* ribbon = window_->GetMainMenuTab();
        qav::ui::menutab::XMenutabWidget* group = ribbon->GetGroupOf(611);
        QVERIFY(group);
        for (int i = 0; i < ribbon->count(); ++i)
            if (ribbon->widget(i)->isAncestorOf(group))
                ribbon->setCurrentIndex(i);
        QCOMPARE(ribbon->tabText(ribbon->currentIndex()), XLanguage::Tr(103));
        QVERIFY(group->GetButton(611)->isVisible());
        Pause();
        QTest::mouseClick(group->GetButton(611), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<XPrintTemplateView*>(Current()));
        list = qobject_cast<XPrintTemplateView*>(Current());
        QCOMPARE(list->GetTitle(), QStringLiteral("打印模板"));
    }
    // 添加 stores a new template at once; its type 3 (实例表) is chosen and saved. Its id.
    void AddInstanceTemplate(XPrintTemplateView& list, QString& id)
    {
        const int stored = qav::test::XAppTestRoot::Count(QStringLiteral("tb_print_template"));
        QPushButton* add = TableButton(list, XLanguage::Tr(76));
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(qav::test::XAppTestRoot::Count(QStringLiteral("tb_print_template")), stored + 1);
        id = X_APPLICATION.enterprise->GetPrintTemplateList().first()->GetId();
        auto* unit = list.GetTable()->GetTableWidget()->GetUnitByIdAndProperty(id, QStringLiteral("type"));
        QVERIFY(unit);
        auto* type = qobject_cast<QComboBox*>(unit->GetWidget());
        QVERIFY(type);
        type->setFocus();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(type, Qt::Key_Down);
        QCOMPARE(type->currentText(), QStringLiteral("实例表"));
        QVERIFY(list.GetIsChanged());
        SaveCurrent();
        QTRY_VERIFY(!list.GetIsChanged());
        QCOMPARE(qav::test::XAppTestRoot::Count(QStringLiteral("tb_print_template"),
                                                QStringLiteral("id='%1' AND type=3").arg(id)),
                 1);
    }
    // 编辑 on the template's row opens its designer in front.
    void EditTemplate(XPrintTemplateView& list, const QString& id, XPrintTemplateItemView*& designer)
    {
        QPushButton* edit = RowButton(list, id, XLanguage::Tr(170));
        QVERIFY(edit);
        Pause();
        QTest::mouseClick(edit, Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<XPrintTemplateItemView*>(Current()));
        designer = qobject_cast<XPrintTemplateItemView*>(Current());
        QCOMPARE(designer->GetEntityId(), id);
    }
    // The designer's items on its canvas, its paper not counted (none once the canvas went with
    // its template).
    static int CanvasItems(XPrintTemplateItemView& designer)
    {
        int items = 0;
        if (!designer.GetGraphicsView())
            return 0;
        for (QGraphicsItem* item : designer.GetGraphicsView()->GetScene()->items())
            if (auto* pel = dynamic_cast<qav::ui::print::XBasePel*>(item); pel && !pel->GetPrintTemplateEntity())
                ++items;
        return items;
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

    // The live caption of the template's layout (a text bound to nothing) that reads `text`.
    static XPrintWidgetEntity* Caption(XPrintTemplateEntity& printTemplate, const QString& text)
    {
        for (XPrintWidgetEntity* item : printTemplate.GetItemList())
            if (!item->GetIsDelEntityState() && item->GetType() == 1 && item->GetEntityPropertyName().isEmpty()
                && item->GetContent() == text)
                return item;
        return nullptr;
    }
    // The mouse enters the canvas (the designer offers its items to the property dock) and clicks
    // the item: the dock shows it.
    static void ClickOnCanvas(XPrintTemplateItemView& designer, XPrintWidgetEntity* item)
    {
        QVERIFY(item && item->GetPel());
        qav::ui::print::XGraphicsView* canvas = designer.GetGraphicsView();
        const QPointF centre = item->GetPel()->GetRect().center();
        canvas->centerOn(centre);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(canvas, &enter);
        QTest::mouseClick(canvas->viewport(), Qt::LeftButton, {}, canvas->mapFromScene(centre));
    }
    // The value cell of the property dock's row of `property`.
    qav::ui::custom::XLineEdit* DockCell(const QString& property) const
    {
        for (auto* row : window_->GetPropertyDockwidget()->GetPropertyTable()->GetTableWidget()->GetRowList())
            if (row && row->GetPropertyName() == property && row->GetUnitSize() == 2)
                return qobject_cast<qav::ui::custom::XLineEdit*>(row->GetUnitList().at(1)->GetWidget());
        return nullptr;
    }
    // The caption clicked on the canvas, its 内容 cell in the property dock typed over and Enter.
    void TypeContentInDock(XPrintTemplateItemView& designer, XPrintWidgetEntity* caption, const QString& text)
    {
        ClickOnCanvas(designer, caption);
        qav::ui::custom::XLineEdit* cell = DockCell(QStringLiteral("content"));
        QVERIFY(cell);
        QCOMPARE(cell->text(), caption->GetContent());
        cell->setFocus();
        cell->selectAll();
        QTest::keyClicks(cell, text);
        QTest::keyClick(cell, Qt::Key_Return);
    }
    // The designer's 打印预览 printed into a PDF through the preview's own print; the PDF's text.
    QString PreviewText(XPrintTemplateItemView& designer, const QString& pdf)
    {
        const int previews = qav::test::PrintPreviewsTo(pdf, [&designer] {
            QTest::mouseClick(designer.GetPreviewButton(), Qt::LeftButton);
        });
        if (previews != 1)
            return QStringLiteral("(%1 previews)").arg(previews);
        return Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    }
    bool TabMarked(XPrintTemplateItemView& designer) const
    {
        auto* dock = window_->GetViewDockwidget();
        return dock->GetTabWidget()->tabText(dock->GetViewIndex(&designer)).endsWith(QLatin1Char('*'));
    }
    // What OpenDefaultLayout opened: the list, the new template and its designer (null when a step
    // failed).
    struct XOpenedDesigner
    {
        XPrintTemplateView* list = nullptr;
        QString id;
        XPrintTemplateEntity* printTemplate = nullptr;
        XPrintTemplateItemView* view = nullptr;
    };
    // 资源 → 打印模板, 添加 a 实例表 template and save it, 编辑, 恢复默认 and Ctrl+S: the designer of
    // the stored default layout of a door/window instance, in front.
    void OpenDefaultLayout(XOpenedDesigner& opened)
    {
        OpenList(opened.list);
        if (QTest::currentTestFailed())
            return;
        AddInstanceTemplate(*opened.list, opened.id);
        if (QTest::currentTestFailed())
            return;
        opened.printTemplate = X_APPLICATION.enterprise->GetPrintTemplateList().first();
        XPrintTemplateItemView* designer = nullptr;
        EditTemplate(*opened.list, opened.id, designer);
        if (QTest::currentTestFailed())
            return;
        QTest::mouseClick(designer->GetRestoreButton(), Qt::LeftButton);
        QVERIFY(designer->GetIsChanged());
        SaveCurrent();
        QTRY_VERIFY(!designer->GetIsChanged());
        opened.view = designer;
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
        // 资源 → 项目资源 → 打印模板; add, type 3 (实例表) and save; 编辑 opens the designer.
        XPrintTemplateView* list = nullptr;
        OpenList(list);
        if (QTest::currentTestFailed())
            return;
        QString id;
        AddInstanceTemplate(*list, id);
        if (QTest::currentTestFailed())
            return;
        XPrintTemplateEntity* printTemplate = X_APPLICATION.enterprise->GetPrintTemplateList().first();
        QCOMPARE(printTemplate->GetId(), id);
        XPrintTemplateItemView* designer = nullptr;
        EditTemplate(*list, id, designer);
        if (QTest::currentTestFailed())
            return;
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

    // A caption's 内容 edited in the property dock, as a user does it: the caption 工程名称 clicked on
    // the canvas, its 内容 cell double-clicked and the text saved in the pop-up, then typed in the
    // cell and taken with Enter. Each edit makes the dock show the changed item anew (its table
    // refilled under the cell that sent the edit): the edit is taken, the tab marked, and the save
    // stores it.
    void contentEditedInThePropertyDock()
    {
        XModalHook::Scope quiet([](const XModalHook::Request&) { return QVariant(); });
        XOpenedDesigner opened;
        OpenDefaultLayout(opened);
        QVERIFY(opened.view);
        XPrintWidgetEntity* caption = Caption(*opened.printTemplate, XLanguage::Tr(176));
        QVERIFY(caption);

        // The pop-up: a double-click on the cell, the new text typed into it, 保存.
        ClickOnCanvas(*opened.view, caption);
        qav::ui::custom::XLineEdit* cell = DockCell(QStringLiteral("content"));
        QVERIFY(cell);
        QCOMPARE(cell->text(), XLanguage::Tr(176));
        int popups = 0;
        {
            XModalHook::Scope popup([&popups](const XModalHook::Request& request) -> QVariant {
                auto* dialog = qobject_cast<qav::ui::dialog::XTextEditDialog*>(request.object);
                if (!dialog)
                    return QVariant();
                ++popups;
                dialog->GetTextEdit()->setPlainText(QStringLiteral("楼栋名称"));
                for (QPushButton* button : dialog->findChildren<QPushButton*>())
                    if (button->text() == XLanguage::Tr(41))
                        button->click();
                return QVariant();
            });
            QTest::mouseDClick(cell, Qt::LeftButton);
        }
        QCOMPARE(popups, 1);
        QCOMPARE(caption->GetContent(), QStringLiteral("楼栋名称"));
        QVERIFY(opened.view->GetIsChanged());
        QVERIFY(TabMarked(*opened.view));
        // The dock shows the item with its new text.
        QVERIFY(DockCell(QStringLiteral("content")));
        QCOMPARE(DockCell(QStringLiteral("content"))->text(), QStringLiteral("楼栋名称"));

        // Typed in the cell and Enter.
        TypeContentInDock(*opened.view, caption, QStringLiteral("Block name"));
        QCOMPARE(caption->GetContent(), QStringLiteral("Block name"));
        QVERIFY(TabMarked(*opened.view));
        SaveCurrent();
        QTRY_VERIFY(!opened.view->GetIsChanged());
        QCOMPARE(qav::test::XAppTestRoot::Count(QStringLiteral("tb_print_widget"),
                                                QStringLiteral("print_template_id='%1' AND content='Block name'")
                                                    .arg(opened.id)),
                 1);
    }

    // The designer's 打印预览 prints what the canvas shows. A stored layout with an edited caption,
    // then 恢复默认 (not saved): the preview holds the default layout once, without the edited text,
    // as the preview after Ctrl+S does; an item deleted on the canvas (not saved) is not printed.
    void previewPrintsWhatTheDesignerShows()
    {
        XModalHook::Scope quiet([](const XModalHook::Request&) { return QVariant(); });
        XOpenedDesigner opened;
        OpenDefaultLayout(opened);
        QVERIFY(opened.view);
        const QString job = XLanguage::Tr(176);
        TypeContentInDock(*opened.view, Caption(*opened.printTemplate, job), QStringLiteral("Edited caption"));
        QVERIFY(Caption(*opened.printTemplate, QStringLiteral("Edited caption")));
        SaveCurrent();
        QTRY_VERIFY(!opened.view->GetIsChanged());

        QTest::mouseClick(opened.view->GetRestoreButton(), Qt::LeftButton);
        QVERIFY(TabMarked(*opened.view));
        QTemporaryDir out;
        const QString restored = PreviewText(*opened.view, out.filePath(QStringLiteral("restored.pdf")));
        QVERIFY2(restored.contains(job), qPrintable(restored));
        QVERIFY2(!restored.contains(QStringLiteral("Edited caption")), qPrintable(restored));
        SaveCurrent();
        QTRY_VERIFY(!opened.view->GetIsChanged());
        const QString saved = PreviewText(*opened.view, out.filePath(QStringLiteral("saved.pdf")));
        QCOMPARE(restored, saved);

        // The caption deleted on the canvas: one 工程名称 fewer (the job's name prints it too).
        ClickOnCanvas(*opened.view, Caption(*opened.printTemplate, job));
        QTest::keyClick(opened.view->GetGraphicsView(), Qt::Key_Delete);
        QVERIFY(!Caption(*opened.printTemplate, job));
        QVERIFY(TabMarked(*opened.view));
        const QString deleted = PreviewText(*opened.view, out.filePath(QStringLiteral("deleted.pdf")));
        QCOMPARE(deleted.count(job), saved.count(job) - 1);
        SaveCurrent();
        QTRY_VERIFY(!opened.view->GetIsChanged());
    }

    // The template of an open designer deleted in the list (确定) and saved: its rows are gone, and
    // the designer, raised, takes no more edits; closing its tab, or the main window with the
    // designer still open (as the program's end on SIGTERM does), frees nothing twice, and the
    // state files are written. A designer that held an edit when its template went keeps no
    // unsaved mark: the end asks nothing and is not held up.
    void designerOfATemplateDeletedInTheList_data()
    {
        QTest::addColumn<bool>("raisedAndClosed");
        QTest::addColumn<bool>("editHeld");
        QTest::newRow("designer raised, its tab closed, then the program ends") << true << false;
        QTest::newRow("the program ends with the designer behind the list") << false << false;
        QTest::newRow("the program ends with an edit held in the designer") << false << true;
    }
    void designerOfATemplateDeletedInTheList()
    {
        QFETCH(bool, raisedAndClosed);
        QFETCH(bool, editHeld);
        if (!window_->isVisible()) {
            window_->show();
            QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        }
        QStringList asked;
        XModalHook::Scope confirm(qav::test::ClickBoxButton(XLanguage::Tr(15), &asked));
        // 恢复默认 and Ctrl+S: the default layout of a door/window instance is stored.
        XOpenedDesigner opened;
        OpenDefaultLayout(opened);
        QVERIFY(opened.view);
        XPrintTemplateView* list = opened.list;
        const QString id = opened.id;
        XPrintTemplateItemView* designer = opened.view;
        const QPointer<XPrintTemplateItemView> watch(designer);
        const QString items = QStringLiteral("print_template_id='%1'").arg(id);
        QVERIFY(qav::test::XAppTestRoot::Count(QStringLiteral("tb_print_widget"), items) > 0);
        QVERIFY(CanvasItems(*designer) > 0);
        if (editHeld) {
            QTest::mouseClick(designer->GetRestoreButton(), Qt::LeftButton);
            QVERIFY(designer->GetIsChanged());
        }

        // Back in the list: the row's delete button, 确定, then 保存.
        ClickTab(list);
        if (QTest::currentTestFailed())
            return;
        QPushButton* del = RowButton(*list, id, QString());
        QVERIFY(del);
        Pause();
        QTest::mouseClick(del, Qt::LeftButton);
        QCOMPARE(asked, QStringList{XLanguage::Tr(10022)});
        QVERIFY(list->GetIsChanged());
        QVERIFY(!list->GetTable()->GetTableWidget()->GetRowByEntityId(id));
        SaveCurrent();
        QTRY_VERIFY(!list->GetIsChanged());
        QCOMPARE(qav::test::XAppTestRoot::Count(QStringLiteral("tb_print_template"), QStringLiteral("id='%1'").arg(id)), 0);
        QCOMPARE(qav::test::XAppTestRoot::Count(QStringLiteral("tb_print_widget"), items), 0);
        // The items the save let go of left the canvas with them; the designer behind the list
        // keeps no unsaved mark on its tab.
        QVERIFY(watch);
        QCOMPARE(CanvasItems(*designer), 0);
        auto* dock = window_->GetViewDockwidget();
        QVERIFY(!dock->GetTabWidget()->tabText(dock->GetViewIndex(designer)).endsWith(QLatin1Char('*')));
        QVERIFY(!designer->GetIsChanged());

        if (raisedAndClosed) {
            auto* messages = window_->GetCommandDockwidget();
            messages->ClearMsg();
            ClickTab(designer);
            if (QTest::currentTestFailed())
                return;
            const QString gone = XLanguage::Tr(30053).arg(designer->GetTitle());
            QTRY_VERIFY2(messages->GetMsgText().contains(gone), qPrintable(messages->GetMsgText()));
            QCOMPARE(messages->GetMsgText().count(gone), 1);
            // Kept as it is: nothing opened in its place, and nothing on it takes an edit.
            QVERIFY(watch);
            QCOMPARE(Current(), designer);
            QVERIFY(!designer->GetGraphicsView() || !designer->GetGraphicsView()->isEnabled());
            QVERIFY(!designer->GetRestoreButton()->isEnabled());
            QVERIFY(!designer->GetPreviewButton()->isEnabled());
            XInfo refused;
            QVERIFY(!designer->PropertyChanged({id}, {QStringLiteral("paper_width")}, {120.0}, refused));
            QCOMPARE(refused.GetInfo(), gone);
            QVERIFY(!designer->GetIsChanged());
            Pause();
            QVERIFY(window_->GetViewDockwidget()->TabClose(window_->GetViewDockwidget()->GetViewIndex(designer)));
            QVERIFY(!watch);
            QCOMPARE(qav::test::XAppTestRoot::Count(QStringLiteral("tb_print_template"), QStringLiteral("id='%1'").arg(id)), 0);
        }
        // The end of the program, as SIGTERM brings it: the main window closes with its views, then
        // the state files are written.
        for (const QString& file : {X_APPLICATION.GetConfigFilePath(), X_APPLICATION.GetHistoryFilePath()})
            QFile::remove(file);
        QVERIFY(window_->close());
        QVERIFY(!watch);
        QCOMPARE(asked, QStringList{XLanguage::Tr(10022)});
        QStringList unsaved;
        QVERIFY2(X_APPLICATION.SaveConfig(&unsaved), qPrintable(unsaved.join(QStringLiteral("; "))));
        QVERIFY(QFileInfo(X_APPLICATION.GetConfigFilePath()).size() > 0);
        QVERIFY(QFile::exists(X_APPLICATION.GetHistoryFilePath()));
        QCOMPARE(qav::test::XAppTestRoot::Count(QStringLiteral("tb_print_widget"), items), 0);
    }
};

QTEST_MAIN(TstPrintTemplateInMainWindow)
#include "tst_print_template_in_main_window.moc"
