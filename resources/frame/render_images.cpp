// Renders the SVG sources of the frame's images to the PNG files the resource file lists,
// at the sizes given in images.txt. Run by hand after changing a drawing:
//   cmake --build <build> --target saffrel_frame_render_images
//   <build>/bin/saffrel_frame_render_images <source dir>/resources/frame
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources/frame folder>\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    QFile list(root.filePath(QStringLiteral("images.txt")));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(list.fileName()));
        return 1;
    }
    int failures = 0;
    QTextStream in(&list);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() != 4) {
            std::fprintf(stderr, "bad line: %s\n", qPrintable(line));
            ++failures;
            continue;
        }
        QSvgRenderer svg(root.filePath(QStringLiteral("svg/") + f[0]));
        if (!svg.isValid()) {
            std::fprintf(stderr, "bad drawing: %s\n", qPrintable(f[0]));
            ++failures;
            continue;
        }
        QImage image(f[2].toInt(), f[3].toInt(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            svg.render(&painter);
        }
        const QString out = root.filePath(QStringLiteral("png/") + f[1]);
        QDir().mkpath(QFileInfo(out).path());
        // The format follows the file suffix (.png, or .ico for a window icon).
        if (!image.save(out)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
