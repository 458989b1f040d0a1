// The door/window picture editor with real widgets and real off-screen renders (Xvfb): tabs and
// their names, tab deletion, picture layouts, picture sizes and symmetric composition read back
// as pixels, drag operations, and typed parameter input after a double-click on a text.
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/doorwindow/x_door_window_img_service.h"
#include "api_cpp/ui/opengl/x_opengl_es20_image.h"
#include "api_cpp/ui/opengl/x_opengl_image_widget.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include "api_cpp/ui/widget/x_action.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_number_edit_widget.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "x_test_database.h"
#include <QDoubleSpinBox>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QTabBar>
#include <QToolButton>
#include "x_test_seed.h"
#include <QtTest>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::core::XLanguageContentType;
using qav::entity::doorwindow::XDoorWindowImgEntity;
using qav::entity::doorwindow::XPolylineEntity;
using qav::entity::doorwindow::XPolylinePointEntity;
using qav::entity::doorwindow::XPolylineSepEntity;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::service::doorwindow::XDoorWindowImgService;
using qav::ui::custom::XAction;
using qav::ui::custom::XImageLabel;
using qav::ui::custom::XModalHook;
using qav::ui::custom::XOpenglImageWidget;
using qav::ui::custom::XOpenglParam;
using qav::ui::custom::XOpenglTexturesItem;
using qav::ui::custom::XOpenglUserInputWidget;
using qav::ui::custom::XOpenglVerticesItem;

namespace {

QString Tr(int id) { return XLanguage::Tr(XLanguageContentType(id)); }

// A red 1000 x 1000 square with a blue 200 x 200 square in its top-left corner (asymmetric), and
// on request a dimension text over the middle (400..600 both ways) carrying "value".
class SquareWindowType : public XWindowTypeEntity
{
public:
    SquareWindowType() { SetIsSymmetric(false); }
    bool withText = false;
    bool GetOpenglVerticesAndTexturesList(XOpenglParam*, QVector<XOpenglVerticesItem*>& vertices,
                                          QVector<XOpenglTexturesItem*>& textures, XInfo&) override
    {
        vertices.append(Square(0, 0, 1000, 0.0f, QColor(255, 0, 0)));
        vertices.append(Square(0, 800, 200, 1.0f, QColor(0, 0, 255)));
        if (withText) {
            QImage text(64, 64, QImage::Format_ARGB32);
            text.fill(Qt::black);
            auto* item = new XOpenglTexturesItem(text, nullptr);
            item->AppendVertices(400, 400, 2, 0, 0, 0)->AppendVertices(600, 400, 2, 1, 0, 0);
            item->AppendVertices(600, 600, 2, 1, 1, 0)->AppendVertices(400, 600, 2, 0, 1, 0);
            item->AppendExtraParam(QStringLiteral("value"), 1500);
            item->AppendExtraParam(QStringLiteral("name"), QStringLiteral("W"));
            textures.append(item);
        }
        return true;
    }
    static XOpenglVerticesItem* Square(float x, float y, float side, float z, const QColor& color)
    {
        auto* item = new XOpenglVerticesItem(qav::core::Triangles, color, nullptr);
        item->AppendVertices(x, y, z)->AppendVertices(x + side, y, z)->AppendVertices(x + side, y + side, z);
        item->AppendVertices(x, y, z)->AppendVertices(x + side, y + side, z)->AppendVertices(x, y + side, z);
        return item;
    }
};

bool IsRed(const QColor& c) { return c.alpha() > 200 && c.red() > 200 && c.green() < 60 && c.blue() < 60; }
bool IsBlue(const QColor& c) { return c.alpha() > 200 && c.blue() > 200 && c.red() < 60 && c.green() < 60; }

// The caller's side: the pictures (owned here, as the owning view does) and the window type.
struct Owner
{
    SquareWindowType windowType;
    QList<XDoorWindowImgEntity*> pictures;
    std::unique_ptr<XOpenglImageWidget> widget;
    QStringList messages;
    int changes = 0;

