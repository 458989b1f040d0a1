// Dialog that shows one picture large and saves it at full size.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QPixmap>
#include <memory>

class QHBoxLayout;
class QLabel;

namespace qav::entity::doorwindow {
class XSlabMaterialEntity;
}

namespace qav::ui::custom {
class XOpenglEs20Image;
}

namespace qav::ui::dialog {

// Keeps the picture at full size and shows it scaled to the window; its context menu saves the
// full-size picture. With the renderer switch on it draws a sheet material's outline off screen.
class QAV_CORE_API XImageDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XImageDialog();
    XImageDialog(QWidget* parent, bool isRenderer);
    ~XImageDialog() override;

    void SetPixmap(const QPixmap& pixmap);
    // A null pointer changes nothing.
    void SetPixmap(const QPixmap* pixmap);
    const QPixmap& GetPixmap() const { return pixmap; }
    // The picture as it is shown now.
    QPixmap GetShownPixmap() const;
    // Draws the outline of a sheet material; nothing without the renderer.
    void Update(qav::entity::doorwindow::XSlabMaterialEntity* entity);
    bool GetIsRenderer() const { return isRenderer; }
    // The off-screen renderer; null with the switch off.
    qav::ui::custom::XOpenglEs20Image* GetRenderer() const { return renderer.get(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    void OnDownloadImg();

private:
    void ShowScaled(const QSize& size);

    QHBoxLayout* mainLayout = nullptr;
    QLabel* imageLabel = nullptr;
    QPixmap pixmap;
    bool isRenderer = false;
    std::unique_ptr<qav::ui::custom::XOpenglEs20Image> renderer;
};

} // namespace qav::ui::dialog
