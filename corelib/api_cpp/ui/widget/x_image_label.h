// The clickable picture of the user interface.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <memory>

namespace qav::ui::dialog {
class XImageDialog;
}

namespace qav::ui::custom {

// A label showing a pixmap, optionally at a fixed size with scaled contents; it reports left clicks
// and double-clicks and, once asked to, shows its picture enlarged in an image dialog on each click.
class QAV_CORE_API XImageLabel : public QLabel
{
    Q_OBJECT
public:
    explicit XImageLabel(QWidget* parent = nullptr);
    XImageLabel(const QPixmap& pixmap, QWidget* parent);
    // A width or height >= 0 is fixed and then the contents are scaled; a negative one stays free.
    XImageLabel(const QPixmap& pixmap, int width, int height, QWidget* parent);
    XImageLabel(const QImage& image, int width, int height, QWidget* parent);
    XImageLabel(const QImage& image, QWidget* parent);
    ~XImageLabel() override;

    const QPixmap* GetPixmap() const;
    QImage GetImage() const;
    // The size of the shown pixmap; invalid when there is none.
    QSize GetSize() const;
    void SetImage(const QImage& image);
    // Creates the (non-modal, parentless) detail dialog once; later calls do nothing.
    void OpenClickDetailedDialog();
    qav::ui::dialog::XImageDialog* GetDetailedDialog() const { return dialog.get(); }

signals:
    void clicked();
    void SendMouseDoubleClick(const QPoint& pos, const QPoint& globalPos);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Init(const QPixmap& pixmap, int width, int height);

    std::unique_ptr<qav::ui::dialog::XImageDialog> dialog; // parentless, so owned here
};

} // namespace qav::ui::custom
