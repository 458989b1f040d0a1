// A stored picture of a door/window instance: its camera settings, its place in a tab and its size.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_opengl_entity_show_type.h"
#include <QImage>
#include <QPixmap>
#include <QVector>

namespace qav::ui::custom {
class XImageLabel;
class XOpenglParam;
class XOpenglTexturesItem;
} // namespace qav::ui::custom

namespace qav::core {
// The side of a symmetric window type that a picture shows: both, the left or the right one.
enum XOIW_SymmetricType { XOIW_ST_SYMMETRIC = 0, XOIW_ST_LEFT = 1, XOIW_ST_RIGHT = 2 };
} // namespace qav::core

namespace qav::entity::doorwindow {

// One picture of a door/window instance. group_index is the tab the picture is in, group_sort its
// place in the tab, width_scale / height_scale its share of the tab's area, img_x / img_y its pan in
// picture pixels and symmetric_type whether the window type is drawn as is (0), mirrored (1) or as
// both halves side by side (2). Besides the columns it keeps the last rendered picture, the label
// that shows it (not owned) and the textures items of its typed-input texts (owned).
class QAV_CORE_API XDoorWindowImgEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime")
    Q_CLASSINFO("OwnerProperties", "door_window_id:XDoorWindowEntity")
    Q_PROPERTY(QString door_window_id READ GetDoorWindowId WRITE SetDoorWindowId)
    Q_PROPERTY(int sort READ GetSort WRITE SetSort)
    Q_PROPERTY(int show_type READ GetShowType WRITE SetShowType)
    Q_PROPERTY(double x_angle READ GetXAngle WRITE SetXAngle)
    Q_PROPERTY(double y_angle READ GetYAngle WRITE SetYAngle)
    Q_PROPERTY(bool is_ortho READ GetIsOrtho WRITE SetIsOrtho)
    Q_PROPERTY(double scale READ GetScale WRITE SetScale)
    Q_PROPERTY(double x_translation READ GetXTranslation WRITE SetXTranslation)
    Q_PROPERTY(double y_translation READ GetYTranslation WRITE SetYTranslation)
    Q_PROPERTY(double luminance READ GetLuminance WRITE SetLuminance)
    Q_PROPERTY(double contrast READ GetContrast WRITE SetContrast)
    Q_PROPERTY(int group_index READ GetGroupIndex WRITE SetGroupIndex)
    Q_PROPERTY(int group_sort READ GetGroupSort WRITE SetGroupSort)
    Q_PROPERTY(double width_scale READ GetWidthScale WRITE SetWidthScale)
    Q_PROPERTY(double height_scale READ GetHeightScale WRITE SetHeightScale)
    Q_PROPERTY(int symmetric_type READ GetSymmetricType WRITE SetSymmetricType)
    Q_PROPERTY(double img_x READ GetImgX WRITE SetImgX)
    Q_PROPERTY(double img_y READ GetImgY WRITE SetImgY)

public:
    XDoorWindowImgEntity();
    // A new picture of the instance: group index -1, orthographic, scale 1, luminance and contrast
    // 0.5, width and height scale 1.
    XDoorWindowImgEntity(const QString& doorWindowId, const QString& name);
    XDoorWindowImgEntity(const QString& doorWindowId, const QString& name, int groupIndex, int sort, int groupSort);
    // The copy has the columns and the cached picture, but neither the label nor the textures items.
    XDoorWindowImgEntity(const XDoorWindowImgEntity& other);
    XDoorWindowImgEntity& operator=(const XDoorWindowImgEntity&) = delete;
    ~XDoorWindowImgEntity() override;
    XDoorWindowImgEntity* Clone() override { return new XDoorWindowImgEntity(*this); }
    // The row and the PNG file together: a record to delete loses its row and its file (the file
    // once no transaction is open any more); any other is stored and its cached picture written
    // with QSaveFile. When the file cannot be written the row is not kept (message 10158).
    bool Save(qav::core::XInfo& info) override;

    // The folder of the picture files under the data root, the file of this picture (empty for an
    // id that is not in UUID form) and whether it exists.
    static QString GetDir();
    QString GetPath() const;
    bool GetExists() const;
    // The built-in placeholder picture.
    static QImage GetDefImage();
    static QPixmap GetDefPixmap();
    qav::core::XOpenglEntityShowType GetShowTypeToEnum() const { return qav::core::XOpenglEntityShowType(showType_); }
    // Stores the drawing style without a change record.
    void SetShowTypeToEnum(qav::core::XOpenglEntityShowType type) { showType_ = int(type); }
    qav::core::XOIW_SymmetricType GetSymmetricTypeToEnum() const { return qav::core::XOIW_SymmetricType(symmetricType_); }
    XDoorWindowImgEntity& SetSymmetricTypeToEnum(qav::core::XOIW_SymmetricType type) { return SetSymmetricType(int(type)); }

