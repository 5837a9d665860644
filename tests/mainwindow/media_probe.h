// What ffprobe reads of a result file, for the window tests that check real downloads and
// conversions.
#pragma once

#include <cstdint>
#include <string>

#include <QProcess>
#include <QString>
#include <QStringList>

namespace mwtest {

// A file's container, its streams as "kind:codec" (cover pictures counted apart), the
// length, the sound's bit rate, and the title and comment tags.
struct MediaProbe {
    QString format;
    QStringList streams;
    int covers = 0;
    double duration = -1;
    int64_t audioBitrate = 0;
    QString title, comment;

    // The codec names of the streams of one kind ("video", "audio").
    QStringList codecs(const QString& kind) const
    {
        QStringList names;
        for (const QString& s : streams)
            if (s.startsWith(kind + QLatin1Char(':')))
                names << s.mid(kind.size() + 1);
        return names;
    }
};

// Empty (no streams) when ffprobe cannot read the file.
inline MediaProbe probeMedia(const std::string& path)
{
    MediaProbe pr;
    QProcess p;
    p.start(QStringLiteral("ffprobe"),
            {"-v", "error", "-show_entries",
             "format=format_name,duration:format_tags=title,comment:"
             "stream=codec_type,codec_name,bit_rate:stream_disposition=attached_pic",
             "-of", "default=nw=1", QString::fromStdString(path)});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return pr;
    QString name, type;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        if (line.startsWith(QLatin1String("codec_name="))) {
            name = line.mid(11);
        } else if (line.startsWith(QLatin1String("codec_type="))) {
            type = line.mid(11);
            pr.streams << type + ":" + name;
        } else if (line.startsWith(QLatin1String("bit_rate=")) && type == QLatin1String("audio")) {
            pr.audioBitrate = line.mid(9).toLongLong();
        } else if (line == QLatin1String("DISPOSITION:attached_pic=1") && !pr.streams.isEmpty()) {
            // A cover is no picture stream of the media.
            ++pr.covers;
            pr.streams.removeLast();
        } else if (line.startsWith(QLatin1String("format_name="))) {
            pr.format = line.mid(12);
        } else if (line.startsWith(QLatin1String("duration="))) {
            pr.duration = line.mid(9).toDouble();
        } else if (line.startsWith(QLatin1String("TAG:title="))) {
            pr.title = line.mid(10);
        } else if (line.startsWith(QLatin1String("TAG:comment="))) {
            pr.comment = line.mid(12);
        }
    }
    return pr;
}

} // namespace mwtest
