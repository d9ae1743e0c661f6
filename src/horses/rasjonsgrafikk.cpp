#include "horses/rasjonsgrafikk.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "feeds/feedtexts.h"
#include "feeds/unknownvalues.h"
#include "foundation/reportblocks.h"
#include "foundation/textroutines.h"
#include "horses/horsetexts.h"
#include "horses/rationview.h"
#include "platform/safesave.h"

namespace havrion {

int RoundHalfEven(double x)
{
    // nearbyint follows the current rounding mode, which is to-nearest-even by default.
    return int(std::nearbyint(x));
}

int RationPercent(double amount, double reference)
{
    // Clamped as a double: a tiny reference gives a ratio no int holds.
    const double percent = amount * 100.0 / reference;
    if (std::isnan(percent))
        return 0;
    return RoundHalfEven(std::clamp(percent, 0.0, double(kRationPercentCap)));
}

int RationBarEnd(int x0, int barWidth, int percent)
{
    const int p = std::min(percent, kRationPercentCap);
    if (p > 99)
        return x0 + barWidth / 2 + RoundHalfEven(std::log10(p / 100.0) * 0.5 * barWidth);
    return x0 + RoundHalfEven(0.5 * barWidth / 100.0 * p);
}

QColor RationBarColour(RationBarKind kind)
{
    switch (kind) {
    case BarBelow: return QColor(0xFF, 0x00, 0x00);
    case BarAbove: return QColor(0xFF, 0xFF, 0x00);
    case BarUnknown: return QColor(Qt::gray);
    case BarOptimal: break;
    }
    return QColor(0x00, 0x80, 0x00);
}

QString RationGraphicNote(bool restsOnUnknown, double amount)
{
    if (!restsOnUnknown)
        return {};
    if (!(amount > 0.0))
        return feedtexts::Onbekend + QLatin1Char(' ') + UnknownValueMark();
    return UnknownValueMark();
}

std::vector<RationGraphicRow> RationGraphicRows(const RationGraphicValues &v)
{
    std::vector<RationGraphicRow> rows;
    auto mineral = [&rows](const QString &name, double amount, double nrc, double upper, bool unknown) {
        RationGraphicRow row;
        row.name = name;
        row.note = RationGraphicNote(unknown, amount);
        row.percent = nrc != 0.0 ? RationPercent(amount, nrc) : 0;
        if (amount < 0.8 * nrc)
            row.kind = BarBelow;
        else if (amount > upper)
            row.kind = BarAbove;
        else
            row.kind = BarOptimal;
        if (NutrientLineShadeOf(row.kind != BarOptimal, unknown, amount, nrc) == NutrientLineShade::Unknown)
            row.kind = BarUnknown;
        rows.push_back(row);
    };
    for (int i = 0; i < 24; ++i) {
        if (!v.shown[size_t(i)])
            continue;
        const double behov = v.behov[size_t(i)];
        const double resultat = v.resultat[size_t(i)];
        RationGraphicRow row;
        row.name = v.names[size_t(i)];
        row.percent = behov > 0.0 ? RationPercent(resultat, behov) : 0;
        if (v.avvik[size_t(i)])
            row.kind = behov > resultat ? BarBelow : BarAbove;
        // A sum resting on unknown figures is shown as the ration page's nutrient list shows it.
        if (NutrientLineShadeOf(v.avvik[size_t(i)], v.unknown[size_t(i)], resultat, behov) ==
            NutrientLineShade::Unknown)
            row.kind = BarUnknown;
        row.note = RationGraphicNote(v.unknown[size_t(i)], resultat);
        rows.push_back(row);
        if (i == 7) {
            mineral(v.potassiumName, v.amountPotassium, v.nrcPotassium, 100.0 * v.nrcPotassium, v.unknownPotassium);
            mineral(v.chlorName, v.amountChlor, v.nrcChlor, 4.0 * v.nrcChlor, v.unknownChlor);
        }
    }
    return rows;
}

RationGraphicGeometry RationGraphicLayout(int textHeight, int nameWidth, int rowCount)
{
    RationGraphicGeometry g;
    const int h = textHeight;
    g.textHeight = h;
    g.nameWidth = nameWidth;
    g.x0 = 2 + nameWidth + 5;
    g.right = RoundHalfEven(kRationGraphicWidth * 0.96);
    g.barWidth = g.right - g.x0 + 1;
    g.rowHeight = RoundHalfEven(1.2 * h);
    g.firstRowY = 3 * h + 16;
    g.axisY = 4 * h + 18;
    g.bottomY = RoundHalfEven(4.0 * h + 3) + rowCount * g.rowHeight;
    return g;
}

namespace {

QFont graphicFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    return font;
}

// A filled rectangle covering x1..x2-1, y1..y2-1 with a one-pixel outline in the pen colour.
void outlinedRect(QPainter &p, int x1, int y1, int x2, int y2, const QColor &fill)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), fill);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

}  // namespace