    ~Owner()
    {
        widget.reset();
        qDeleteAll(pictures);
    }
    XDoorWindowImgEntity* Add(const QString& name, int group, double imgX = 0, double imgY = 0)
    {
        auto* p = new XDoorWindowImgEntity(QStringLiteral("dw-1"), name);
        p->SetGroupIndex(group);
        p->SetImgX(imgX);
        p->SetImgY(imgY);
        pictures.append(p);
        return p;
    }
    // Builds the widget as the view does: transparent clear colour, InitUi, area size, Update(-1).
    XOpenglImageWidget& Build(const QSize& full, const QSize& area)
    {
        widget = std::make_unique<XOpenglImageWidget>(pictures, &windowType, full, nullptr);
        widget->GetOpenglParam()->clearColor = QColor(255, 255, 255, 0);
        widget->GetOpenglParam()->isShowLightPosition = false;
        QObject::connect(widget.get(), &XOpenglImageWidget::SendCommandMsg,
                         [this](XInfo& info) { messages << info.GetInfo(); });
        QObject::connect(widget.get(), &XOpenglImageWidget::SendPropertyChanged, [this]() { ++changes; });
        widget->InitUi();
        widget->SetImageRegionSize(area);
        widget->Update(-1);
        return *widget;
    }
    const XOpenglImageWidget::TAB_DATA& Tab(int index) const
    {
        QWidget* page = widget->GetTabWidget()->widget(index);
        for (const XOpenglImageWidget::TAB_DATA& tab : widget->GetTabDataList()) {
            if (tab.pageWidget == page)
                return tab;
        }
        qFatal("no tab data");
    }
    QToolButton* Button(int place) const { return widget->GetToolButtons().at(place); }
    // Hover then press selects a picture, as the mouse does.
    void Select(XImageLabel* label, const QPoint& at = QPoint(10, 10))
    {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(label, &enter);
        QTest::mousePress(widget.get(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(widget.get(), Qt::LeftButton, {}, at);
    }
};


// A symmetric window type of one closed rectangle 1800 x 900 that draws its width dimension
// ("1800", in the program's default dimension font) with the text in pure red over black lines,
// and on request its height dimension ("900") too.
struct DimensionOwner
{
    XWindowTypeEntity windowType;
    QList<XDoorWindowImgEntity*> pictures;
    std::unique_ptr<XOpenglImageWidget> widget;
    QColor background = QColor(255, 255, 255, 255);

    // `divided`: a vertical divider at 600 adds the partial widths 600 and 1200.
    explicit DimensionOwner(bool height = false, bool divided = false)
    {
        windowType.SetIsSymmetric(true);
        auto* po = new XPolylineEntity(windowType.GetId(), true, QStringLiteral("po0"));
        for (const QVector2D& corner : {QVector2D(0, 0), QVector2D(1800, 0), QVector2D(1800, 900), QVector2D(0, 900)})
            po->AppendPoint(new XPolylinePointEntity(windowType.GetId(), po->GetId(), QVector3D(corner, 0), po->GetNewSort()));
        if (divided)
            po->AppendSep(
                new XPolylineSepEntity(windowType.GetId(), po->GetId(), QVector2D(600, 0), QVector2D(600, 900)));
        po->SetIsDrawTag(true);
        po->SetIsShowVTag(height);
        windowType.AppendSub(po);
        pictures.append(new XDoorWindowImgEntity(QStringLiteral("dw-1"), QStringLiteral("A")));
        pictures[0]->SetXTranslation(0);
    }
    ~DimensionOwner()
    {
        widget.reset();
        qDeleteAll(pictures);
    }
    // The picture of `type` at `size`, zoomed by `scale`, for `left` and `right` pieces (-1: not known).
    QImage Render(int type, const QSize& size, double scale = 1.0, int left = -1, int right = -1)
    {
        pictures[0]->SetSymmetricType(type);
        pictures[0]->SetScale(scale);
        widget = std::make_unique<XOpenglImageWidget>(pictures, &windowType, size, nullptr);
        widget->SetHandAmounts(left, right);
        XOpenglParam* param = widget->GetOpenglParam();
        param->clearColor = background;
        param->isShowLightPosition = false;
        param->borderColor = QColor(0, 0, 0);
        param->tagTextColor = QColor(255, 0, 0);
        param->tagFont = QFont(QStringLiteral("微软雅黑"), 50); // the program's default dimension font
        widget->InitUi();
        widget->SetImageRegionSize(size);
        widget->Update(-1);
        return pictures[0]->GetImage();
    }
};

// The red pixels of `image` inside `area`, cropped to their bounding box (a null image when none).
QImage RedMask(const QImage& image, const QRect& area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 110 && c.blue() < 110)
                box |= QRect(x, y, 1, 1);
        }
    if (box.isEmpty())
        return QImage();
    QImage mask(box.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x) {
            const QColor c = image.pixelColor(box.x() + x, box.y() + y);
            if (c.red() > 150 && c.green() < 110 && c.blue() < 110)
                mask.setPixel(x, y, 255);
        }
    return mask;
}

// "text" as the dimension font paints it upright, as a mask of `size` (the ink's box scaled).
QImage UprightText(const QString& text, const QSize& size)
{
    QImage canvas(800, 200, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setFont(QFont(QStringLiteral("微软雅黑"), 50));
        painter.setPen(QColor(255, 0, 0));
        painter.drawText(canvas.rect(), Qt::AlignCenter, text);
    }
    const QImage ink = RedMask(canvas, canvas.rect());
    return ink.isNull() ? ink : ink.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Shared over joined pixels of two masks laid on each other by their top-left corners (1 = same).
double Overlap(const QImage& a, const QImage& b)
{
    int both = 0;
    int either = 0;
    for (int y = 0; y < qMax(a.height(), b.height()); ++y)
        for (int x = 0; x < qMax(a.width(), b.width()); ++x) {
            const bool inA = a.valid(x, y) && qGray(a.pixel(x, y)) > 0;
            const bool inB = b.valid(x, y) && qGray(b.pixel(x, y)) > 0;
            both += inA && inB;
            either += inA || inB;
        }
    return either ? double(both) / either : 0.0;
}

// The boxes of the bands of rows of `area` that hold red ink, top to bottom (glyph rows apart).
QList<QRect> RedBands(const QImage& image, const QRect& area)
{
    QList<QRect> bands;
    QRect band;
    for (int y = area.top(); y <= area.bottom() + 1; ++y) {
        QRect row;
        for (int x = area.left(); y <= area.bottom() && x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 110 && c.blue() < 110)
                row |= QRect(x, y, 1, 1);
        }
        if (!row.isEmpty()) {
            band |= row;
        } else if (!band.isEmpty()) {
            bands << band;
            band = QRect();
        }
    }
    return bands;
}

bool IsRedInk(const QColor& c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; }

// The box of the pixels of a text's picture that are drawn (not fully transparent), in texture
// coordinates (0..1 across and down).
QRectF InkBoxOfTexture(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                box |= QRect(x, y, 1, 1);
    return QRectF(double(box.x()) / image.width(), double(box.y()) / image.height(),
                  double(box.width()) / image.width(), double(box.height()) / image.height());
}

// The point of a textured quad (a parallelogram) at texture coordinate (u, v).
QPointF TexturePointOnQuad(const QVector<QVector3D>& quad, const QVector<QVector3D>& uv, double u, double v)
{
    // The corners at texture coordinates (0, 0), (1, 0) and (0, 1).
    const auto corner = [&](float cu, float cv) {
        for (int i = 0; i < 4; ++i)
            if (qFuzzyCompare(1 + uv[i].x(), 1 + cu) && qFuzzyCompare(1 + uv[i].y(), 1 + cv))
                return QPointF(quad[i].x(), quad[i].y());
        return QPointF();
    };
    const QPointF origin = corner(0, 0);
    return origin + (corner(1, 0) - origin) * u + (corner(0, 1) - origin) * v;
}

// Red ink in `image` within `reach` pixels (in both directions) of `point`.
bool InkNear(const QImage& image, const QPointF& point, double reach)
{
    for (int y = int(point.y() - reach); y <= int(point.y() + reach); ++y)
        for (int x = int(point.x() - reach); x <= int(point.x() + reach); ++x)
            if (image.rect().contains(x, y) && IsRedInk(image.pixelColor(x, y)))
                return true;
    return false;
}

int RedPixels(const QImage& mask)
{
    int ink = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            ink += qGray(mask.pixel(x, y)) > 0;
    return ink;
}

// The run of columns without any ink (nothing darker or more coloured than near-white, nothing
// opaque on a transparent picture) that holds column `x`, as [first, last]; empty when `x` has ink.
QPair<int, int> EmptyColumnsAround(const QImage& image, int x)
{
    const auto empty = [&image](int column) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(column, y);
            if (c.alpha() > 40 && c.lightness() < 235)
                return false;
        }
        return true;
    };
    if (!empty(x))
        return {x, x - 1};
    int first = x;
    int last = x;
    while (first > 0 && empty(first - 1))
        --first;
    while (last + 1 < image.width() && empty(last + 1))
        ++last;
    return {first, last};
}

// The column runs of red or blue ink of the square window type's picture, left to right.
QList<QPair<int, int>> SquareRuns(const QImage& image)
{
    QList<QPair<int, int>> runs;
    int start = -1;
    for (int x = 0; x <= image.width(); ++x) {
        bool ink = false;
        for (int y = 0; x < image.width() && y < image.height() && !ink; ++y)
            ink = IsRed(image.pixelColor(x, y)) || IsBlue(image.pixelColor(x, y));
        if (ink && start < 0)
            start = x;
        if (!ink && start >= 0) {
            runs.append({start, x - 1});
            start = -1;
        }
    }
    return runs;
}

// Both versions of the square window type side by side, apart: the mirrored one (blue square at
// its right end) on the left, the plain one (blue at its left end) on the right.
bool ShowsBothSquares(const QImage& image, QString* why)
{
    const QList<QPair<int, int>> runs = SquareRuns(image);
    if (runs.size() != 2) {
        *why = QStringLiteral("%1 drawings").arg(runs.size());
        return false;
    }
    const auto blueAt = [&image](int x) {
        for (int y = 0; y < image.height(); ++y)
            if (IsBlue(image.pixelColor(x, y)))
                return true;
        return false;
    };
    const int width = runs[0].second - runs[0].first;
    if (!blueAt(runs[0].second - 2) || blueAt(runs[0].first + 2) || !blueAt(runs[1].first + 2)
        || blueAt(runs[1].second - 2) || qAbs(width - (runs[1].second - runs[1].first)) > 2) {
        *why = QStringLiteral("drawings %1..%2 and %3..%4").arg(runs[0].first).arg(runs[0].second).arg(runs[1].first).arg(runs[1].second);
        return false;
    }
    return true;
}

enum Tool { AddTab = 0, FrontView, PerspectiveView, TopLeft, TopRight, Vertical, Side, RotateOp, TranslateOp,
            ZoomOp, LuminanceOp, Refresh, FourView, TwoView, AddPicture, DeletePicture };

} // namespace

