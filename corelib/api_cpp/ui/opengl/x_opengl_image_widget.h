// The picture editor of a door/window instance: tabs of pictures rendered from its window type.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include <QImage>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QSize>
#include <QVariant>
#include <QWidget>

class QAction;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;

namespace qav::core {
class XInfo;
}
namespace qav::entity::doorwindow {
class XWindowTypeEntity;
}
namespace qav::entity::produce {
class XProcessDrawImgEntity;
}
namespace qav::service::doorwindow {
class XDoorWindowImgService;
}

namespace qav::ui::custom {

class XBoolEditWidget;
class XComboBox;
class XDividingLine;
class XImageLabel;
class XLineEdit;
class XNumberEditWidget;
class XOpenglEs20Image;
class XOpenglParam;
class XOpenglUserInputWidget;
class XTabWidget;

// Every tab holds one group of pictures (one group_index) of the instance's window type; each
// picture is rendered off-screen with its own view settings and placed at its own position and
// relative size in the tab's picture area. A tool column offers view presets, drag operations,
// refresh, picture layouts and adding or deleting pictures. The picture records belong to the
// caller: the widget edits them in memory, appends new ones to the caller's list, marks removed
// ones deleted (they stay in the list so that the caller's save deletes them) and tells its owner
// through signals. In process-drawing mode every tab shows the composite of one group for one
// process drawing picture.
class QAV_CORE_API XOpenglImageWidget : public QWidget
{
    Q_OBJECT
public:
    enum XOIW_OpenglState : int { None = 0, Rotate = 1, Translate = 2, Zoom = 3, Luminance = 4 };

    struct TAB_DATA
    {
        int groupIndex = -1;
        QWidget* pageWidget = nullptr;
        QVBoxLayout* pageLayout = nullptr;
        QWidget* imageArea = nullptr;
        QList<XImageLabel*> imageLabelList;
        QList<qav::entity::doorwindow::XDoorWindowImgEntity*> imageList; // not owned
        qav::entity::produce::XProcessDrawImgEntity* processDrawImg = nullptr;
        QHBoxLayout* controlLayout = nullptr;
        XComboBox* imageCombo = nullptr;
        XComboBox* symmetricCombo = nullptr;
        QLabel* positionLabel = nullptr;
        XNumberEditWidget* imgXEdit = nullptr;
        XNumberEditWidget* imgYEdit = nullptr;
        QLabel* scaleLabel = nullptr;
        XNumberEditWidget* widthScaleEdit = nullptr;
        XNumberEditWidget* heightScaleEdit = nullptr;
        QLabel* showTypeLabel = nullptr;
        XComboBox* showTypeCombo = nullptr;
        QHBoxLayout* processControlLayout = nullptr;
        QLabel* sortLabel = nullptr;
        XLineEdit* sortEdit = nullptr;
        XBoolEditWidget* isOpenEdit = nullptr;
    };

    // Door/window mode.
    XOpenglImageWidget(QList<qav::entity::doorwindow::XDoorWindowImgEntity*>& doorWindowImgList,
                       qav::entity::doorwindow::XWindowTypeEntity* windowTypeEntity, const QSize& imageSize,
                       QWidget* parent);
    // Process-drawing mode: one tab per process drawing picture with a matching group.
    XOpenglImageWidget(QList<qav::entity::doorwindow::XDoorWindowImgEntity*>& doorWindowImgList,
                       QList<qav::entity::produce::XProcessDrawImgEntity*>& processDrawImgList,
                       qav::entity::doorwindow::XWindowTypeEntity* windowTypeEntity, const QSize& imageSize,
                       QWidget* parent);
    ~XOpenglImageWidget() override;

    virtual void InitUi();

