// A picture attached to a process drawing.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QImage>
#include <QPointer>

namespace qav::ui::custom {
class XImageLabel;
} // namespace qav::ui::custom

namespace qav::entity::produce {

// A thumbnail of a process drawing: a row plus a PNG file named by its id under the data root;
// open pictures are the ones printed.
class QAV_CORE_API XProcessDrawImgEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime,name,image")
    Q_CLASSINFO("OwnerProperties", "process_draw_id:XProcessDrawEntity")
    Q_PROPERTY(QString process_draw_id READ GetProcessDrawId WRITE SetProcessDrawId)
    Q_PROPERTY(int sort READ GetSort WRITE SetSort)
    Q_PROPERTY(bool is_open READ GetIsOpen WRITE SetIsOpen)
    Q_PROPERTY(int group_index READ GetGroupIndex WRITE SetGroupIndex)
    // The rendered picture: the image widget hands its composite over through this property, and
    // SaveImg writes it. Not a column.
    Q_PROPERTY(QImage image READ GetImage WRITE SetImage)

public:
    XProcessDrawImgEntity();
    XProcessDrawImgEntity(const QString& processDrawId, int groupIndex, int sort, bool isOpen);
    // Copies the row and the image; the label is not copied.
    XProcessDrawImgEntity(const XProcessDrawImgEntity& other);
    XProcessDrawImgEntity& operator=(const XProcessDrawImgEntity&) = delete;
    XProcessDrawImgEntity* Clone() override { return new XProcessDrawImgEntity(*this); }

    Q_INVOKABLE const QString& GetProcessDrawId() const { return processDrawId_; }
    Q_INVOKABLE XProcessDrawImgEntity& SetProcessDrawId(const QString& value);
    Q_INVOKABLE int GetSort() const { return sort_; }
    Q_INVOKABLE XProcessDrawImgEntity& SetSort(int value);
    Q_INVOKABLE bool GetIsOpen() const { return isOpen_; }
    Q_INVOKABLE XProcessDrawImgEntity& SetIsOpen(bool value);
    Q_INVOKABLE int GetGroupIndex() const { return groupIndex_; }
    Q_INVOKABLE XProcessDrawImgEntity& SetGroupIndex(int value);

    // The picture in memory; starts as the placeholder. Stored without a change record.
    const QImage& GetImage() const { return image_; }
    void SetImage(const QImage& image) { image_ = image; }
    // The label that shows the picture in the view (not owned; forgotten when it is destroyed).
    qav::ui::custom::XImageLabel* GetImageLabel() const;
    void SetImageLabel(qav::ui::custom::XImageLabel* label);

    // The folder of the picture files under the data root.
    static QString GetDir();
    // The picture's file; empty when the id is not in UUID form.
    QString GetPath() const;
    bool GetExists() const;
    static QImage GetDefImage();

    // Writes the file (QSaveFile) or, for a picture marked to delete or deleted, removes it; a
    // file already missing counts as removed. The outcome is the function result of `info`.
    XProcessDrawImgEntity& SaveImg(qav::core::XInfo& info);
    // Row and file; a deletion removes the file only once the row's removal is committed.
    bool Save(qav::core::XInfo& info) override;
    // "img": the image as a QPixmap.
    void GetProperty(const QString& name, qav::core::XInfo& info) override;
    // Template type 7: the single field "img".
    void GetPrintPropertyList(qav::core::XPrintTemplateType type,
                              QList<qav::entity::print::XPrintWidgetEntity*>& list) override;

private:
    QString processDrawId_ = qav::core::NULL_STRING;
    int sort_ = 0;
    bool isOpen_ = false;
    int groupIndex_ = 0;
    QImage image_;
    QPointer<QObject> label_; // not owned
};

} // namespace qav::entity::produce
