// Shared pieces of the door/window list view tests: storing seed rows, a view's host (privileges
// and messages), triggers that make the database refuse a write, screenshots, pictures compared,
// and a size typed into an instance picture's or a process drawing's dimension box.
#pragma once
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/ui/opengl/x_opengl_image_widget.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "x_test_database.h"
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPoint>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace qav::test {

// Stores a new record through its service and deletes the object; the id, or empty on failure.
template <typename Service, typename Entity>
QString Store(Service& service, Entity* entity)
{
    qav::core::XInfo info;
    const bool ok = service.Save(entity, false, info);
    const QString id = ok ? entity->GetId() : QString();
    delete entity;
    return id;
}

// Stands in for the view dock: answers the privilege question, collects the messages and the
// commands the view sends.
struct XViewHost
{
    QStringList messages;
    QList<QVariantList> commands; // origin, type, "curEntityId"
    bool privileged = true;

    void Attach(qav::ui::view::XBaseView* view, const QString& enterpriseId)
    {
        view->SetEnterpriseId(enterpriseId);
        QObject::connect(view, &qav::ui::view::XBaseView::SendGetIsPrivileges, view,
                         [this](const QList<qav::core::XPT_TYPE>&, bool& result) { result = privileged; });
        QObject::connect(view, &qav::ui::view::XBaseView::SendCommandMsg, view,
                         [this](qav::core::XInfo& info) { messages << info.GetInfo(); });
        QObject::connect(view, &qav::ui::view::XBaseView::SendCommand, view,
                         [this](int origin, int type, const QMap<QString, QVariant>& params) {
                             commands.append({origin, type, params.value(QStringLiteral("curEntityId"))});
                         });
    }
    QString All() const { return messages.join(QLatin1Char(';')); }
};

// Makes the database refuse a write of `table` (event "INSERT" or "UPDATE") when `when` holds,
// with the message "refused"; DropRefusal takes it away.
inline bool Refuse(const XTestDatabase& db, const QString& table, const QString& event, const QString& when)
{
    const QString name = QStringLiteral("refuse_") + table;
    return db.Exec(db.GetIsMySql()
                       ? QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW IF %4 THEN SIGNAL "
                                        "SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF")
                             .arg(name, event, table, when)
                       : QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 WHEN %4 BEGIN SELECT RAISE(ABORT, "
                                        "'refused'); END")
                             .arg(name, event, table, when));
}

inline bool DropRefusal(const XTestDatabase& db, const QString& table)
{
    return db.Exec(QStringLiteral("DROP TRIGGER refuse_") + table);
}

// Shows the widget at a readable size, lets it paint and keeps its picture beside the test program.
inline QString Screenshot(QWidget* widget, const QString& name)
{
    widget->resize(1100, 600);
    widget->show();
    // Cells replaced by the last refill go at the next turn of the event loop; a picture taken
    // before that would show them under the new ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
#ifdef QAV_TEST_MYSQL
    // The MariaDB build of a test runs beside its SQLite build in the same folder: its pictures are
    // its own, so that neither reads back a picture the other is writing.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString file = name.left(dot) + QStringLiteral("_mysql") + name.mid(dot);
#else
    const QString& file = name;
#endif
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/") + file;
    widget->grab().save(path);
    return path;
}

// Two pictures of the same size whose every channel differs by at most `tolerance` levels: the
// same scene drawn again (its shading may differ by a shade).
inline bool SamePicture(const QImage& a, const QImage& b, int tolerance)
{
    if (a.size() != b.size())
        return false;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            if (qAbs(qRed(p) - qRed(q)) > tolerance || qAbs(qGreen(p) - qGreen(q)) > tolerance
                || qAbs(qBlue(p) - qBlue(q)) > tolerance || qAbs(qAlpha(p) - qAlpha(q)) > tolerance)
                return false;
        }
    return true;
}

// A dimension text as the picture widget shows it: the centre of the text in the pixels of the
// label that shows it, and the parameters the text carries.
struct XShownDimension
{
    qav::ui::custom::XImageLabel* label = nullptr;
    QPoint at;
    QMap<QString, QVariant> params;
};

