// Region types and extension units as a new user meets them in the real main window on a seeded
// SQLite data root: the ribbon's region types, a type added and named, its picture picked through
// the file dialog (a PNG under the data root) and saved; then a material's extension units, a box of
// 12 added and saved into tb_material_extend_unit. Screenshots of the real window are kept.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_region_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_edit_label.h"
#include "api_cpp/ui/widget/x_enhance_image_list_widget.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "resources/x_app_resources.h"
#include "ui/dialog/doorwindow/x_region_type_image_dialog.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "ui/view/doorwindow/x_polyline_region_type_view.h"
#include "ui/view/material/x_material_extend_unit_view.h"
#include "ui/x_main_window.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_main_sequence.h"
#include "x_main_window_driver.h"
#include "x_test_support.h"
#include <QAbstractSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XModalHook;
using namespace qav::test;

// Drives the real main window by simulated clicks and keystrokes, then checks each result on the
// view, in the entities and in the database. Qt Test runs initTestCase first, which starts the
// application on the data root, seeds a material type and a material, and shows the window. The
// slots then run in declaration order on that same window and database. Region types are reached
// through the ribbon, extension units through a direct command carrying the seeded material's id.
// ButtonIn, TypeInto and Shot are the shared steps for finding, editing and photographing widgets.
class TstRegionAndUnitsInMainWindow : public QObject
{
    Q_OBJECT

    XAppTestRoot root_;
    // Owned here and reset explicitly in cleanupTestCase, because the window has to be gone before
    // the application shuts down, not when this object is destroyed.
    std::unique_ptr<qav::ui::XMainWindow> window_;
    // Set while seeding and read by boxOfTwelve, both as the command's argument and in its SQL
    // conditions.
    QString materialId_;

