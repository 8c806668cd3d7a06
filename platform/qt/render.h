#pragma once
// Painting the drawing surfaces' display lists with QPainter: on paper, in PDF files, in pictures and on
// screen.
#include "platform/draw/document.h"
#include "platform/draw/surface.h"

#include <QImage>
#include <QPageLayout>

#include <string>
#include <vector>

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace platform::qt {

// How a display list lands on a device: device units per twip, and how wide a line of width 1 is in twips
// (15 on the screen, where a width is in screen pixels; on paper one printer dot).
struct PaintScale {
    double units_per_twip = 1.0 / 15;
    double twips_per_line_pixel = 15;
};

// One screen pixel is 15 twips; one dot of the printers the programs were written for is 1/600 inch.
constexpr double kPaperTwipsPerDot = 1440.0 / 600;

// Paints items in order; coordinates are page twips with the origin at the painter's origin.
void paint_items(QPainter& p, const std::vector<const draw::Item*>& items, const PaintScale& scale);
void paint_page(QPainter& p, const draw::Page& page, const PaintScale& scale);

// The page layout of a document: its paper, orientation and no margins (the paper's printable area is the
// device's business).
QPageLayout page_layout(const draw::Document& doc);

// Where a page's origin lands on the paper, in twips from its top-left corner. The programs draw from the
// printable area's corner of the printer, as the old printers did, and place their sheets by it: a print goes
// onto the paper shifted by that corner (the display list keeps the programs' own coordinates).
struct PageOrigin {
    double x = 0, y = 0;
};
// A print into a file has no printer to ask: a common printer's margin, a sixth of an inch a side.
constexpr PageOrigin kFileOrigin{240, 240};

// The printable area's corner of a queue for a document's paper and orientation, as the queue reports it
// (its PPD's imageable area); the file origin when the queue says nothing.
PageOrigin queue_origin(const std::string& queue, const draw::Document& doc);

// Prints every page of a document on an open printer (QPrinter::begin is done here), its origin at
// `origin`. False when the printer could not start.
bool print_document(const draw::Document& doc, QPrinter& printer, PageOrigin origin = kFileOrigin);

// Writes documents, one after the other, into one PDF file, each page with its own paper and its origin at
// `origin`. False (and a reason) when the file cannot be written or there is nothing to write. The document
// is made whole in memory first (pdf_bytes) and then written as the settings are (write_whole): a full disc
// or a kill in the middle leaves the user's earlier file of that name whole.
bool write_pdf(const std::vector<const draw::Document*>& docs, const std::string& path, std::string& error,
               PageOrigin origin = kFileOrigin);
bool pdf_bytes(const std::vector<const draw::Document*>& docs, QByteArray& bytes, std::string& error,
               PageOrigin origin = kFileOrigin);

// Puts bytes made whole in memory into the file at `path` (as the programs write paths) atomically, as every
// file a user owns is written. False, and the file and the system's reason, when it cannot.
bool write_whole(const QByteArray& bytes, const std::string& path, std::string& error);

// The drawing of a screen surface as a picture of width x height twips (one pixel every 15 twips) on the
// surface's back colour.
QImage surface_image(const draw::Surface& s, int width_twips, int height_twips);

// Saves a surface as a BMP or PNG file, atomically; a failure's file and reason are the platform's writer's
// (files::last_failed_write(), files::last_system_error()).
bool save_surface(const draw::Surface& s, int width_twips, int height_twips, const std::string& path,
                  bool png);

} // namespace platform::qt
