#include "shared/fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace orvane::ui {

namespace {

// The scalable faces that stand in for the bitmap ones: the closest that each platform has.
#if defined(Q_OS_WIN)
const QString ScalableFace = QStringLiteral("Microsoft Sans Serif");
const QString ScalableFixedFace = QStringLiteral("Courier New");
#elif defined(Q_OS_MACOS)
const QString ScalableFace = QStringLiteral("Helvetica");
const QString ScalableFixedFace = QStringLiteral("Menlo");
#else
const QString ScalableFace = QStringLiteral("Liberation Sans");  // Debian's fonts-liberation2
const QString ScalableFixedFace = QStringLiteral("Liberation Mono");
#endif
constexpr int BitmapPixels = 11;

// Windows has a bitmap "MS Sans Serif" of its own, but Qt sizes such faces by their cell height:
// asked for 8 points (11 pixels) it draws the 10-point strike. Its TrueType successor, Microsoft
// Sans Serif, made to the same measures, then draws all of its text, named outright, since a
// substitution only serves a face that is missing.
#if defined(Q_OS_WIN)
constexpr bool SansByItsSuccessor = true;
#else
constexpr bool SansByItsSuccessor = false;
#endif

// What the window fonts are made of, found out once for the whole run.
struct Faces {
    // On a scaled screen the point sizes stay as they are: 8 points is 10.67 pixels at 96 dpi,
    // which the layout's 11-pixel figure rounds. The scalable faces are a little wider than the
    // bitmap ones; the captions beside the result fields make room for that (autosize.h).
    bool scaledScreen = false;
    // The bitmap "MS Sans Serif" serves the window font (11 pixels, its 13-pixel strike) well,
    // but it has no bold, bitmap glyphs are not emboldened, and Qt does not reach its larger
    // strikes; bold and larger text takes a scalable sans serif face of similar proportions.
    bool bitmap = false;
};

Faces LoadFaces() {
    Faces faces;
    const QScreen* screen = QGuiApplication::primaryScreen();
    faces.scaledScreen = screen != nullptr && screen->devicePixelRatio() != 1.0;
    if (!faces.scaledScreen) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
        // Where Debian's fonts-wine keeps them.
        faces.bitmap = true;
        for (const char* path :
             {"/usr/share/wine/fonts/ms_sans_serif.ttf", "/usr/share/wine/fonts/fixedsys.ttf"}) {
            const QString file = QString::fromLatin1(path);
            faces.bitmap =
                faces.bitmap && QFile::exists(file) && QFontDatabase::addApplicationFont(file) >= 0;
        }
#endif
    }
    // Used where the faces above are not loaded.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), ScalableFace);
    QFont::insertSubstitution(QStringLiteral("Fixedsys"), ScalableFixedFace);
#if defined(Q_OS_WIN)
    // Wine has neither scalable face, and Qt's last resort there is a serif one: its own Tahoma
    // and the Linux host's Liberation Mono are the nearest it has.
    QFont::insertSubstitution(ScalableFace, QStringLiteral("Tahoma"));
    QFont::insertSubstitution(ScalableFixedFace, QStringLiteral("Liberation Mono"));
#endif
    return faces;
}

const Faces& WindowFaces() {
    static const Faces faces = LoadFaces();
    return faces;
}

}  // namespace

void InstallWindowFonts() {
    WindowFaces();
}

void UsePixelHeights(QWidget* root) {
    const Faces& faces = WindowFaces();
    const auto convert = [&faces](QWidget* widget) {
        if (!widget->testAttribute(Qt::WA_SetFont)) {
            return;  // inherits its parent's font, converted already
        }
        QFont font = widget->font();
        if (font.pointSizeF() > 0 && !faces.scaledScreen) {
            font.setPixelSize(static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0)));
        }
        if (font.family() == QLatin1String("MS Sans Serif") &&
            (SansByItsSuccessor ||
             (faces.bitmap && (font.bold() || font.pixelSize() != BitmapPixels)))) {
            font.setFamily(ScalableFace);
        }
        widget->setFont(font);
    };
    convert(root);
    for (QWidget* child : root->findChildren<QWidget*>()) {
        convert(child);
    }
}

}  // namespace orvane::ui