// The dimension texts `image` (a picture of the widget's first tab) shows, each once (a text's
// back face is left out). A process drawing's label shows its pictures on one composite, each
// picture at its place there.
inline QList<XShownDimension> ShownDimensions(qav::ui::custom::XOpenglImageWidget* picture,
                                              const qav::entity::doorwindow::XDoorWindowImgEntity* image)
{
    QList<XShownDimension> shown;
    if (picture->GetTabDataList().isEmpty())
        return shown;
    const auto& tab = picture->GetTabDataList().first();
    auto* own = const_cast<qav::entity::doorwindow::XDoorWindowImgEntity*>(image);
    qav::ui::custom::XImageLabel* label =
        tab.processDrawImg ? tab.imageLabelList.value(0) : tab.imageLabelList.value(tab.imageList.indexOf(own));
    if (!label || !label->GetSize().isValid())
        return shown;
    const QSizeF size = label->GetSize();
    const QSizeF canvas = tab.processDrawImg ? QSizeF(tab.processDrawImg->property("image").value<QImage>().size())
                                             : QSizeF(image->GetImage().size());
    if (canvas.isEmpty())
        return shown;
    const QPointF origin = tab.processDrawImg ? QPointF(image->GetImgX(), image->GetImgY()) : QPointF();
    const QSizeF picturePixels = image->GetImage().size();
    for (const auto* item : image->GetOpenglTexturesItemVector()) {
        const QVector<QVector3D>& quad = item->GetNormalizedPointList();
        if (quad.size() < 4 || !item->GetExtraParamMap().contains(QStringLiteral("value")))
            continue;
        // The text's centre from the picture's normalised coordinates to the label's pixels.
        const QVector3D centre = (quad[0] + quad[1] + quad[2] + quad[3]) / 4;
        const QPointF inPicture = origin + QPointF((centre.x() + 1) / 2 * picturePixels.width(),
                                                   (1 - centre.y()) / 2 * picturePixels.height());
        const QPoint at(qRound(inPicture.x() * size.width() / canvas.width()),
                        qRound(inPicture.y() * size.height() / canvas.height()));
        bool seen = false;
        for (const XShownDimension& other : shown)
            seen = seen || (other.at - at).manhattanLength() < 3;
        if (!seen)
            shown.append({label, at, item->GetExtraParamMap()});
    }
    return shown;
}

// Double-clicks the first dimension text of the instance's first picture that reads `shown`, as a
// user does, types `text` into the box that opens and leaves it with Enter; false when the
// picture has no such text or no box opened.
inline bool TypeIntoDimension(qav::ui::custom::XOpenglImageWidget* picture,
                              const qav::entity::doorwindow::XDoorWindowImgEntity* image, double shown,
                              const QString& text)
{
    for (const XShownDimension& dimension : ShownDimensions(picture, image)) {
        if (qAbs(dimension.params.value(QStringLiteral("value")).toDouble() - shown) > 0.005)
            continue;
        QTest::mouseDClick(dimension.label, Qt::LeftButton, {}, dimension.at);
        auto* box = picture->GetInputWidget() ? picture->GetInputWidget()->findChild<QLineEdit*>() : nullptr;
        if (!box || picture->GetInputWidget()->isHidden())
            return false;
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        return true;
    }
    return false;
}

// Double-clicks the dimension text from the view's active window, as a user does, and types
// `text` and Return with the keyboard wherever it then is, without a click; the parameters of
// the text the box opened for, empty (and why) when no box opened or its field has no keyboard.
inline QMap<QString, QVariant> TypeOverDimension(qav::ui::custom::XOpenglImageWidget* picture,
                                                 const XShownDimension& dimension, const QString& text, QString* why)
{
    // A window manager gives the keyboard back to the view's window when a box closes; Xvfb has none.
    picture->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(picture->window())) {
        *why = QStringLiteral("the view's window is not active");
        return {};
    }
    QTest::mouseDClick(dimension.label, Qt::LeftButton, {}, dimension.at);
    auto* box = picture->GetInputWidget() ? picture->GetInputWidget()->findChild<QLineEdit*>() : nullptr;
    if (!box || picture->GetInputWidget()->isHidden()) {
        *why = QStringLiteral("no box at %1,%2").arg(dimension.at.x()).arg(dimension.at.y());
        return {};
    }
    const QMap<QString, QVariant> opened = picture->GetTexturesParamMap();
    if (!QTest::qWaitFor([box]() { return QApplication::focusWidget() == box; })) {
        *why = QStringLiteral("the box's field has no keyboard");
        return {};
    }
    QTest::keyClicks(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    return opened;
}

} // namespace qav::test
