// The clickable picture of the user interface.
#include "api_cpp/ui/widget/x_image_label.h"
#include "api_cpp/ui/dialog/x_image_dialog.h"
#include <QMouseEvent>

namespace qav::ui::custom {

XImageLabel::XImageLabel(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

XImageLabel::XImageLabel(const QPixmap& pixmap, QWidget* parent) : QLabel(parent) { Init(pixmap, -1, -1); }

XImageLabel::XImageLabel(const QPixmap& pixmap, int width, int height, QWidget* parent) : QLabel(parent)
{
    Init(pixmap, width, height);
}

XImageLabel::XImageLabel(const QImage& image, int width, int height, QWidget* parent) : QLabel(parent)
{
    Init(QPixmap::fromImage(image), width, height);
}

XImageLabel::XImageLabel(const QImage& image, QWidget* parent) : QLabel(parent)
{
    Init(QPixmap::fromImage(image), -1, -1);
}

XImageLabel::~XImageLabel() = default;

void XImageLabel::Init(const QPixmap& pixmap, int width, int height)
{
    setMouseTracking(true);
    if (width >= 0)
        setFixedWidth(width);
    if (height >= 0)
        setFixedHeight(height);
    if (width >= 0 || height >= 0)
        setScaledContents(true);
    setPixmap(pixmap);
}

const QPixmap* XImageLabel::GetPixmap() const
{
    // The pointer form is the one callers of this label are given; Qt 5.15 marks it deprecated.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const QPixmap* shown = pixmap();
    QT_WARNING_POP
    return shown && !shown->isNull() ? shown : nullptr;
}

QImage XImageLabel::GetImage() const
{
    const QPixmap* shown = GetPixmap();
    return shown ? shown->toImage() : QImage();
}

QSize XImageLabel::GetSize() const
{
    const QPixmap* shown = GetPixmap();
    return shown ? shown->size() : QSize();
}

void XImageLabel::SetImage(const QImage& image) { setPixmap(QPixmap::fromImage(image)); }

void XImageLabel::OpenClickDetailedDialog()
{
    if (dialog)
        return;
    dialog = std::make_unique<qav::ui::dialog::XImageDialog>(nullptr, false);
    dialog->setModal(false);
}

void XImageLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (dialog) {
        dialog->SetPixmap(GetPixmap());
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    }
    emit clicked();
}

void XImageLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit SendMouseDoubleClick(event->pos(), mapToGlobal(event->pos()));
}

} // namespace qav::ui::custom