    // Renders and places every picture of the tab; any invalid index means every tab.
    void Update(int tabIndex);
    const QImage& GetImage() const { return image; }
    // The first tab's picture area, or an invalid size when there is no tab.
    QSize GetImgClientSize();
    // Gives every tab's picture area this fixed size.
    void SetImageRegionSize(const QSize& size);
    const QSize& GetImageRegionSize() const { return imageRegionSize; }
    XOpenglEs20Image* GetOpenglEs20Image() { return openglEs20Image; }
    XOpenglParam* GetOpenglParam();
    void SetDrawProcessDrawMaterialPelSort(bool on);
    void SetSymmetricType(qav::core::XOIW_SymmetricType type) { symmetricType = int(type); }
    qav::core::XOIW_SymmetricType GetSymmetricType() const { return qav::core::XOIW_SymmetricType(symmetricType); }
    // The pieces of each hand (the mirrored left and the plain right version) the pictures stand
    // for; negative when not known. A picture of both hands side by side shows the one hand alone
    // when the other has no piece, so that two copies are never read as one window, and captions
    // each hand with its title and amount. True when that changes what a side-by-side picture
    // shows (the pictures are then to be drawn again).
    bool SetHandAmounts(int left, int right);
    // The caption of a hand in a side-by-side picture: the window type's title of that hand
    // ("左开" / "右开" when it has none) followed by its amount when known ("左开1"), as the
    // prints and the lists write a hand and its count.
    QString HandCaption(bool left) const;
    // The variant a picture stored with `stored` shows under the hand amounts.
    qav::core::XOIW_SymmetricType ShownSymmetricType(int stored) const;
    XOIW_OpenglState GetOpenglState() const { return openglState; }
    // Only the widget's pointer; the renderer keeps the window type it was built with.
    void SetWindowTypeEntity(qav::entity::doorwindow::XWindowTypeEntity* entity) { windowTypeEntity = entity; }

    // Read access for the owner and for tests.
    XTabWidget* GetTabWidget() const { return tabWidget; }
    const QList<TAB_DATA>& GetTabDataList() const { return tabDataList; }
    XImageLabel* GetCurImageLabel() const { return curImageLabel; }
    XImageLabel* GetHoverImageLabel() const { return hoverImageLabel; }
    XOpenglUserInputWidget* GetInputWidget() const { return inputWidget; }
    QLineEdit* GetTabNameEdit() const { return tabNameEdit; }
    const QMap<QString, QVariant>& GetTexturesParamMap() const { return texturesParamMap; }
    int GetWidgetType() const { return widgetType; }
    // The tool buttons top to bottom (door/window mode; empty before InitUi).
    QList<QToolButton*> GetToolButtons() const;
    QLayout* GetToolLayout() const;

signals:
    void SendPropertyChanged();
    void SendCommandMsg(qav::core::XInfo& info);
    void SendWtParamChanged(qav::core::XInfo& info);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    QWidget* CreateTabWidget(const QList<qav::entity::doorwindow::XDoorWindowImgEntity*>& imgList,
                             qav::entity::produce::XProcessDrawImgEntity* processDrawImg);
    // Renders (unless only repositioning) and places the picture of one label.
    void Update(XImageLabel* label, bool repositionOnly);
    // Renders the window type into `image` at `imageSize` by `symmetricType`.
    void UpdateImage();