    qav::ui::view::XBaseView* Current() const { return CurrentView(*window_); }
    // Searches all descendants and returns the first visible button whose caption matches exactly,
    // or null when there is none, so callers verify the pointer before clicking.
    static QPushButton* ButtonIn(QWidget* parent, const QString& caption)
    {
        for (QPushButton* button : parent->findChildren<QPushButton*>())
            if (button->text() == caption && button->isVisible())
                return button;
        return nullptr;
    }
    // Types `text` into the editor of a table cell as a user would and confirms it.
    static bool TypeInto(qav::ui::custom::XEnhanceTableWidget* table, const QString& id, const QString& property,
                         const QString& text)
    {
        auto* unit = table->GetTableWidget()->GetUnitByIdAndProperty(id, property);
        if (!unit || !unit->GetWidget())
            return false;
        auto* editor = qobject_cast<QWidget*>(unit->GetWidget());
        if (!editor)
            return false;
        // Spin boxes are tried first: a spin box holds a line edit of its own, so the generic
        // search below would otherwise type into that inner child rather than the spin box.
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(editor)) {
            spin->setFocus();
            spin->selectAll();
            QTest::keyClicks(spin, text);
            QTest::keyClick(spin, Qt::Key_Return);
            return true;
        }
        auto* line = qobject_cast<QLineEdit*>(editor);
        // The cell's widget may be a container around the editor, in which case the first nested
        // line edit is used.
        if (!line)
            line = editor->findChild<QLineEdit*>();
        if (!line)
            return false;
        line->setFocus();
        // Selecting the old text makes the keystrokes replace it; otherwise "12" typed after an
        // existing "1" would read "112".
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
        return true;
    }
    // The main window as the screen shows it, with any dialog over it.
    QImage Shot(const QString& name, QWidget* top = nullptr, bool wholeScreen = false)
    {
        // Runs the event loop for a moment, so pending layout and painting reach the screen before
        // the grab.
        QTest::qWait(200);
        QWidget* shown = top ? top : window_.get();
        // The whole-screen grab starts at the screen's origin, so global coordinates can be used
        // directly as pixel positions in the image. The other form grabs a single window by its
        // id, with coordinates relative to that window.
        const QImage shot = wholeScreen ? shown->screen()->grabWindow(0, 0, 0, 1600, 1000).toImage()
                                        : shown->screen()->grabWindow(shown->winId()).toImage();
        shot.save(ScreenshotPath(name));
        return shot;
    }

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        // Drops what was stored under this key before the window is built, so an earlier run
        // cannot influence this one.
        QSettings().remove(QStringLiteral("mainWindow"));
        qav::XMainSequence::Prepare({QStringLiteral("QavApp"), QStringLiteral("--data-root"), root_.GetPath()});
        qav::InitAppResources();
        X_APPLICATION.SetIsFirst(true);
        QVERIFY(XAppTestRoot::Start());
        X_APPLICATION.SetIsFirst(false);
        X_APPLICATION.isNewDatabase = false; // the test seeds its own data: no base-data import
        QCOMPARE(X_APPLICATION.GetClientType(), 1);
        // A stored type counting in "piece" and a material of it, in the enterprise's lists as
        // start-up loads them.
        const QString enterpriseId = X_APPLICATION.enterprise->GetId();
        // The type is saved before the material, which is constructed with the type's id. Both
        // pointers go into the enterprise's lists and are not deleted here.
        auto* type = new qav::entity::material::XMaterialTypeEntity();
        type->SetEnterpriseId(enterpriseId);
        type->SetName(QStringLiteral("五金"));
        type->SetBaseUnit(QStringLiteral("piece"));
        XInfo info;
        QVERIFY2(type->Save(info), qPrintable(info.GetInfo()));
        X_APPLICATION.enterprise->AppendMaterialType(type);
        auto* material = new qav::entity::material::XMaterialEntity(enterpriseId, type->GetId());
        material->SetName(QStringLiteral("螺栓"));
        QVERIFY2(material->Save(info), qPrintable(info.GetInfo()));
        X_APPLICATION.enterprise->GetMaterialList().append(material);
        materialId_ = material->GetId();

        window_ = std::make_unique<qav::ui::XMainWindow>(nullptr);
        QVERIFY(window_->Init());
        // Size and position match the 1600 x 1000 area at the screen's origin that Shot grabs in
        // whole-screen mode; change them together.
        window_->resize(1600, 1000);
        window_->move(0, 0);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanupTestCase()
    {
        // The window and its views go first, while the application data they work with still
        // exists.
        window_.reset();
        X_APPLICATION.Shutdown();
    }

    // The ribbon's region types: Add stores a row at once; named, given a picture through the row's
    // thumbnail button and the file dialog, and saved. A picture already 200 x 200 is kept as it is.
    void regionTypeWithPicture()
    {
        QVERIFY(ClickRibbon(*window_, 327));
        // Polls while events are processed, since the view need not be in front when the click
        // returns. The cast is repeated below to get the pointer.
        QTRY_VERIFY(qobject_cast<qav::ui::view::XPolylineRegionTypeView*>(Current()));
        auto* view = qobject_cast<qav::ui::view::XPolylineRegionTypeView*>(Current());
        auto* tabs = window_->GetViewDockwidget()->GetTabWidget();
        QCOMPARE(tabs->tabText(tabs->currentIndex()), XLanguage::Tr({95, 1273, 47, 140}));
        QVERIFY(view->GetHintLabel()->isVisible());
        QVERIFY2(view->GetHintLabel()->text().startsWith(QStringLiteral("设备允许的最大图片尺寸：")),
                 qPrintable(view->GetHintLabel()->text()));

        QPushButton* add = ButtonIn(view->GetTable(), XLanguage::Tr(76));
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
        // Compared without polling: the row has to be in the table by the time the click returns.
        // The expected count of 1 also relies on no region type having been seeded.
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_polyline_region_type")), 1);
        QCOMPARE(view->GetRegionTypes().size(), 1);
        qav::entity::doorwindow::XPolylineRegionTypeEntity* regionType = view->GetRegionTypes().first();
        const QString id = regionType->GetId();
        QVERIFY(TypeInto(view->GetTable(), id, QStringLiteral("name"), QStringLiteral("Glass")));
        QVERIFY(TypeInto(view->GetTable(), id, QStringLiteral("code"), QStringLiteral("G1")));
        QTRY_COMPARE(regionType->GetCode(), QStringLiteral("G1"));
        QCOMPARE(regionType->GetName(), QStringLiteral("Glass"));
        const QImage tab = Shot(QStringLiteral("region_types_in_main_window.png"));
        QVERIFY(!tab.isNull());

        // The picture: a PNG the user keeps under the data root.
        const QString source = root_.FilePath(QStringLiteral("glass.png"));
        {
            // A single flat colour stored as PNG, which is lossless, lets the later checks compare
            // pixels exactly.
            QImage picture(200, 200, QImage::Format_RGB32);
            picture.fill(QColor(20, 160, 90));
            QVERIFY(picture.save(source, "PNG"));
        }
        QStringList shown;
        QPoint thumbnailCentre;
        QImage screen;
        bool thumbnailInView = false;
        bool picked = false; // the dialog's own add button was there and clicked
        // Installed before the click that opens the dialog. It is declared after the variables it
        // captures by reference, so it is destroyed before them.
        XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
            // Reached from inside the dialog branch below: clicking the dialog's add button asks
            // for a file, and this nested request is answered with the PNG's path.
            if (request.kind == XModalHook::Kind::OpenFile)
                return source;
            if (auto* dialog = qobject_cast<qav::ui::dialog::XRegionTypeImageDialog*>(request.object)) {
                dialog->show();
                QTest::qWaitForWindowExposed(dialog);
                QPushButton* pick = nullptr;
                for (QPushButton* button : dialog->GetImageList()->findChildren<QPushButton*>())
                    if (button->isVisible() && button->text() == XLanguage::Tr(76))
                        pick = button;
                // Recorded in a flag and verified after the click, because a failing QVERIFY does
                // a plain return, which does not fit a lambda returning QVariant.
                picked = pick != nullptr;
                if (pick)
                    QTest::mouseClick(pick, Qt::LeftButton);
                auto* list = dialog->GetImageList()->GetImageListView();
                for (const QVariant& shownId : list->GetAllIdList())
                    shown << shownId.toString();
                // Enlarged as a user would drag it, so the whole thumbnail is in view; the shot is
                // of the screen, the dialog over the main window.
                dialog->resize(600, 420);
                // Half of 600 x 420 is subtracted to centre the dialog. With the window's geometry
                // at the origin its centre is (799, 499), so the dialog's corner lands at (499,
                // 289).
                dialog->move(window_->geometry().center() - QPoint(300, 210));
                QTest::qWait(100);
                if (list->model() && list->model()->rowCount() > 0) {
                    const QRect item = list->visualRect(list->model()->index(0, 0));
                    thumbnailInView = list->viewport()->rect().contains(item);
                    // Kept in global coordinates, since it is looked up as a pixel in the
                    // whole-screen shot taken next.
                    thumbnailCentre = list->viewport()->mapToGlobal(item.center() - QPoint(0, 10));
                }
                screen = Shot(QStringLiteral("region_picture_in_main_window.png"), nullptr, true);
                // Equal to QDialog::Accepted; requests of other kinds get an invalid QVariant
                // instead.
                return 1;
            }
            return QVariant();
        });
        auto* row = view->GetTable()->GetTableWidget()->GetRowByEntityId(id);
        QVERIFY(row && row->GetOperationBtnParentWidget());
        QPushButton* picture = ButtonIn(row->GetOperationBtnParentWidget(), XLanguage::Tr(615));
        QVERIFY(picture);
        WaitPastCommandBuffer();
        QTest::mouseClick(picture, Qt::LeftButton);
        // Can be checked straight away because the hook ran within the click above; false means
        // the dialog did not come up or had no visible add button.
        QVERIFY(picked);
        // The dialog lists one picture, under the region type's own id.
        QCOMPARE(shown, QStringList{id});
        // The picture is drawn in the dialog on the screen, whole.
        QVERIFY(thumbnailInView);
        QCOMPARE(screen.pixelColor(thumbnailCentre), QColor(20, 160, 90));
        const QString stored = regionType->GetPath();
        QVERIFY2(stored.startsWith(root_.GetPath()), qPrintable(stored));
        const QImage read(stored);
        QCOMPARE(read.size(), QSize(200, 200));
        QCOMPARE(read.pixelColor(100, 100), QColor(20, 160, 90));
        QFile original(source);
        QFile copy(stored);
        QVERIFY(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
        // Equal bytes prove the file was not re-encoded; the size and colour checks above would
        // also pass for a rewritten PNG.
        QCOMPARE(copy.readAll(), original.readAll());

        QPushButton* save = DockButton(*window_, XLanguage::Tr(41));
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton);
        // Waits for the changed flag to clear before the database is read, so the count does not
        // run ahead of the save.
        QTRY_VERIFY(!view->GetIsChanged());
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_polyline_region_type"),
                                     QStringLiteral("id='%1' AND name='Glass' AND code='G1'").arg(id)),
                 1);
        // The save must also reach the enterprise's in-memory list, where the title joins name and
        // code: "Glass" and "G1" give "Glass(G1)".
        QCOMPARE(X_APPLICATION.enterprise->GetRegionTypeList().size(), 1);
        QCOMPARE(X_APPLICATION.enterprise->GetRegionTypeList().first()->GetTitle(), QStringLiteral("Glass(G1)"));
    }

    // The material's extension units, opened as its catalogue row button does: a unit added, named
    // "box" at 12, the result reading in the type's base unit, saved into tb_material_extend_unit.
    void boxOfTwelve()
    {
        WaitPastCommandBuffer();
        XInfo opened;
        // The seeded material is passed by id. If the view does not open, the check below reports
        // the last 300 characters of the command dock's messages.
        window_->GetCommandAnalyzing()->Begin(6, 421, {{QStringLiteral("curEntityId"), materialId_}}, opened);
        QTRY_VERIFY2(qobject_cast<qav::ui::view::XMaterialExtendUnitView*>(Current()),
                     qPrintable(window_->GetCommandDockwidget()->GetMsgText().right(300)));
        auto* view = qobject_cast<qav::ui::view::XMaterialExtendUnitView*>(Current());
        QVERIFY(view->GetTitle().startsWith(XLanguage::Tr(1374) + QStringLiteral("[螺栓(")));
        QPushButton* add = ButtonIn(view->GetTable(), XLanguage::Tr(76));
        QVERIFY(add);
        QTest::mouseClick(add, Qt::LeftButton);
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_material_extend_unit"),
                                     QStringLiteral("material_id='%1'").arg(materialId_)),
                 1);
        // The unit just added is expected at the end of the material's list; its id then addresses
        // the table's cells.
        const QString id = view->GetMaterial()->GetMaterialExtendUnitList().last()->GetId();
        QVERIFY(TypeInto(view->GetTable(), id, QStringLiteral("name"), QStringLiteral("box")));
        QVERIFY(TypeInto(view->GetTable(), id, QStringLiteral("conversion_rate"), QStringLiteral("12")));
        QTRY_VERIFY(view->GetIsChanged());
        auto* result = view->GetTable()->GetTableWidget()->GetUnitByIdAndProperty(id, QStringLiteral("result"));
        QVERIFY(result);
        auto* label = qobject_cast<qav::ui::custom::XEditLabel*>(result->GetWidget());
        QVERIFY(label);
        // Built from the unit's name, its rate and the type's base unit seeded as "piece": name
        // "box" and rate 12 read "1box=12piece". Polled, as the label may follow the typing with a
        // delay.
        QTRY_COMPARE(label->GetLabel()->text(), QStringLiteral("1box=12piece"));
        Shot(QStringLiteral("extend_units_in_main_window.png"));

        QPushButton* save = DockButton(*window_, XLanguage::Tr(41));
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_VERIFY(!view->GetIsChanged());
        // Matching on both ids as well as the typed values shows that this very unit was updated,
        // not just that some row holds "box" and 12.
        QCOMPARE(XAppTestRoot::Count(QStringLiteral("tb_material_extend_unit"),
                                     QStringLiteral("id='%1' AND material_id='%2' AND name='box' AND conversion_rate=12")
                                         .arg(id, materialId_)),
                 1);
    }
};

int main(int argc, char** argv)
{
    // The application object is created before the test object and so outlives it, as the widgets
    // the test holds need. The value of qExec becomes the exit code, non-zero when a check failed.
    QApplication app(argc, argv);
    TstRegionAndUnitsInMainWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_region_and_units_in_main_window.moc"