class TstXOpenglImageWidget : public QObject
{
    Q_OBJECT
private slots:
    // One tab per group in order of first appearance, named after its first picture; the tool
    // column carries the sixteen buttons, four of them checkable operations.
    void tabsAndToolColumn()
    {
        Owner o;
        o.Add("A", 5);
        o.Add("B", 2);
        o.Add("A1", 5);
        XOpenglImageWidget& w = o.Build(QSize(200, 200), QSize(100, 100));
        QCOMPARE(w.GetTabWidget()->count(), 2);
        QCOMPARE(w.GetTabWidget()->tabText(0), QStringLiteral("A"));
        QCOMPARE(w.GetTabWidget()->tabText(1), QStringLiteral("B"));
        QCOMPARE(o.Tab(0).imageLabelList.size(), 2);
        QCOMPARE(o.Tab(0).imageCombo->itemText(1), QStringLiteral("A1"));
        QVERIFY(!o.Tab(0).symmetricCombo); // the window type is not symmetric
        QVERIFY(o.Tab(0).showTypeCombo);
        const QList<QToolButton*> buttons = w.GetToolButtons();
        QCOMPARE(buttons.size(), 16);
        QCOMPARE(buttons[AddTab]->toolTip(), Tr(801));
        QCOMPARE(buttons[TwoView]->toolTip(), QStringLiteral("上下视图"));
        QCOMPARE(buttons[DeletePicture]->toolTip(), Tr(77) + Tr(433));
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->isCheckable(), i >= RotateOp && i <= LuminanceOp);
            QVERIFY2(!buttons[i]->icon().pixmap(16, 16).isNull(), qPrintable(buttons[i]->toolTip()));
        }
        QCOMPARE(w.GetToolLayout()->count(), 16 + 5 + 1); // buttons, dividing lines, spacer
        QVERIFY(o.messages.isEmpty());
    }

    // New tabs are named by the tab count; their group is 1 + the largest group so far, so a
    // tab added after deleting a middle tab does not share the last tab's group.
    void addAndDeleteTabsKeepGroupsApart()
    {
        Owner o;
        o.Add("A", 0);
        o.Add("B", 1);
        o.Add("C", 2);
        XOpenglImageWidget& w = o.Build(QSize(100, 100), QSize(50, 50));
        // Right-click on tab 1, choose "删除" from the menu.
        XModalHook::Scope answer([](const XModalHook::Request& r) -> QVariant {
            auto* menu = qobject_cast<QMenu*>(r.object);
            return menu && menu->actions().size() == 1 ? QVariant(menu->actions().first()->text()) : QVariant();
        });
        QTabBar* bar = w.GetTabWidget()->tabBar();
        bar->resize(bar->sizeHint());
        QTest::mousePress(bar, Qt::RightButton, {}, bar->tabRect(1).center());
        QCOMPARE(w.GetTabWidget()->count(), 2);
        QVERIFY(o.pictures[1]->GetIsDelEntityState());
        QCOMPARE(o.pictures.size(), 3); // stays in the caller's list for its save to delete
        QCOMPARE(w.GetTabWidget()->currentIndex(), 0);

        w.AddTabBtnClicked();
        QCOMPARE(o.pictures.size(), 4);
        XDoorWindowImgEntity* added = o.pictures.last();
        QCOMPARE(added->GetName(), Tr(835) + "2");
        QCOMPARE(added->GetSort(), 2);
        QCOMPARE(added->GetGroupIndex(), 3);
        QCOMPARE(added->GetDoorWindowId(), QStringLiteral("dw-1"));
        QCOMPARE(w.GetTabWidget()->tabText(2), added->GetName());
        QCOMPARE(w.GetTabWidget()->currentIndex(), 2);
        QVERIFY(!added->GetImage().isNull()); // rendered at once
        QList<XDoorWindowImgEntity*> kept;
        for (XDoorWindowImgEntity* p : o.pictures) {
            if (!p->GetIsDelEntityState())
                kept << p;
        }
        QCOMPARE(XDoorWindowImgService::GetService().Arrange(kept).size(), 3);
        w.AddTabBtnClicked();
        QCOMPARE(o.pictures.last()->GetName(), Tr(835) + "3");
        QCOMPARE(o.pictures.last()->GetGroupIndex(), 4);

        // Down to one tab through the menu action, then the last one is refused.
        for (int i = w.GetTabWidget()->count(); i > 1; --i) {
            XAction del(QStringLiteral("del"), nullptr);
            del.AddParam(QStringLiteral("tabIndex"), i - 1);
            w.TrigerMenu(&del);
        }
        QCOMPARE(w.GetTabWidget()->count(), 1);
        XAction last(QStringLiteral("del"), nullptr);
        last.AddParam(QStringLiteral("tabIndex"), 0);
        w.TrigerMenu(&last);
        QCOMPARE(w.GetTabWidget()->count(), 1);
        QVERIFY(!o.pictures[0]->GetIsDelEntityState());
        QCOMPARE(o.messages, QStringList{Tr(10038)});
    }

    // The owner's save after deleting a middle tab and adding one: reloaded and grouped again,
    // the new tab is still a tab of its own (SQLite; the service test covers MariaDB as well).
    void deleteThenAddSurvivesSaveAndReload()
    {
        qav::test::XTestDatabase db;
        QString why;
        QVERIFY2(db.Open(qav::core::XDST_SQLITE, QStringLiteral("imgwidget"), {QStringLiteral("XDoorWindowImgEntity"), QStringLiteral("XDoorWindowEntity")}, &why),
                 qPrintable(why));
        XInfo info;
        {
            Owner o;
            for (const char* name : {"A", "B", "C"}) {
                XDoorWindowImgEntity* p = o.Add(name, o.pictures.size());
                QVERIFY(qav::test::StoreOwnersOf(*p));
                QVERIFY2(p->Save(info), qPrintable(info.GetInfo()));
            }
            XOpenglImageWidget& w = o.Build(QSize(60, 60), QSize(30, 30));
            XAction del(QStringLiteral("del"), nullptr);
            del.AddParam(QStringLiteral("tabIndex"), 1);
            w.TrigerMenu(&del);
            w.AddTabBtnClicked();
            for (XDoorWindowImgEntity* p : o.pictures)
                QVERIFY2(p->Save(info), qPrintable(info.GetInfo()));
        }
        QList<XDoorWindowImgEntity*> loaded =
            XDoorWindowImgService::GetService().GetAll(QStringLiteral("door_window_id"), QVariant(QStringLiteral("dw-1")));
        std::sort(loaded.begin(), loaded.end(), [](const XDoorWindowImgEntity* a, const XDoorWindowImgEntity* b) {
            return a->GetGroupIndex() < b->GetGroupIndex();
        });
        QStringList tabs;
        for (const auto& group : XDoorWindowImgService::GetService().Arrange(loaded))
            tabs << group.first()->GetName() + ":" + QString::number(group.size());
        QCOMPARE(tabs, (QStringList{"A:1", "C:1", Tr(835) + "2:1"}));
        qDeleteAll(loaded);
        db.Close();
    }

    // An instance whose picture list is empty has no door/window to give a new picture.
    void addingWithoutPicturesIsRefused()
    {
        Owner o;
        XOpenglImageWidget& w = o.Build(QSize(100, 100), QSize(50, 50));
        QCOMPARE(w.GetTabWidget()->count(), 0);
        QVERIFY(!w.GetImgClientSize().isValid());
        w.AddTabBtnClicked();
        QCOMPARE(w.GetTabWidget()->count(), 0);
        QVERIFY(o.pictures.isEmpty());
        QCOMPARE(o.messages.size(), 1);
    }

    // Renaming a tab to N names its pictures N, N1, N2 in chooser order.
    void renameTabNamesItsPictures()
    {
        Owner o;
        o.Add("x", 0);
        o.Add("y", 0);
        o.Add("z", 0);
        XOpenglImageWidget& w = o.Build(QSize(100, 100), QSize(50, 50));
        w.TabbarDoubleClicked(0);
        QLineEdit* edit = w.GetTabNameEdit();
        QVERIFY(edit->isVisibleTo(&w));
        QCOMPARE(edit->text(), QStringLiteral("x"));
        edit->setText(QStringLiteral("N"));
        emit edit->editingFinished();
        QVERIFY(!edit->isVisibleTo(&w));
        QCOMPARE(w.GetTabWidget()->tabText(0), QStringLiteral("N"));
        QCOMPARE(o.pictures[0]->GetName(), QStringLiteral("N"));
        QCOMPARE(o.pictures[1]->GetName(), QStringLiteral("N1"));
        QCOMPARE(o.pictures[2]->GetName(), QStringLiteral("N2"));
        QCOMPARE(o.Tab(0).imageCombo->itemText(2), QStringLiteral("N2"));
        QCOMPARE(o.changes, 1);
    }

    // The layouts: surplus pictures are marked deleted and lose their labels, missing ones are
    // added; positions stay; the scales are the single-precision constants.
    void pictureLayouts_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("button");
        QTest::addColumn<QList<QSizeF>>("scales");
        QTest::newRow("four views over six pictures")
            << 6 << int(FourView)
            << QList<QSizeF>{{0.699999988079071, 0.699999988079071}, {0.20000000298023224, 0.6000000238418579},
                             {0.699999988079071, 0.30000001192092896}, {0.30000001192092896, 0.4000000059604645}};
        QTest::newRow("two views over one picture")
            << 1 << int(TwoView) << QList<QSizeF>{{1.0, 0.800000011920929}, {1.0, 0.20000000298023224}};
    }
    void pictureLayouts()
    {
        QFETCH(int, before);
        QFETCH(int, button);
        QFETCH(QList<QSizeF>, scales);
        Owner o;
        for (int i = 0; i < before; ++i)
            o.Add(QString::number(i), 7, 100 * i, 50 * i)->SetScale(2.5);
        o.pictures[0]->SetYTranslation(30);
        XOpenglImageWidget& w = o.Build(QSize(1000, 800), QSize(400, 320));
        QList<QPointer<XImageLabel>> labels;
        for (XImageLabel* l : o.Tab(0).imageLabelList)
            labels << l;
        o.Select(labels[0]);
        QCOMPARE(w.GetCurImageLabel(), labels[0].data());
        o.Button(button)->click();
        const int n = scales.size();
        QVERIFY(!w.GetCurImageLabel());
        QCOMPARE(o.Tab(0).imageList.size(), n);
        QCOMPARE(o.Tab(0).imageLabelList.size(), n);
        QCOMPARE(o.Tab(0).imageCombo->count(), n);
        QCOMPARE(o.pictures.size(), qMax(before, n));
        for (int i = 0; i < o.pictures.size(); ++i) {
            XDoorWindowImgEntity* p = o.pictures[i];
            QCOMPARE(p->GetIsDelEntityState(), i >= n);
            if (i < before) {
                QCOMPARE(p->GetImgX(), 100.0 * i);
                QCOMPARE(p->GetImgY(), 50.0 * i);
            }
            if (i >= n) {
                QVERIFY(labels[i].isNull());
                continue;
            }
            QCOMPARE(p->GetWidthScale(), scales[i].width());
            QCOMPARE(p->GetHeightScale(), scales[i].height());
            QCOMPARE(p->GetGroupIndex(), 7);
            QVERIFY(!p->GetImage().isNull());
        }
        // The second picture is a copy of the first's zoom seen from another side.
        XDoorWindowImgEntity* second = o.pictures[1];
        QCOMPARE(second->GetScale(), 2.5);
        QCOMPARE(second->GetYTranslation(), 0.0);
        QCOMPARE(second->GetXAngle(), n == 4 ? 0.0 : 90.0);
        QCOMPARE(second->GetYAngle(), n == 4 ? 90.0 : 0.0);
        QCOMPARE(second->GetSymmetricType(), n == 4 ? int(qav::core::XOIW_ST_RIGHT) : 0);
        QCOMPARE(o.pictures[0]->GetYTranslation(), 30.0);
        if (before < n)
            QCOMPARE(o.pictures.last()->GetName(), Tr(835) + "1");
    }

    // A picture at half scale is rendered at half the full size into a label of half the area and
    // placed by its position; changing only the position moves the label without a new render.
    void pictureSizeAndPosition()
    {
        Owner o;
        XDoorWindowImgEntity* p = o.Add("A", 0, 400, 300);
        p->SetWidthScale(0.5);
        p->SetHeightScale(0.5);
        XOpenglImageWidget& w = o.Build(QSize(800, 600), QSize(400, 300));
        XImageLabel* label = o.Tab(0).imageLabelList.first();
        QCOMPARE(p->GetImage().size(), QSize(400, 300));
        QCOMPARE(label->size(), QSize(200, 150));
        QCOMPARE(label->pos(), QPoint(200, 150));
        QVERIFY(IsRed(p->GetImage().pixelColor(200, 250)));
        QCOMPARE(w.GetImage().size(), QSize(400, 300));

        o.Select(label);
        const qint64 before = p->GetImage().cacheKey();
        o.Tab(0).imgXEdit->GetSpinBox()->setValue(100); // as typed: the user's change signal
        QCOMPARE(p->GetImgX(), 100.0);
        QCOMPARE(label->pos(), QPoint(50, 150));
        QCOMPARE(p->GetImage().cacheKey(), before);
        o.Tab(0).widthScaleEdit->GetSpinBox()->setValue(0.25);
        QCOMPARE(p->GetImage().size(), QSize(200, 300));
        QCOMPARE(label->size(), QSize(100, 150));
    }

    // A picture of zero width cannot be rendered: the renderer's message reaches the owner.
    void renderFailureIsForwarded()
    {
        Owner o;
        o.Add("A", 0)->SetWidthScale(0);
        o.Build(QSize(200, 200), QSize(100, 100));
        QCOMPARE(o.messages.size(), 1);
        QVERIFY(!o.messages.first().isEmpty());
        QVERIFY(o.pictures[0]->GetImage().isNull());
    }

    // A symmetric window type: Symmetric puts the mirrored variant left and the plain one right,
    // apart; Left and Right show one variant over the whole picture (the square drawing centred
    // in it). The left/right flag and the view parameters are restored after every render.
    void symmetricComposition_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QPoint>("blue");
        QTest::addColumn<QPoint>("red");
        QTest::newRow("symmetric") << int(qav::core::XOIW_ST_SYMMETRIC) << QPoint() << QPoint();
        QTest::newRow("left") << int(qav::core::XOIW_ST_LEFT) << QPoint(140, 10) << QPoint(60, 10);
        QTest::newRow("right") << int(qav::core::XOIW_ST_RIGHT) << QPoint(60, 10) << QPoint(140, 10);
    }
    void symmetricComposition()
    {
        QFETCH(int, type);
        QFETCH(QPoint, blue);
        QFETCH(QPoint, red);
        Owner o;
        o.windowType.SetIsSymmetric(true);
        o.windowType.SetCurIsLeftOrRight(true);
        o.Add("A", 0)->SetSymmetricType(type);
        o.pictures[0]->SetXTranslation(0);
        XOpenglImageWidget& w = o.Build(QSize(201, 100), QSize(201, 100));
        QVERIFY(o.Tab(0).symmetricCombo);
        QCOMPARE(o.Tab(0).symmetricCombo->currentData().toInt(), type);
        const QImage image = o.pictures[0]->GetImage();
        QCOMPARE(image.size(), QSize(201, 100));
        if (type == qav::core::XOIW_ST_SYMMETRIC) {
            QString why;
            QVERIFY2(ShowsBothSquares(image, &why), qPrintable(why));
        } else {
            QVERIFY2(IsBlue(image.pixelColor(blue)), qPrintable(image.pixelColor(blue).name(QColor::HexArgb)));
            QVERIFY2(IsRed(image.pixelColor(red)), qPrintable(image.pixelColor(red).name(QColor::HexArgb)));
        }
        QCOMPARE(o.windowType.GetCurIsLeftOrRight(), true);
        QCOMPARE(w.GetOpenglParam()->xTranslation, 0.0);
        QCOMPARE(w.GetOpenglParam()->tagTextScale, 1.0);
    }


    // A mirrored copy draws its dimension text the way the plain copy does: the same pixels,
    // once, not the text's mirror image laid over it ("1800" read as "1803" or "8008").
    void mirroredDimensionTextReads_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("left version alone") << int(qav::core::XOIW_ST_LEFT);
        QTest::newRow("both versions side by side") << int(qav::core::XOIW_ST_SYMMETRIC);
    }
    void mirroredDimensionTextReads()
    {
        QFETCH(int, type);
        const QSize size(1200, 500);
        DimensionOwner o;
        QList<QImage> texts;
        if (type == qav::core::XOIW_ST_SYMMETRIC) {
            const QImage both = o.Render(type, size);
            both.save(QStringLiteral("mirrored_dimension_side_by_side.png"));
            // The lowest row of text in each half: the width dimension under the caption.
            for (const QRect& half : {QRect(0, 0, size.width() / 2, size.height()),
                                      QRect(size.width() / 2, 0, size.width() / 2, size.height())}) {
                const QList<QRect> bands = RedBands(both, half);
                QVERIFY(!bands.isEmpty());
                texts << RedMask(both, bands.last());
            }
        } else {
            texts << RedMask(o.Render(qav::core::XOIW_ST_RIGHT, size), QRect(QPoint(), size));
            const QImage mirrored = o.Render(type, size);
            mirrored.save(QStringLiteral("mirrored_dimension_left.png"));
            texts << RedMask(mirrored, mirrored.rect());
        }
        for (const QImage& text : texts) {
            QVERIFY(!text.isNull());
            // One text of four digits, wider than high: not two laid over each other apart.
            QVERIFY2(text.width() > 2 * text.height(), qPrintable(QStringLiteral("%1x%2").arg(text.width()).arg(text.height())));
            const QImage upright = UprightText(QStringLiteral("1800"), text.size());
            const double readable = Overlap(text, upright);
            const double mirrorImage = Overlap(text, upright.mirrored(true, false));
            const double upsideDown = Overlap(text, upright.mirrored(true, true));
            QVERIFY2(readable > 0.5 && readable > mirrorImage + 0.15 && readable > upsideDown + 0.15,
                     qPrintable(QStringLiteral("as drawn %1, mirrored %2, upside down %3").arg(readable).arg(mirrorImage).arg(upsideDown)));
        }
        // The mirrored copy's text is the plain copy's, pixel for pixel (within the scaling).
        QVERIFY(qAbs(texts[0].width() - texts[1].width()) <= 2);
        QVERIFY2(Overlap(texts[0], texts[1]) > 0.8, qPrintable(QString::number(Overlap(texts[0], texts[1]))));
    }

    // Both hands side by side, 1 piece each (the default picture size, 1200 x 1200): each hand
    // has its caption, its title and amount, above it in its own half; the dimension texts keep
    // the height and the ink of one hand's picture of the same size (drawn once, at one hand's
    // size, not halved with the hands); at every zoom the two hands keep a gap between them that
    // grows and shrinks with the zoom.
    void bothHandsSideBySide()
    {
        const QSize size(1200, 1200);
        DimensionOwner o(true);
        o.windowType.SetLeftSymmetricTitle(QStringLiteral("左开"));
        o.windowType.SetRightSymmetricTitle(QStringLiteral("右开"));
        const QImage alone = o.Render(qav::core::XOIW_ST_RIGHT, size, 1.0, 1, 1);
        const QImage both = o.Render(qav::core::XOIW_ST_SYMMETRIC, size, 1.0, 1, 1);
        alone.save(QStringLiteral("hands_one_alone.png"));
        both.save(QStringLiteral("hands_side_by_side.png"));
        QCOMPARE(o.widget->HandCaption(true), QStringLiteral("左开1"));
        QCOMPARE(o.widget->HandCaption(false), QStringLiteral("右开1"));

        const QList<QRect> aloneBands = RedBands(alone, alone.rect());
        QVERIFY(!aloneBands.isEmpty());
        const QImage aloneText = RedMask(alone, aloneBands.last());
        const QRect halves[] = {QRect(0, 0, size.width() / 2, size.height()),
                                QRect(size.width() / 2, 0, size.width() / 2, size.height())};
        const QString captions[] = {QStringLiteral("左开1"), QStringLiteral("右开1")};
        for (int side = 0; side < 2; ++side) {
            const QList<QRect> bands = RedBands(both, halves[side]);
            // The caption on top, then the height dimension beside the window, the width below.
            QVERIFY2(bands.size() >= 3, qPrintable(QString::number(bands.size())));
            const QImage caption = RedMask(both, bands.first());
            const QImage upright = UprightText(captions[side], caption.size());
            const double readable = Overlap(caption, upright);
            const double mirrorImage = Overlap(caption, upright.mirrored(true, false));
            const double otherHand = Overlap(caption, UprightText(captions[1 - side], caption.size()));
            QVERIFY2(readable > 0.5 && readable > mirrorImage + 0.1 && readable > otherHand,
                     qPrintable(captions[side] + QStringLiteral(": as drawn %1, mirrored %2, the other hand's %3")
                                                     .arg(readable).arg(mirrorImage).arg(otherHand)));
            // The caption and the width text are as high as one hand's picture draws its texts.
            const QImage text = RedMask(both, bands.last());
            const double height = double(text.height()) / aloneText.height();
            QVERIFY2(height > 0.85 && height < 1.15,
                     qPrintable(QStringLiteral("%1 px against %2 px alone").arg(text.height()).arg(aloneText.height())));
            QVERIFY2(qAbs(caption.height() - text.height()) <= text.height() / 4 + 2,
                     qPrintable(QStringLiteral("caption %1 px, text %2 px").arg(caption.height()).arg(text.height())));
            // One stroke: as much ink as the text drawn once, in the same shape.
            const double ink = double(RedPixels(text)) / RedPixels(aloneText);
            QVERIFY2(ink > 0.8 && ink < 1.25, qPrintable(QStringLiteral("ink %1 of one text's").arg(ink)));
            const double same = Overlap(text.scaled(aloneText.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), aloneText);
            QVERIFY2(same > 0.6, qPrintable(QString::number(same)));
        }

        // Zoomed out, as drawn and zoomed in: a gap around the middle column, its width in the
        // model the same (pixels times the zoom), drawings on both sides of it.
        int gapAtOne = 0;
        for (double scale : {1.0, 1.5, 0.6, 0.3}) {
            const QImage zoomed = o.Render(qav::core::XOIW_ST_SYMMETRIC, size, scale, 1, 1);
            if (scale == 0.3)
                zoomed.save(QStringLiteral("hands_side_by_side_zoomed_in.png"));
            const QPair<int, int> gap = EmptyColumnsAround(zoomed, size.width() / 2);
            const int width = gap.second - gap.first + 1;
            QVERIFY2(width > 0, qPrintable(QStringLiteral("no gap at zoom %1").arg(scale)));
            QVERIFY2(gap.first > 0 && gap.second < size.width() - 1,
                     qPrintable(QStringLiteral("one side empty at zoom %1").arg(scale)));
            if (scale == 1.0)
                gapAtOne = width;
            QVERIFY2(qAbs(width * scale - gapAtOne) <= 0.15 * gapAtOne + 2,
                     qPrintable(QStringLiteral("gap %1 px at zoom %2, %3 px at 1").arg(width).arg(scale).arg(gapAtOne)));
        }
    }

    // On the transparent background the instance view gives its pictures, laid over a grey
    // window: the lines and texts are dark strokes on the grey, without a light outline beside
    // them (a second, light stroke) where their smoothed edges meet the background.
    void transparentPictureHasNoLightOutlines_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("one hand") << int(qav::core::XOIW_ST_RIGHT);
        QTest::newRow("both hands") << int(qav::core::XOIW_ST_SYMMETRIC);
    }
    void transparentPictureHasNoLightOutlines()
    {
        QFETCH(int, type);
        DimensionOwner o(true);
        o.background = QColor(255, 255, 255, 0);
        const QImage picture = o.Render(type, QSize(1200, 1200), 1.0, 1, 1);
        QImage shown(picture.size(), QImage::Format_RGB32);
        shown.fill(QColor(128, 128, 128));
        {
            QPainter painter(&shown);
            painter.drawImage(0, 0, picture);
        }
        int lighter = 0;
        int dark = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                lighter += qGray(c.rgb()) > 132;
                dark += c.lightness() < 64;
            }
        QVERIFY(dark > 1000); // the outline, the dimensions and their texts are there
        QVERIFY2(lighter == 0, qPrintable(QStringLiteral("%1 pixels lighter than the grey").arg(lighter)));
    }

    // Pieces of one hand only: a side-by-side picture shows that hand alone over the whole
    // picture, so that it cannot be read as one window twice as wide; both or unknown: both.
    void oneHandShowsThatHandAlone_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<QPoint>("blue");
        QTest::addColumn<QPoint>("red");
        QTest::newRow("right only") << 0 << 3 << QPoint(60, 10) << QPoint(140, 10);
        QTest::newRow("left only") << 2 << 0 << QPoint(140, 10) << QPoint(60, 10);
        QTest::newRow("both") << 2 << 3 << QPoint() << QPoint();
        QTest::newRow("unknown") << -1 << -1 << QPoint() << QPoint();
    }
    void oneHandShowsThatHandAlone()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(QPoint, blue);
        QFETCH(QPoint, red);
        Owner o;
        o.windowType.SetIsSymmetric(true);
        o.Add("A", 0)->SetSymmetricType(qav::core::XOIW_ST_SYMMETRIC);
        o.pictures[0]->SetXTranslation(0);
        XOpenglImageWidget& w = o.Build(QSize(201, 100), QSize(201, 100));
        w.SetHandAmounts(left, right);
        w.Update(-1);
        const QImage image = o.pictures[0]->GetImage();
        if (blue.isNull()) {
            QString why;
            QVERIFY2(ShowsBothSquares(image, &why), qPrintable(why));
        } else {
            QVERIFY2(IsBlue(image.pixelColor(blue)), qPrintable(image.pixelColor(blue).name(QColor::HexArgb)));
            QVERIFY2(IsRed(image.pixelColor(red)), qPrintable(image.pixelColor(red).name(QColor::HexArgb)));
        }
        // The stored choice stays: the hands decide only what is shown.
        QCOMPARE(o.pictures[0]->GetSymmetricType(), int(qav::core::XOIW_ST_SYMMETRIC));
    }

    // A count edit draws a side-by-side picture again when it changes what the picture shows:
    // which hands, or the amount in a caption; an unchanged count draws nothing.
    void handAmountsRedrawOnlyWhenShown()
    {
        Owner o;
        o.windowType.SetIsSymmetric(true);
        o.Add("A", 0)->SetSymmetricType(qav::core::XOIW_ST_SYMMETRIC);
        XOpenglImageWidget& w = o.Build(QSize(201, 100), QSize(201, 100));
        QVERIFY(w.SetHandAmounts(1, 1));  // both hands, captions with amounts
        QVERIFY(!w.SetHandAmounts(1, 1)); // the same
        QVERIFY(w.SetHandAmounts(1, 3));  // the right caption's amount
        QVERIFY(w.SetHandAmounts(0, 3));  // the right hand alone
        QVERIFY(!w.SetHandAmounts(0, 5)); // still the right hand alone, no caption
        QVERIFY(w.SetHandAmounts(2, 5));  // both hands again
        o.pictures[0]->SetSymmetricType(qav::core::XOIW_ST_RIGHT);
        QVERIFY(!w.SetHandAmounts(2, 6)); // no picture shows both hands
    }

    // Drags by operation: pixels of the area are scaled to the full picture for a move; one
    // degree per pixel for a rotation (the larger axis wins, a tie is vertical); 1/100 per pixel
    // for zoom and brightness.
    void dragOperations_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QPoint>("drag");
        QTest::addColumn<QString>("property");
        QTest::addColumn<double>("delta");
        QTest::newRow("move") << -1 << QPoint(40, 0) << "img_x" << 100.0;
        QTest::newRow("move down") << -1 << QPoint(0, 16) << "img_y" << 40.0;
        QTest::newRow("rotate sideways") << int(RotateOp) << QPoint(40, -10) << "y_angle" << 40.0;
        QTest::newRow("rotate tie") << int(RotateOp) << QPoint(10, 10) << "x_angle" << 10.0;
        QTest::newRow("translate") << int(TranslateOp) << QPoint(-5, 30) << "y_translation" << 30.0;
        QTest::newRow("zoom") << int(ZoomOp) << QPoint(-50, 3) << "scale" << -0.5;
        QTest::newRow("luminance") << int(LuminanceOp) << QPoint(20, 0) << "luminance" << 0.2;
    }
    void dragOperations()
    {
        QFETCH(int, tool);
        QFETCH(QPoint, drag);
        QFETCH(QString, property);
        QFETCH(double, delta);
        Owner o;
        XDoorWindowImgEntity* p = o.Add("A", 0, 200, 100);
        p->SetWidthScale(0.5);
        p->SetHeightScale(0.5);
        p->SetXAngle(5);
        p->SetYAngle(-5);
        p->SetScale(2);
        XOpenglImageWidget& w = o.Build(QSize(1000, 800), QSize(400, 320));
        XImageLabel* label = o.Tab(0).imageLabelList.first();
        o.Select(label);
        if (tool >= 0) {
            o.Button(tool)->click();
            QVERIFY(w.GetOpenglState() != XOpenglImageWidget::None);
        }
        const QByteArray name = property.toLatin1();
        const double start = p->property(name).toDouble();
        const QPoint from(60, 60);
        QTest::mousePress(&w, Qt::LeftButton, {}, from);
        QCOMPARE(w.GetCurImageLabel(), label); // a press in an operation keeps the selection
        QMouseEvent move(QEvent::MouseMove, from + drag, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &move);
        QTest::mouseRelease(&w, Qt::LeftButton, {}, from + drag);
        QVERIFY(qAbs(p->property(name).toDouble() - (start + delta)) < 1e-9);
        if (tool < 0)
            QCOMPARE(label->pos(), QPoint(int(400 * p->GetImgX() / 1000), int(320 * p->GetImgY() / 800)));
        // After the release a move changes nothing.
        QMouseEvent later(QEvent::MouseMove, from + drag * 3, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &later);
        QVERIFY(qAbs(p->property(name).toDouble() - (start + delta)) < 1e-9);
        if (tool >= 0) { // clicking the active operation again turns it off
            o.Button(tool)->click();
            QCOMPARE(w.GetOpenglState(), XOpenglImageWidget::None);
        }
    }

    // Hover frames follow the mouse only without an operation; a press outside every picture
    // clears the selection; the view presets reset the camera and touch is_ortho only for the
    // front views.
    void hoverSelectionAndPresets()
    {
        Owner o;
        o.Add("A", 0)->SetIsOrtho(false);
        o.Add("B", 0);
        XOpenglImageWidget& w = o.Build(QSize(200, 200), QSize(100, 100));
        XImageLabel* a = o.Tab(0).imageLabelList[0];
        XImageLabel* b = o.Tab(0).imageLabelList[1];
        o.Select(b);
        QCOMPARE(o.Tab(0).imageCombo->currentIndex(), 1);
        o.Button(RotateOp)->click();
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(a, &enter);
        QCOMPARE(a->frameStyle(), 0);
        QCOMPARE(w.GetCurImageLabel(), b);
        o.Button(RotateOp)->click();
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(b, &leave);
        QCOMPARE(b->frameStyle(), int(QFrame::Box | QFrame::Plain)); // the selected one keeps its frame
        QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!w.GetCurImageLabel());
        QCOMPARE(b->frameStyle(), 0);

        o.Select(a);
        XDoorWindowImgEntity* p = o.pictures[0];
        p->SetScale(3).SetXTranslation(9);
        o.Button(TopRight)->click();
        QCOMPARE(p->GetXAngle(), -30.0);
        QCOMPARE(p->GetYAngle(), 30.0);
        QCOMPARE(p->GetScale(), 1.0);
        QCOMPARE(p->GetXTranslation(), 0.0);
        QCOMPARE(p->GetIsOrtho(), false);
        o.Button(FrontView)->click();
        QCOMPARE(p->GetIsOrtho(), true);
        QCOMPARE(p->GetYAngle(), 0.0);
        o.Button(Side)->click();
        QCOMPARE(p->GetYAngle(), 90.0);
        QCOMPARE(p->GetIsOrtho(), true);
        o.Button(PerspectiveView)->click();
        QCOMPARE(p->GetIsOrtho(), false);
    }

    // Adding a picture puts a half-size one into the current tab; deleting needs a selection.
    void addAndDeletePicture()
    {
        Owner o;
        o.Add("A", 4);
        XOpenglImageWidget& w = o.Build(QSize(200, 200), QSize(100, 100));
        o.Button(DeletePicture)->click();
        QCOMPARE(o.messages, QStringList{QStringLiteral("请选择一个视角")});
        o.Button(AddPicture)->click();
        QCOMPARE(o.pictures.size(), 2);
        XDoorWindowImgEntity* added = o.pictures[1];
        QCOMPARE(added->GetName(), Tr(835) + "1");
        QCOMPARE(added->GetGroupIndex(), 4);
        QCOMPARE(added->GetGroupSort(), 1);
        QCOMPARE(added->GetImage().size(), QSize(100, 100));
        QPointer<XImageLabel> label = o.Tab(0).imageLabelList[1];
        QCOMPARE(label->size(), QSize(50, 50));
        QCOMPARE(o.Tab(0).imageCombo->itemText(1), added->GetName());
        o.Select(label);
        o.Button(DeletePicture)->click();
        QVERIFY(added->GetIsDelEntityState());
        QVERIFY(label.isNull());
        QCOMPARE(o.Tab(0).imageList.size(), 1);
        QCOMPARE(o.Tab(0).imageCombo->count(), 1);
        QVERIFY(!w.GetCurImageLabel());
    }

    // A double-click on a dimension text opens the typed input box; a number typed into it goes
    // to the window type with "inputValue" and is reported with SendWtParamChanged. Outside every
    // text the box stays hidden.
    void doubleClickParameterInput()
    {
        Owner o;
        o.windowType.withText = true;
        o.Add("A", 0);
        XOpenglImageWidget& w = o.Build(QSize(200, 200), QSize(200, 200));
        XImageLabel* label = o.Tab(0).imageLabelList.first();
        QCOMPARE(o.pictures[0]->GetOpenglTexturesItemVector().size(), 1);
        XOpenglUserInputWidget* box = w.GetInputWidget();
        QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(10, 190));
        QVERIFY(box->isHidden());
        QVERIFY(w.GetTexturesParamMap().isEmpty());

        QStringList changed;
        connect(&w, &XOpenglImageWidget::SendWtParamChanged, [&changed](XInfo& info) { changed << info.GetInfo(); });
        QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(100, 100));
        QVERIFY(!box->isHidden());
        QCOMPARE(box->GetState(), XOpenglUserInputWidget::Input);
        QCOMPARE(box->GetParamType(), XOpenglUserInputWidget::Number);
        QCOMPARE(w.GetTexturesParamMap().value("name").toString(), QStringLiteral("W"));
        auto* edit = box->findChild<QLineEdit*>();
        QVERIFY(edit);
        QTest::keyClicks(edit, "2000");
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(w.GetTexturesParamMap().value("inputValue").toDouble(), 2000.0);
        QVERIFY(box->isHidden());

        w.OnWtParamInput({QVariant(QStringLiteral("abc"))});
        QCOMPARE(o.messages, QStringList{Tr(10156)});
        QCOMPARE(changed.size(), 1);
    }

    // Every dimension text of a picture, double-clicked at the centre of its digits as drawn or at
    // its first or last digit (one hand, the mirrored hand, both hands side by side; alone or
    // placed in a process drawing's composite and shown smaller than rendered), opens the box for
    // that text's dimension with the keyboard in its field: Esc typed without a click closes it,
    // keys and Return hand the value over.
    void doubleClickOpensTheDimensionDrawnThere_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("process");
        QTest::newRow("one hand") << int(qav::core::XOIW_ST_RIGHT) << false;
        QTest::newRow("mirrored hand") << int(qav::core::XOIW_ST_LEFT) << false;
        QTest::newRow("both hands") << int(qav::core::XOIW_ST_SYMMETRIC) << false;
        QTest::newRow("process drawing, mirrored hand") << int(qav::core::XOIW_ST_LEFT) << true;
        QTest::newRow("process drawing, both hands") << int(qav::core::XOIW_ST_SYMMETRIC) << true;
    }
    void doubleClickOpensTheDimensionDrawnThere()
    {
        QFETCH(int, type);
        QFETCH(bool, process);
        DimensionOwner o(true, true);
        XDoorWindowImgEntity* picture = o.pictures[0];
        picture->SetSymmetricType(type);
        picture->SetGroupIndex(0);
        const QSize full(1200, 900);
        qav::entity::produce::XProcessDrawImgEntity drawing;
        drawing.setProperty("group_index", 0);
        QList<qav::entity::produce::XProcessDrawImgEntity*> drawings{&drawing};
        if (process) {
            picture->SetImgX(200).SetImgY(90);
            picture->SetWidthScale(0.75).SetHeightScale(0.8);
            o.widget = std::make_unique<XOpenglImageWidget>(o.pictures, drawings, &o.windowType, full, nullptr);
        } else {
            o.widget = std::make_unique<XOpenglImageWidget>(o.pictures, &o.windowType, full, nullptr);
        }
        XOpenglImageWidget& w = *o.widget;
        w.SetHandAmounts(1, 1);
        XOpenglParam* param = w.GetOpenglParam();
        param->isShowLightPosition = false;
        param->tagTextColor = QColor(255, 0, 0);
        param->tagFont = QFont(QStringLiteral("微软雅黑"), 50);
        w.InitUi();
        w.resize(800, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.SetImageRegionSize(full / 2); // shown at half the size it is rendered at
        w.Update(-1);
        XImageLabel* label = w.GetTabDataList().first().imageLabelList.first();
        const QSize shown = label->GetSize();
        QVERIFY(shown.isValid());
        const QImage rendered = picture->GetImage();
        // Where a picture pixel is shown in the label: the picture alone fills the label; in a
        // process drawing it sits at its position on the composite of the full size.
        const QPointF origin = process ? QPointF(picture->GetImgX(), picture->GetImgY()) : QPointF();
        const QSizeF canvas = process ? QSizeF(full) : QSizeF(rendered.size());
        const auto toLabel = [&](const QPointF& p) {
            return QPoint(qRound((origin.x() + p.x()) * shown.width() / canvas.width()),
                          qRound((origin.y() + p.y()) * shown.height() / canvas.height()));
        };
        QStringList changed;
        connect(&w, &XOpenglImageWidget::SendWtParamChanged, &w,
                [&changed](XInfo& info) { changed << info.GetInfo(); });
        XOpenglUserInputWidget* box = w.GetInputWidget();
        auto* field = box->findChild<QLineEdit*>();
        QVERIFY(field);
        QList<QPoint> clicked;
        QSet<QString> dimensions;
        for (const XOpenglTexturesItem* item : picture->GetOpenglTexturesItemVector()) {
            const QMap<QString, QVariant> dimension = item->GetExtraParamMap();
            const QVector<QVector3D>& quad = item->GetNormalizedPointList();
            if (!dimension.contains(QStringLiteral("value")) || quad.size() != 4)
                continue;
            // Where the render laid the text's digits: the box of its picture's drawn pixels in
            // texture coordinates, through the quad into the rendered picture's pixels.
            const QRectF digits = InkBoxOfTexture(item->GetImage());
            const auto onPicture = [&](double u, double v) {
                const QPointF n = TexturePointOnQuad(quad, item->GetTextureCoords(), u, v);
                return QPointF((n.x() + 1) / 2 * rendered.width(), (1 - n.y()) / 2 * rendered.height());
            };
            // The centre of the digits, and of the first and the last one (u runs along the text).
            const double v = digits.center().y();
            const QList<QPointF> points{onPicture(digits.center().x(), v),
                                        onPicture(digits.left() + digits.width() / 8, v),
                                        onPicture(digits.right() - digits.width() / 8, v)};
            // The rendered picture shows red digits there (a digit's stroke within a quarter of
            // the text's height).
            const double reach =
                QLineF(onPicture(digits.left(), digits.top()), onPicture(digits.left(), digits.bottom())).length() / 4;
            for (const QPointF& point : points)
                QVERIFY2(InkNear(rendered, point, reach),
                         qPrintable(dimension.value("value").toString() + " not drawn"));
            const QPoint at = toLabel(points.first());
            const QString name =
                dimension.value("value").toString() + (dimension.value("hOrV").toBool() ? " wide" : " high");
            if (std::any_of(clicked.cbegin(), clicked.cend(),
                            [at](const QPoint& p) { return (p - at).manhattanLength() < 3; }))
                continue; // the back face of a text already clicked
            clicked << at;
            dimensions << QString::number(dimension.value("value").toDouble());
            for (const QPoint& point : {toLabel(points[1]), toLabel(points[2]), at}) {
                // The view's window has the keyboard again after a box closed, as a window
                // manager gives it back (Xvfb has none).
                w.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&w));
                QTest::mouseDClick(label, Qt::LeftButton, {}, point);
                QVERIFY2(box->isVisible(),
                         qPrintable(name + QStringLiteral(": no box at %1,%2").arg(point.x()).arg(point.y())));
                const QMap<QString, QVariant> opened = w.GetTexturesParamMap();
                QCOMPARE(opened.value("value"), dimension.value("value"));
                QCOMPARE(opened, dimension); // that text's own dimension, not a neighbour's
                QTRY_COMPARE(QApplication::focusWidget(), field);
                if (point != at) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                    QVERIFY(box->isHidden());
                }
            }
            const int before = changed.size();
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2345"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(changed.size(), before + 1);
            QCOMPARE(w.GetTexturesParamMap().value("inputValue").toDouble(), 2345.0);
            QVERIFY(box->isHidden());
        }
        // Each hand shows the overall width, the two partial widths and the height.
        QCOMPARE(dimensions, (QSet<QString>{"1800", "600", "1200", "900"}));
        QCOMPARE(clicked.size(), type == qav::core::XOIW_ST_SYMMETRIC ? 8 : 4);
    }

    // Process-drawing mode: one tab per process drawing picture whose group exists, showing the
    // composite of the group on white at the pictures' positions; no tool column.
    void processDrawingComposite()
    {
        Owner o;
        o.Add("A", 0, 0, 0)->SetWidthScale(0.5);
        o.Add("A1", 0, 100, 0)->SetWidthScale(0.5);
        o.pictures[1]->SetHeightScale(0.5);
        o.Add("B", 1);
        qav::entity::produce::XProcessDrawImgEntity first;
        first.setProperty("group_index", 0);
        first.setProperty("is_open", true);
        qav::entity::produce::XProcessDrawImgEntity orphan;
        orphan.setProperty("group_index", 9);
        QList<qav::entity::produce::XProcessDrawImgEntity*> drawings{&first, &orphan};
        XOpenglImageWidget w(o.pictures, drawings, &o.windowType, QSize(200, 100), nullptr);
        w.GetOpenglParam()->isShowLightPosition = false;
        w.InitUi();
        w.SetImageRegionSize(QSize(100, 50));
        w.Update(-1);
        QCOMPARE(w.GetTabWidget()->count(), 1);
        QCOMPARE(w.GetTabWidget()->tabText(0), QStringLiteral("A"));
        QVERIFY(w.GetToolButtons().isEmpty());
        const QImage composite = first.property("image").value<QImage>();
        QCOMPARE(composite.size(), QSize(200, 100));
        QVERIFY(IsRed(composite.pixelColor(50, 50)));   // picture A, 100 x 100 at (0, 0)
        QVERIFY(IsRed(composite.pixelColor(150, 25)));  // picture A1, 100 x 50 at (100, 0)
        QCOMPARE(composite.pixelColor(105, 90), QColor(Qt::white)); // below A1: the white canvas
        QCOMPARE(o.pictures[1]->GetImage().size(), QSize(100, 50));
        const XOpenglImageWidget::TAB_DATA& tab = w.GetTabDataList().first();
        QCOMPARE(tab.imageLabelList.size(), 1);
        QCOMPARE(tab.imageLabelList.first()->size(), QSize(100, 50));
        tab.sortEdit->setText(QStringLiteral("12"));
        emit tab.sortEdit->TextEdited(QVariant(12));
        QCOMPARE(first.GetSort(), 12);
    }
};

QTEST_MAIN(TstXOpenglImageWidget)
#include "tst_x_opengl_image_widget.moc"
