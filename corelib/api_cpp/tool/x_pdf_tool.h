// Repairs of the PDF files the program's printer writes.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QByteArray>
#include <QString>

class QPrinter;

namespace qav::core {

// Makes the text layer of a written PDF hold the characters that were printed. Qt's PDF engine maps
// every glyph back to the lowest code point the font gives it; CJK fonts draw a Kangxi radical or a
// CJK radical-supplement character with the glyph of its ideograph, so "项目" came out as "项⽬" and
// a search for the real text found nothing. The radicals in the ToUnicode maps are put back to
// their ideographs, each in place and of the same length, so no offset of the file moves.
class QAV_CORE_API XPdfTool
{
public:
    // The ideograph a CJK radical stands for in a font's glyphs; any other code point unchanged.
    static uint GetIdeograph(uint codePoint);
    // Rewrites the ToUnicode maps of `pdf` in memory; the number of entries changed.
    static int RestoreIdeographs(QByteArray& pdf);
    // The same on a file, written back only when something changed. False, with `error` set, when
    // the file cannot be read or written; the file is then left as it was.
    static bool RestoreIdeographs(const QString& file, QString* error = nullptr);
    // After a print's painter has ended: the PDF file the printer wrote (not a preview's pages, not
    // a printer's job) gets its characters back; a failure is logged, it only costs the search.
    static void RestoreIdeographs(QPrinter* printer);
};

} // namespace qav::core