    TAB_DATA* GetTabDataByLabel(XImageLabel* label);
    qav::entity::doorwindow::XDoorWindowImgEntity* GetDoorWindowImgEntityByLabel(XImageLabel* label);
    TAB_DATA* GetTabData(int tabIndex);
    TAB_DATA* GetTabDataByPage(QWidget* page);

public slots:
    void ParallelFrontViewClicked(bool checked = false);
    void PerspectiveViewClicked(bool checked = false);
    void TopLeftViewClicked(bool checked = false);
    void TopRightViewClicked(bool checked = false);
    void VerticalViewClicked(bool checked = false);
    void SideViewClicked(bool checked = false);
    void OperationClicked(bool checked = false);
    void RefreshClicked(bool checked = false);
    void OnImageLabelMouseDoubleClick(const QPoint& localPos, const QPoint& globalPos);
    void OnWtParamInputCancel();
    void OnWtParamInput(const QList<QVariant>& values);
    void animationFrameRefresh();
    void TabbarDoubleClicked(int index);
    void ImgNameChanged();
    void CurrentChanged(int index);
    void TrigerMenu(QAction* action);
    void AddTabBtnClicked(bool checked = false);
    void SeparateBtnClicked(bool checked = false);
    void OnAddImgBtnClicked(bool checked = false);
    void OnDelImgBtnClicked(bool checked = false);
    void NumberEditChanged();
    void TabCurImgLabelChanged(int index);
    void SymmetricTypeChanged(int index);
    void ShowTypeChanged(int index);
    void SortChanged(const QVariant& value);
    void IsOpenChanged();

private:
    void Construct(qav::entity::doorwindow::XWindowTypeEntity* entity);
    // Copies a picture's settings into the view parameters, takes its symmetric type and shrinks
    // `imageSize` to its share of the full picture.
    void PrepareRender(qav::entity::doorwindow::XDoorWindowImgEntity* picture);
    // Renders once at `size` into `out`; a failure is forwarded to the owner.
    bool Render(QImage& out, const QSize& size);
    // Shows the picture's settings in its tab's controls without user-change signals.
    void ShowPictureSettings(TAB_DATA* tab, qav::entity::doorwindow::XDoorWindowImgEntity* picture);
    // Selects the label: the old selection loses its frame, the new one gets the box frame.
    void SelectLabel(XImageLabel* label);
    // Sets the view preset on the selected picture and re-renders it.
    void ApplyViewPreset(double xAngle, double yAngle, int ortho);
    XImageLabel* CreateImageLabel(TAB_DATA& tab);
    // A new picture of the instance in `tab`, appended to the caller's list, the tab and its chooser.
    qav::entity::doorwindow::XDoorWindowImgEntity* AppendPicture(TAB_DATA& tab, int groupSort);
    void RemoveLastPicture(TAB_DATA& tab);
    void HideInputWidget();
    void SendMessage(const QString& text, int type);

    QGridLayout* gridLayout = nullptr;
    XTabWidget* tabWidget = nullptr;
    // QList keeps records this large on the heap: each stays at its address while tabs come and go.
    QList<TAB_DATA> tabDataList;
    QVBoxLayout* toolLayout = nullptr;
    QToolButton* addTabButton = nullptr;
    QToolButton* parallelFrontViewButton = nullptr;
    QToolButton* perspectiveViewButton = nullptr;
    QToolButton* topLeftViewButton = nullptr;
    QToolButton* topRightViewButton = nullptr;
    QToolButton* verticalViewButton = nullptr;
    QToolButton* sideViewButton = nullptr;
    QToolButton* rotateButton = nullptr;
    QToolButton* translateButton = nullptr;
    QToolButton* zoomButton = nullptr;
    QToolButton* luminanceButton = nullptr;
    QToolButton* refreshButton = nullptr;
    QToolButton* threeViewButton = nullptr;
    QToolButton* twoViewButton = nullptr;
    QToolButton* addImageButton = nullptr;
    QToolButton* deleteImageButton = nullptr;
    QList<XDividingLine*> dividingLines;
    QSpacerItem* toolSpacer = nullptr;
    XOpenglUserInputWidget* inputWidget = nullptr;
    QLineEdit* tabNameEdit = nullptr;
    qav::entity::doorwindow::XWindowTypeEntity* windowTypeEntity = nullptr; // not owned
    QList<qav::entity::doorwindow::XDoorWindowImgEntity*>* doorWindowImgList = nullptr;
    QList<qav::entity::produce::XProcessDrawImgEntity*> processDrawImgList;
    XOpenglEs20Image* openglEs20Image = nullptr; // owned
    QSize imageSize;
    QSize imageRegionSize;
    QImage image;
    // Kept as the stored int: a picture may hold a value outside the enumeration, which renders
    // nothing new rather than being loaded as an invalid enumerator.
    int symmetricType = qav::core::XOIW_ST_SYMMETRIC;
    int leftAmount = -1;
    int rightAmount = -1;
    XOIW_OpenglState openglState = None;
    QPoint pressPos;
    double pressValueX = 0.0;
    double pressValueY = 0.0;
    bool isPressed = false;
    int widgetType = 0;
    XImageLabel* curImageLabel = nullptr;
    XImageLabel* hoverImageLabel = nullptr;
    QMap<QString, QVariant> texturesParamMap;
    qav::service::doorwindow::XDoorWindowImgService& doorWindowImgService;
};

} // namespace qav::ui::custom