std::array<int, 3> RationLegendX(int x0, int barWidth, const std::array<int, 3> &textWidths)
{
    constexpr int kGap = 8;
    const int box = barWidth / 10;
    std::array<int, 3> x{x0, x0 + barWidth / 3, x0 + RoundHalfEven(0.67 * barWidth)};
    for (size_t k = 1; k < x.size(); ++k)
        x[k] = std::max(x[k], x[k - 1] + std::max(textWidths[k - 1], box) + kGap);
    return x;
}

RationGraphicGeometry DrawRationGraphic(QImage &image, const std::vector<RationGraphicRow> &rows)
{
    if (image.size() != QSize(kRationGraphicWidth, kRationGraphicHeight) || image.format() != QImage::Format_RGB32)
        image = QImage(kRationGraphicWidth, kRationGraphicHeight, QImage::Format_RGB32);
    image.fill(Qt::white);

    QPainter p(&image);
    const QFont font = graphicFont();
    p.setFont(font);
    const QFontMetrics fm(font);
    const QPen black(Qt::black, 1);
    p.setPen(black);

    int nameWidth = 0;
    for (const RationGraphicRow &row : rows)
        nameWidth = std::max(nameWidth, fm.horizontalAdvance(row.name));
    const RationGraphicGeometry g = RationGraphicLayout(fm.height(), nameWidth, int(rows.size()));
    const int h = g.textHeight;
    const int w = g.barWidth;
    auto textAt = [&p, &fm](int x, int top, const QString &text) { p.drawText(x, top + fm.ascent(), text); };

    // Legend.
    const QString legendText[3] = {horsetexts::BelowRequirement, horsetexts::Optimal, horsetexts::AboveOptimal};
    const std::array<int, 3> legendX =
        RationLegendX(g.x0, w,
                      {fm.horizontalAdvance(legendText[0]), fm.horizontalAdvance(legendText[1]),
                       fm.horizontalAdvance(legendText[2])});
    const RationBarKind legendKind[3] = {BarBelow, BarOptimal, BarAbove};
    for (int k = 0; k < 3; ++k) {
        textAt(legendX[k], 3, legendText[k]);
        outlinedRect(p, legendX[k], 18, legendX[k] + w / 10, 18 + RoundHalfEven(0.7 * h),
                     RationBarColour(legendKind[k]));
    }

    // Bars.
    int y = g.firstRowY;
    for (const RationGraphicRow &row : rows) {
        p.setPen(black);
        p.drawText(QRect(0, y, 2 + g.nameWidth, h), Qt::AlignRight | Qt::AlignTop, row.name);
        const int end = RationBarEnd(g.x0, w, row.percent);
        outlinedRect(p, g.x0, y, end, y + h, RationBarColour(row.kind));
        if (end < g.right - 1)
            p.fillRect(QRect(end, y, g.right - 1 - end, h), Qt::white);
        if (!row.note.isEmpty()) {
            // After the bar; inside its end where the bar reaches the right end.
            const int noteWidth = fm.horizontalAdvance(row.note);
            const int x = std::min(std::max(end, g.x0) + 3, g.right - 3 - noteWidth);
            p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
            p.drawText(QRect(x, y, noteWidth + 2, h), Qt::AlignLeft | Qt::AlignVCenter, row.note);
        }
        y += g.rowHeight;
    }

    // Axis.
    p.setPen(QPen(QColor(0x00, 0x00, 0xFF), 1));
    const int half = RoundHalfEven(0.5 * w);
    const int labelX[3] = {g.x0, g.x0 + RoundHalfEven(0.25 * w), g.x0 + half};
    const char *labelText[3] = {"0%", "50%", "100%"};
    for (int k = 0; k < 3; ++k) {
        const QString text = QString::fromLatin1(labelText[k]);
        textAt(labelX[k] - fm.horizontalAdvance(text) / 2, g.axisY - 40, text);
        p.drawLine(labelX[k], g.axisY - 25, labelX[k], g.axisY - 20);
    }
    p.drawLine(g.x0, g.axisY - 20, g.right, g.axisY - 20);
    p.drawLine(g.x0, g.bottomY, g.right, g.bottomY);
    for (int k = 2; k <= 10; ++k) {
        const int x = g.x0 + half + RoundHalfEven(std::log10(double(k)) * half);
        p.drawLine(x, g.axisY - 25, x, g.axisY - 20);
        if (k == 2 || k == 5 || k == 10) {
            const QString text = QString::number(k * 100) + QLatin1Char('%');
            textAt(x - fm.horizontalAdvance(text) / 2, g.axisY - 40, text);
            p.setPen(QPen(QColor(0x00, 0x00, 0xFF), 1, Qt::DotLine));
            p.drawLine(x, g.axisY - 20, x, g.bottomY);
            p.setPen(QPen(QColor(0x00, 0x00, 0xFF), 1));
        }
    }
    p.drawLine(g.x0, g.axisY - 25, g.x0, g.bottomY);
    p.setPen(QPen(QColor(0xFF, 0x00, 0x00), 1));
    p.drawLine(g.x0 + half, g.axisY - 20, g.x0 + half, g.bottomY);
    p.setBrush(Qt::white);
    p.end();
    return g;
}

