// Reads the polylines, lines and arcs of a DXF drawing into closed section outlines.
#pragma once
#include "api_cpp/other/x_info.h"
#include "ui/opengl/x_dxf_segment.h"
#include <QHash>
#include <QList>
#include <QString>
#include <dxflib/dl_creationadapter.h>
#include <initializer_list>
#include <istream>
#include <utility>

namespace qav::entity::material {
class XSectionPolylineEntity;
}

namespace qav::ui::custom {

// The dxflib callbacks of the section editor: file polylines become outlines at once, loose lines
// and arcs are joined into outlines afterwards. Input comes from outside, so reading is bounded
// (file size, entity count, coordinate range) and a bad file ends in an XInfo error, never a crash.
// Arcs sweeping more than half a circle are split at their middle, because a section point keeps
// its bulge within -1..1.
class XDxfSectionReader : public DL_CreationAdapter
{
public:
    static const qint64 MAX_FILE_BYTES = 64 * 1024 * 1024;
    static const int MAX_ENTITIES = 500000;
    // Coordinates beyond this magnitude are not drawings of a profile section.
    static constexpr double MAX_COORDINATE = 1.0e9;
    // Arc angles (degrees) beyond this magnitude are refused as well.
    static constexpr double MAX_ANGLE = 1.0e6;

    XDxfSectionReader();
    ~XDxfSectionReader() override;
    XDxfSectionReader(const XDxfSectionReader&) = delete;
    XDxfSectionReader& operator=(const XDxfSectionReader&) = delete;

    // Owner ids of the outlines that are read.
    void SetDxfOwner(const QString& enterpriseId, const QString& materialTypeId, const QString& materialId);
    // Deletes the outlines not yet placed and forgets the loose segments.
    void ClearDxfImport();
    // Reads the file (opened with QFile, so any path works) and builds the outlines into the import
    // preview list. False with a message, which begins with the file's name, when the file cannot be
    // read, ends before its end (an entity, a section or the final EOF cut off), holds a damaged
    // entity (SanitizeDxf) or nothing importable; nothing of a refused file is kept.
    bool ReadDxfFile(const QString& path, qav::core::XInfo& info);
    bool ReadDxfStream(std::istream& stream, qav::core::XInfo& info);
    // The drawing reduced to what the import reads (lines, arcs, polylines and their vertices),
    // checked pair by pair and entity by entity. False with a message when the text is not a DXF
    // group stream, or with "DXF文件已损坏（第N行：…）" naming the entity when an entity read is
    // damaged: a coordinate, size or angle that is no number, a count or flag that is no whole
    // number, a group it needs that is missing, or a light polyline whose vertex count (group 90)
    // is not the number of its vertices.
    static bool SanitizeDxf(const QByteArray& text, std::string& out, qav::core::XInfo& info);

    // Joins the loose segments into closed outlines (the caller owns them) and empties the list.
    // Two ends are equal when x and y both differ by less than 10^-precision.
    QList<qav::entity::material::XSectionPolylineEntity*> DxfLineAndArcToPolyline(int precision);

    void addLine(const DL_LineData& data) override;
    void addArc(const DL_ArcData& data) override;
    void addPolyline(const DL_PolylineData& data) override;
    void addVertex(const DL_VertexData& data) override;

    QList<qav::entity::material::XSectionPolylineEntity*>& GetDxfPreviewList() { return dxfPreviewList; }
    QList<XDxfSegment>& GetDxfSegmentList() { return dxfSegmentList; }

protected:
    // How many outlines the section already has (outline names count on from it).
    virtual int GetSectionPolylineCount() const { return 0; }

    QList<qav::entity::material::XSectionPolylineEntity*> dxfPreviewList; // owned until placed
    QList<XDxfSegment> dxfSegmentList;

private:
    // ReadDxfFile without the file's name before the refusal.
    bool ReadDxfFileContent(const QString& path, qav::core::XInfo& info);
    // False, with the file's refusal naming the entity and the value, when a value is no finite
    // number or beyond `range`, or when a refusal was made before.
    bool CheckValues(const QString& entity, std::initializer_list<std::pair<const char*, double>> values,
                     double range = MAX_COORDINATE);
    bool TakeEntity();
    qav::entity::material::XSectionPolylineEntity* NewOutline(int number) const;
    void SplitWideArcs(qav::entity::material::XSectionPolylineEntity* outline);

    QString dxfEnterpriseId_;
    QString dxfMaterialTypeId_;
    QString dxfMaterialId_;
    int entityCount_ = 0;
    bool isOverflow_ = false;
    int lines_ = 0;    // lines, arcs and vertices of the current polyline met so far, for the refusal's text
    int arcs_ = 0;
    int vertices_ = 0;
    QString refusal_;       // why the file is refused, naming the entity; empty while it is sound
    // Points of file polylines whose bulge was beyond -1..1, by point id: split after reading.
    QHash<QString, double> wideBulges_;
};

} // namespace qav::ui::custom