    Q_INVOKABLE const QString& GetDoorWindowId() const { return doorWindowId_; }
    Q_INVOKABLE XDoorWindowImgEntity& SetDoorWindowId(const QString& value);
    Q_INVOKABLE int GetSort() const { return sort_; }
    Q_INVOKABLE XDoorWindowImgEntity& SetSort(int value);
    Q_INVOKABLE int GetShowType() const { return showType_; }
    Q_INVOKABLE XDoorWindowImgEntity& SetShowType(int value);
    Q_INVOKABLE double GetXAngle() const { return xAngle_; }
    Q_INVOKABLE XDoorWindowImgEntity& SetXAngle(double value);
    Q_INVOKABLE double GetYAngle() const { return yAngle_; }
    Q_INVOKABLE XDoorWindowImgEntity& SetYAngle(double value);
    Q_INVOKABLE bool GetIsOrtho() const { return isOrtho_; }
    Q_INVOKABLE XDoorWindowImgEntity& SetIsOrtho(bool value);
    Q_INVOKABLE double GetScale() const { return scale_; }
    Q_INVOKABLE XDoorWindowImgEntity& SetScale(double value);
    Q_INVOKABLE double GetXTranslation() const { return xTranslation_; }
    Q_INVOKABLE XDoorWindowImgEntity& SetXTranslation(double value);
    Q_INVOKABLE double GetYTranslation() const { return yTranslation_; }
    Q_INVOKABLE XDoorWindowImgEntity& SetYTranslation(double value);
    Q_INVOKABLE double GetLuminance() const { return luminance_; }
    Q_INVOKABLE XDoorWindowImgEntity& SetLuminance(double value);
    Q_INVOKABLE double GetContrast() const { return contrast_; }
    Q_INVOKABLE XDoorWindowImgEntity& SetContrast(double value);
    Q_INVOKABLE int GetGroupIndex() const { return groupIndex_; }
    Q_INVOKABLE XDoorWindowImgEntity& SetGroupIndex(int value);
    Q_INVOKABLE int GetGroupSort() const { return groupSort_; }
    Q_INVOKABLE XDoorWindowImgEntity& SetGroupSort(int value);
    Q_INVOKABLE double GetWidthScale() const { return widthScale_; }
    Q_INVOKABLE XDoorWindowImgEntity& SetWidthScale(double value);
    Q_INVOKABLE double GetHeightScale() const { return heightScale_; }
    Q_INVOKABLE XDoorWindowImgEntity& SetHeightScale(double value);
    Q_INVOKABLE int GetSymmetricType() const { return symmetricType_; }
    Q_INVOKABLE XDoorWindowImgEntity& SetSymmetricType(int value);
    Q_INVOKABLE double GetImgX() const { return imgX_; }
    Q_INVOKABLE XDoorWindowImgEntity& SetImgX(double value);
    Q_INVOKABLE double GetImgY() const { return imgY_; }
    Q_INVOKABLE XDoorWindowImgEntity& SetImgY(double value);

    QImage& GetImage() { return image_; }
    const QImage& GetImage() const { return image_; }
    void SetImage(const QImage& image) { image_ = image; }
    qav::ui::custom::XImageLabel* GetImageLabel() const { return imageLabel_; }
    void SetImageLabel(qav::ui::custom::XImageLabel* label) { imageLabel_ = label; }
    const QVector<qav::ui::custom::XOpenglTexturesItem*>& GetOpenglTexturesItemVector() const { return textures_; }
    QVector<qav::ui::custom::XOpenglTexturesItem*>& GetOpenglTexturesItemVector() { return textures_; }
    // Deletes the items held so far, then takes the new ones; the held vector itself changes nothing.
    void SetOpenglTexturesItemVector(const QVector<qav::ui::custom::XOpenglTexturesItem*>& items);

    // The picture settings into the view parameters and back; nothing for a null pointer.
    void GetOpenglParam(qav::ui::custom::XOpenglParam* param) const;
    void SetOpenglParam(const qav::ui::custom::XOpenglParam* param);

private:
    QString doorWindowId_ = qav::core::NULL_STRING;
    int sort_ = 0;
    int showType_ = 0;
    double xAngle_ = 0.0;
    double yAngle_ = 0.0;
    bool isOrtho_ = true;
    double scale_ = 1.0;
    double xTranslation_ = 0.0;
    double yTranslation_ = 0.0;
    double luminance_ = 0.5;
    double contrast_ = 0.5;
    int groupIndex_ = -1;
    int groupSort_ = 0;
    double widthScale_ = 1.0;
    double heightScale_ = 1.0;
    int symmetricType_ = 0;
    double imgX_ = 0.0;
    double imgY_ = 0.0;
    QImage image_;
    qav::ui::custom::XImageLabel* imageLabel_ = nullptr;             // not owned
    QVector<qav::ui::custom::XOpenglTexturesItem*> textures_; // owned
};

} // namespace qav::entity::doorwindow