namespace {

// libjpeg's default error exit ends the process; this one jumps back to the encoder,
// which gives up and reports failure.
struct JpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf back;
};

[[noreturn]] void jpegErrorExit(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<JpegErrorManager *>(cinfo->err)->back, 1);
}

void jpegNoOutput(j_common_ptr) {}

// The state that must survive a jump back into encodeRgb.
struct JpegEncoder {
    jpeg_compress_struct cinfo{};
    JpegErrorManager err{};
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
};

// Only objects without destructors live between setjmp and the libjpeg calls.
bool encodeRgb(JpegEncoder &e, const QImage &image, J_COLOR_SPACE space, int components, int quality)
{
    e.cinfo.err = jpeg_std_error(&e.err.pub);
    e.err.pub.error_exit = jpegErrorExit;
    e.err.pub.output_message = jpegNoOutput;
    if (setjmp(e.err.back)) {
        jpeg_destroy_compress(&e.cinfo);
        return false;
    }
    jpeg_create_compress(&e.cinfo);
    jpeg_mem_dest(&e.cinfo, &e.buffer, &e.size);
    e.cinfo.image_width = JDIMENSION(image.width());
    e.cinfo.image_height = JDIMENSION(image.height());
    e.cinfo.input_components = components;
    e.cinfo.in_color_space = space;
    jpeg_set_defaults(&e.cinfo);
    jpeg_set_quality(&e.cinfo, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&e.cinfo, TRUE);
    while (e.cinfo.next_scanline < e.cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(int(e.cinfo.next_scanline)));
        jpeg_write_scanlines(&e.cinfo, &row, 1);
    }
    jpeg_finish_compress(&e.cinfo);
    jpeg_destroy_compress(&e.cinfo);
    return true;
}

}  // namespace

QByteArray EncodeJpeg(const QImage &source, int quality)
{
    if (source.isNull())
        return {};
    JpegEncoder encoder;
    bool ok = false;
    if (source.format() == QImage::Format_RGB32) {
        // The pixels as they stand (each 32 bits, 0xffRRGGBB): no converted copy of the
        // picture is made (Qt converts large pictures on its thread pool and waits for it).
        const J_COLOR_SPACE space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
        ok = encodeRgb(encoder, source, space, 4, quality);
    } else {
        const QImage image = source.convertToFormat(QImage::Format_RGB888);
        ok = encodeRgb(encoder, image, JCS_RGB, 3, quality);
    }
    QByteArray bytes;
    if (ok && encoder.buffer)
        bytes = QByteArray(reinterpret_cast<const char *>(encoder.buffer), qsizetype(encoder.size));
    std::free(encoder.buffer);
    return bytes;
}

Outcome SaveImageAsJpeg(const QImage &image, const QString &fileName)
{
    const QByteArray bytes = EncodeJpeg(image);
    if (bytes.isEmpty())
        return Fail(horsetexts::AfbeeldingNietGecodeerd.arg(fileName));
    // A picture of a report page, drawn again whenever the page is.
    const Outcome saved = SaveFileBytes(fileName, bytes, SaveKind::Regenerated);
    if (!saved)
        return Fail(horsetexts::AfbeeldingNietGeschreven.arg(fileName, saved.error()));
    return {};
}

QString RationGraphicPageHtml(const QString &horseName, const QString &dateTimeText, const QString &allocationTable,
                              const QString &imagePath, const QString &headerBlock)
{
    QString page;
    AddHtmlLine(page, HtmlHeadWithStyle());
    AddHtmlLine(page, HtmlTitleBarWithRule(horsetexts::PageTitle + QLatin1Char(' ') + dateTimeText, horseName));
    AddHtmlLine(page, QStringLiteral("<br>"));
    AddHtmlLine(page, allocationTable);
    AddHtmlLine(page, QStringLiteral("<br>"));
    if (!imagePath.isEmpty())
        AddHtmlLine(page, QStringLiteral("<img src=\"") + XmlEscape(imagePath) + QStringLiteral("\">"));
    AddHtmlLine(page, headerBlock);
    AddHtmlLine(page, QStringLiteral("</body></html>"));
    return page;
}

}  // namespace havrion
