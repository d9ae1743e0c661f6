// Fuzz target for the rich-text reader and writer: any bytes must read without a
// crash; what was read must be written as 7-bit RTF that reads back to the same text.

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>

#include "platform/rtf.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument document;
    const havrion::Outcome result = havrion::readRtf(bytes, document);
    if (!result) {
        if (result.error().isEmpty() || !document.isEmpty()) {
            std::fprintf(stderr, "a refused document must say why and stay empty\n");
            std::abort();
        }
        return 0;
    }
    const QByteArray rtf = havrion::writeRtf(document);
    for (const char b : rtf) {
        if (static_cast<unsigned char>(b) >= 0x80) {
            std::fprintf(stderr, "the writer wrote a byte above 7 bits\n");
            std::abort();
        }
    }
    QTextDocument again;
    if (!havrion::readRtf(rtf, again) || again.toRawText() != document.toRawText()) {
        std::fprintf(stderr, "text changed in a write and read:\n%s\n%s\n", qPrintable(document.toRawText()),
                     qPrintable(again.toRawText()));
        std::abort();
    }
    return 0;
}
