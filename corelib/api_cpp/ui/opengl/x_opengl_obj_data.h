// A model in the Wavefront OBJ text format, read into tables.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QString>
#include <QVector3D>
#include <QVector4D>
#include <QVector>

namespace qav::ui::custom {

// The vertex, texture-coordinate, normal, object, group and face tables of one OBJ text (the 3-D
// shape of hardware parts). All indices are 0-based; a part a face line leaves out is -1.
class QAV_CORE_API XOpenglObjData
{
public:
    struct XOOD_FV
    {
        int v = -1;
        int vt = -1;
        int vn = -1;
    };
    struct XOOD_F
    {
        QVector<XOOD_FV> corners;
        int smoothing = 0;
        int object = -1;
        int group = -1;
    };

    XOpenglObjData() = default;
    XOpenglObjData(const XOpenglObjData& other) = default;
    XOpenglObjData& operator=(const XOpenglObjData& other) = default;
    virtual ~XOpenglObjData();

    // Replaces the tables with the text's content; info's function result tells whether every line
    // was read. On the first bad line the tables keep the lines before it and info gets the message.
    XOpenglObjData* Load(const QString& text, qav::core::XInfo& info);

    const QVector<QVector4D>& GetVVector() const { return vVector_; }
    const QVector<QVector3D>& GetVtVector() const { return vtVector_; }
    const QVector<QVector3D>& GetVnVector() const { return vnVector_; }
    const QVector<QString>& GetOVector() const { return oVector_; }
    const QVector<QString>& GetGVector() const { return gVector_; }
    const QVector<XOOD_F>& GetFVector() const { return fVector_; }

private:
    bool ReadLine(const QString& line, qav::core::XInfo& info);
    bool ReadFace(const QString& line, const QStringList& tokens, qav::core::XInfo& info);

    QVector<QVector4D> vVector_;
    QVector<QVector3D> vtVector_;
    QVector<QVector3D> vnVector_;
    QVector<QString> oVector_;
    QVector<QString> gVector_;
    QVector<XOOD_F> fVector_;
    int object_ = -1;
    int group_ = -1;
    int smoothing_ = 0;
};

} // namespace qav::ui::custom
