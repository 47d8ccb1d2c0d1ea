/*
 * Converts file names between the system's form and QString, and makes them fit to show. Away from
 * Windows a name is a run of bytes: FileNameFromSystem decodes the well-formed UTF-8 and keeps
 * each other byte as a lone low surrogate, which SystemFileName turns back into that byte.
 * SystemPath and SystemArguments go through the same escape. On Windows the conversions are left
 * to Qt and UTF-16.
 */
#include "platform/FileNames.h"

#include <QCoreApplication>
#include <QFile>

namespace platform {

// Proper pairs stay and any other surrogate becomes U+FFFD, so the result is for display only: an
// escaped byte cannot be recovered from it.
QString ReadableFileName(const QString& name)
{
    QString out = name;
    for (qsizetype at = 0; at < out.size(); ++at) {
        const QChar unit = out[at];
        if (unit.isHighSurrogate() && at + 1 < out.size() && out[at + 1].isLowSurrogate())
            ++at;
        else if (unit.isSurrogate())
            out[at] = QChar::ReplacementCharacter;
    }
    return out;
}

#ifdef _WIN32

QString FileNameFromSystem(const QByteArray& name) { return QFile::decodeName(name); }
QByteArray SystemFileName(const QString& name) { return QFile::encodeName(name); }
std::filesystem::path SystemPath(const QString& name) { return std::filesystem::path(name.toStdWString()); }

QStringList SystemArguments(int, char**)
{
    // The wide command line holds every name exactly.
    return QCoreApplication::arguments();
}

#else

namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // + a byte 0x80..0xFF that is no UTF-8

bool Continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at data[at], or 0 (overlong forms,
// surrogates and values past U+10FFFF are not well formed).
int SequenceLength(const QByteArray& data, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(data[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // low and high bound the second byte: after E0 anything below A0 would be overlong, and
        // after ED anything above 9F would be a surrogate.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // Must come before the reads below, which would run past the end on a cut-off sequence.
    if (at + length > data.size())
        return 0;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (int i = 2; i < length; ++i)
        if (!Continuation(byte(at + i)))
            return 0;
    return length;
}

}  // namespace

QString FileNameFromSystem(const QByteArray& name)
{
    QString out;
    out.reserve(name.size());
    for (qsizetype at = 0; at < name.size();) {
        const int length = SequenceLength(name, at);
        // Only one byte is consumed, so decoding resumes at the next: 61 E9 62 gives a, U+DCE9, b,
        // as E9 asks for three bytes and two are left.
        if (length == 0) {
            out += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(name[at])));
            ++at;
            continue;
        }
        out += QString::fromUtf8(name.constData() + at, length);
        at += length;
    }
    return out;
}

QByteArray SystemFileName(const QString& name)
{
    QByteArray out;
    out.reserve(name.size());
    for (qsizetype at = 0; at < name.size(); ++at) {
        const char16_t unit = name[at].unicode();
        // Pairs are tested first because their low half can fall in the escape range: U+1F480 is
        // D83D DC80, and DC80 alone would be written as the byte 80.
        if (QChar::isHighSurrogate(unit) && at + 1 < name.size() && name[at + 1].isLowSurrogate()) {
            out += QStringView(name).mid(at, 2).toUtf8();
            ++at;
        } else if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
            out += static_cast<char>(unit - kEscapeBase);
        } else if (QChar::isSurrogate(unit)) {
            out += "\xEF\xBF\xBD";  // a stray half of a pair names no byte
        } else {
            out += QString(QChar(unit)).toUtf8();
        }
    }
    return out;
}

std::filesystem::path SystemPath(const QString& name)
{
    const QByteArray bytes = SystemFileName(name);
    return std::filesystem::path(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
}

QStringList SystemArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << FileNameFromSystem(QByteArray(argv[i]));
    return arguments;
}

#endif

}  // namespace platform
