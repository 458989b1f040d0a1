// Outcome and message record passed by reference into almost every operation.
#pragma once
#include "api_cpp/other/x_command_type.h"
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_language.h"
#include <QColor>
#include <QMap>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QVector>

namespace qav::core {

// Message types: 0 information, 1 error, 2 important information, 3 warning.
typedef qint32 XInfoType;

// Carries a success flag, a message built from texts and language ids, named result values and an
// optional image; copied across threads through queued signals.
class QAV_CORE_API XInfo
{
public:
    static const QString LINE_BREAK;

    XInfo();
    explicit XInfo(const QString& text);
    explicit XInfo(XLanguageContentType id);
    XInfo(const QString& text, XInfoType type);
    XInfo(XLanguageContentType id, XInfoType type);
    XInfo(const XInfo& other) = default;
    XInfo& operator=(const XInfo& other) = default;
    virtual ~XInfo();

    int Append(const QString& text);
    int Append(XLanguageContentType id);
    int Append(XInfo& other);
    int Prepend(const QString& text);
    int Prepend(XLanguageContentType id);
    int AppendVar(const QVariant& value);
    int AppendVar(const QVector<QVariant>& values);
    int AppendList(const QList<QVariant>& values);
    void AppendWrap();
    void Insert(int part, int position, const QString& value);
    void Insert(int part, int position, XLanguageContentType value);
    QString GetInfo() const;
    bool GetIsEmpty() const;

    void SetInfo() { type_ = 0; }
    void SetError() { type_ = 1; }
    void SetIInfo() { type_ = 2; }
    void SetWarning() { type_ = 3; }
    void SetType(XInfoType type) { type_ = type; }
    XInfoType GetType() const { return type_; }
    QColor GetColor() const;

    void SetIsFunResult(bool value) { funResult_ = value; }
    bool GetIsFunResult() const { return funResult_; }
    void SetIsSuccessOutInfo(bool value) { successOutInfo_ = value; }
    bool GetIsSuccessOutInfo() const { return successOutInfo_; }
    void SetIsFirstShowImage(bool value) { firstShowImage_ = value; }
    bool GetIsFirstShowImage() const { return firstShowImage_; }
    void SetImagePath(const QString& path) { imagePath_ = path; }
    const QString& GetImagePath() const { return imagePath_; }
    void SetImageSize(const QSize& size) { imageSize_ = size; }
    void SetImageSize(int width, int height) { imageSize_ = QSize(width, height); }
    const QSize& GetImageSize() const { return imageSize_; }
    void SetCommandType(XCommandType type) { commandType_ = type; }
    XCommandType GetCommandType() const { return commandType_; }
    void SetCommandTypeTitle(XLanguageContentType title) { commandTypeTitle_ = title; }
    XLanguageContentType GetCommandTypeTitle() const { return commandTypeTitle_; }

    void AppendParam(const QString& name, const QVariant& value);
    QVariant GetParam(const QString& name);
    bool GetParamByBool(const QString& name);
    XInfo& RemoveParam(const QString& name);
    QMap<QString, QVariant>& GetParamsMap() { return params_; }
    // Marks a refusal because the record the write belongs to no longer exists: a view that shows
    // that record holds nothing it could still store.
    void SetIsRecordGone() { params_.insert(RecordGoneParam(), true); }
    bool GetIsRecordGone() const { return params_.value(RecordGoneParam()).toBool(); }
    // Names the record a refused row links to that no longer exists (the row itself is still
    // there): a view that shows that record holds nothing it could still store; other views keep
    // their edits, so that the row can be corrected or deleted.
    void SetGoneLinkId(const QString& id) { params_.insert(GoneLinkParam(), id); }
    QString GetGoneLinkId() const { return params_.value(GoneLinkParam()).toString(); }

    void ClearInfo();
    void Clear();

private:
    static void RegisterMetaType();
    static QString RecordGoneParam() { return QStringLiteral("recordGone"); }
    static QString GoneLinkParam() { return QStringLiteral("goneLinkId"); }
    int AppendPart(const QVariant& part);
    int PrependPart(const QVariant& part);

    QMap<int, QVariant> parts_;
    QMap<int, QMap<int, QVariant>> insertedValues_;
    XInfoType type_ = 0;
    XLanguageContentType commandTypeTitle_ = 0;
    XCommandType commandType_ = 0;
    QMap<QString, QVariant> params_;
    QString imagePath_;
    bool firstShowImage_ = false;
    QSize imageSize_ = QSize(480, 480);
    bool successOutInfo_ = false;
    bool funResult_ = false;
};

} // namespace qav::core

Q_DECLARE_METATYPE(qav::core::XInfo)
